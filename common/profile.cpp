#include "common/profile.h"

#include "common/profile_text.h"
#include "common/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace common {

namespace fs = std::filesystem;
using namespace profile;

namespace {

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// The lines that entries add to one section, after the place where they go.
struct Added {
    std::vector<Line> lines;
    std::unordered_map<std::string, size_t> keys;  // nameKey(key) -> its first line here
};

// The text of a line that a removal took out: no line of a file can hold a line break.
constexpr std::string_view kRemoved = "\n";

void setValue(std::string& line, std::string_view value) {
    line.resize(line.find('=') + 1);
    line += value;
}

// The lines of `doc`, indexed by `index`, with every entry written in turn, as bytes. The index
// of the old lines serves throughout: replacing a value changes no line's kind or name, and
// added lines stay apart until the end, in the section they were added to (or in new sections
// at the end of the file).
std::string apply(Document& doc, const Index& index, const std::vector<ProfileEntry>& entries, size_t size) {
    const std::string eol = !doc.lines.empty() && !doc.lines.front().eol.empty() ? doc.lines.front().eol
                                                                                 : "\n";
    std::unordered_map<size_t, Added> inserted;  // by the old line they go before
    std::vector<Added> appended;                 // new sections, header first
    std::unordered_map<std::string, size_t> appendedNames;

    for (const ProfileEntry& e : entries) {
        const std::string key = nameKey(e.key);
        Added* added = nullptr;
        if (const SectionPlace* place = index.find(e.section)) {
            if (const std::optional<size_t> line = index.entry(*place, key)) {
                std::string& text = doc.lines[*line].text;
                if (e.remove) {
                    text = kRemoved;
                    continue;
                }
                if (text != kRemoved) {
                    setValue(text, e.value);
                    continue;
                }
                // Removed by an earlier entry of this write: it comes back as an added line.
            }
            added = &inserted[place->insertAt];
        } else if (auto section = appendedNames.find(nameKey(e.section)); section != appendedNames.end()) {
            added = &appended[section->second];
        } else if (e.remove) {
            continue;
        } else {
            appendedNames.try_emplace(nameKey(trimBlanks(e.section)), appended.size());
            added = &appended.emplace_back();
            added->lines.push_back(Line{"[" + e.section + "]", eol});
        }
        if (auto line = added->keys.find(key); line != added->keys.end()) {
            if (e.remove) {
                added->lines[line->second].text = kRemoved;
                added->keys.erase(line);
            } else {
                setValue(added->lines[line->second].text, e.value);
            }
            continue;
        }
        if (e.remove) continue;
        added->keys.try_emplace(nameKey(trimBlanks(e.key)), added->lines.size());
        added->lines.push_back(Line{e.key + "=" + e.value, eol});
    }

    std::string out = doc.bom;
    out.reserve(size + 64 * entries.size());
    bool needsEol = false;  // the last line written had no line end, and another follows
    auto emit = [&](const Line& line) {
        if (line.text == kRemoved) return;
        if (needsEol) out += eol;
        out += line.text;
        out += line.eol;
        needsEol = line.eol.empty();
    };
    auto emitAdded = [&](size_t before) {
        if (auto added = inserted.find(before); added != inserted.end())
            for (const Line& line : added->second.lines) emit(line);
    };
    for (size_t i = 0; i < doc.lines.size(); ++i) {
        emitAdded(i);
        emit(doc.lines[i]);
    }
    emitAdded(doc.lines.size());
    for (const Added& section : appended)
        for (const Line& line : section.lines) emit(line);
    return out;
}

}  // namespace

std::string applyEntries(std::string_view old, const std::vector<ProfileEntry>& entries) {
    Document doc = split(old);
    const Index index(doc);
    return apply(doc, index, entries, old.size());
}

bool isWritableProfileEntry(const ProfileEntry& e) {
    std::string_view s = e.section, k = e.key, v = e.value;
    // Embedded zeros would cut the names and values where the C strings end.
    for (std::string_view part : {s, k, v})
        if (hasLineBreak(part) || part.find('\0') != std::string_view::npos) return false;
    if (s.find(']') != std::string_view::npos || k.find('=') != std::string_view::npos) return false;
    // A key beginning with ';' or '[' would read as a comment or a section header.
    std::string_view name = trimBlanks(k);
    return !name.empty() && name.front() != ';' && name.front() != '[';
}

bool isSettingsText(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos) return false;
    // The marks of UTF-16 and UTF-32 (little-endian UTF-32 begins as UTF-16 does).
    return !bytes.starts_with("\xFF\xFE") && !bytes.starts_with("\xFE\xFF");
}

struct ProfileSnapshot::Content {
    explicit Content(Document lines) : doc(std::move(lines)) {}
    Document doc;
    const Index index{doc};  // of `doc`, where it is: a Content is never moved
};

ProfileSnapshot::ProfileSnapshot(const char* file) {
    std::string bytes;
    switch (file ? readRegularFile(file, bytes.max_size(), bytes) : FileRead::unreadable) {
    case FileRead::ok:
        if (!isSettingsText(bytes)) problem_ = FileProblem::notText;
        else content_ = std::make_unique<Content>(split(bytes));
        break;
    case FileRead::notRegular:
        problem_ = FileProblem::notRegular;
        break;
    case FileRead::unreadable:
    case FileRead::tooLarge:
        if (errno != ENOENT) problem_ = FileProblem::unreadable;
        break;
    }
}

ProfileSnapshot ProfileSnapshot::ofText(std::string_view bytes) {
    ProfileSnapshot snapshot;
    snapshot.content_ = std::make_unique<Content>(split(bytes));
    return snapshot;
}

ProfileSnapshot::~ProfileSnapshot() = default;
ProfileSnapshot::ProfileSnapshot(ProfileSnapshot&&) noexcept = default;
ProfileSnapshot& ProfileSnapshot::operator=(ProfileSnapshot&&) noexcept = default;

std::string ProfileSnapshot::read(const char* section, const char* key, const char* defaultValue,
                                  size_t capacity) const {
    std::string_view value = defaultValue ? defaultValue : "";
    // Trailing blanks of a default go, the way a value's blanks go when it is read.
    value = value.substr(0, value.find_last_not_of(" \t") + 1);
    if (content_ && section && key) {
        if (const SectionPlace* place = content_->index.find(section)) {
            if (const std::optional<size_t> line = content_->index.entry(*place, nameKey(key)))
                value = parse(content_->doc.lines[*line].text).value;
        }
    }
    return std::string(value.substr(0, capacity == 0 ? 0 : capacity - 1));
}

bool writeProfileStrings(const std::vector<ProfileEntry>& entries, const char* file) {
    if (entries.empty()) return true;
    return writeProfileStrings(file, [&](const ProfileSnapshot&) { return entries; });
}

bool writeProfileStrings(const char* file,
                         const std::function<std::vector<ProfileEntry>(const ProfileSnapshot&)>& make) {
    std::optional<fs::path> target = file ? writeTarget(file, Links::owned) : std::nullopt;
    if (!target) return false;
    std::string old;
    switch (readRegularFile(target->c_str(), old.max_size(), old)) {
    case FileRead::ok:
        // Never a write into a file that no program of ours could have written.
        if (!isSettingsText(old)) {
            errno = EILSEQ;
            return false;
        }
        break;
    case FileRead::notRegular:
        errno = EISDIR;
        return false;
    case FileRead::unreadable:
    case FileRead::tooLarge:
        if (errno != ENOENT) return false;
        break;
    }
    // One split of the file serves the values the entries depend on and the write.
    ProfileSnapshot snapshot = ProfileSnapshot::ofText(old);
    const size_t size = old.size();
    std::string().swap(old);
    const std::vector<ProfileEntry> entries = make(snapshot);
    if (!std::all_of(entries.begin(), entries.end(), isWritableProfileEntry)) {
        errno = EINVAL;
        return false;
    }
    if (entries.empty()) return true;
    ProfileSnapshot::Content& content = *snapshot.content_;
    return replaceFileAtomically(target->c_str(), apply(content.doc, content.index, entries, size),
                                 Links::refused);
}

}  // namespace common
