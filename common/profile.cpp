#include "common/profile.h"

#include "common/profile_text.h"
#include "common/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace fs = std::filesystem;
using namespace profile;

namespace {

// The whole file, or nothing when it is missing, not a regular file, or unreadable.
std::optional<std::string> readAll(const char* file) {
    std::string bytes;
    if (readRegularFile(file, std::string().max_size(), bytes) != FileRead::ok) return std::nullopt;
    return bytes;
}

size_t copyOut(std::string_view value, char* buffer, size_t capacity) {
    if (!buffer || capacity == 0) return 0;
    size_t n = std::min(value.size(), capacity - 1);
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return n;
}

bool writeAllAndSync(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// A write's temporary file: "." + the file's name + "." + six letters or digits chosen by
// mkstemp.
constexpr std::string_view kTemporarySuffix = "XXXXXX";

bool isAsciiLetterOrDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string temporaryPrefix(const fs::path& target) { return "." + target.filename().string() + "."; }

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

// Whether this user may write `path`, whose status is `st`: the system says (a file read-only
// to its owner is so even when its group may write it). One that nobody may write stays
// read-only for everyone, root included. When not, errno says why.
bool mayWrite(const char* path, const struct stat& st) {
    if ((st.st_mode & kAnyWrite) == 0) {
        errno = EACCES;
        return false;
    }
    return ::faccessat(AT_FDCWD, path, W_OK, AT_EACCESS) == 0;
}

// Calls `f` and gives errno back as it was before: clearing up after a failure must not
// change what the caller is told about it.
template <typename F>
void keepingErrno(F f) {
    const int saved = errno;
    f();
    errno = saved;
}

// Replaces `target` with `bytes` so that at every moment it holds either the old or the new
// content: a temporary file beside it, flushed to disk, renamed over it.
bool replaceAtomically(const fs::path& target, const std::string& bytes, std::optional<mode_t> mode) {
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    struct stat dst {};
    if (::stat(dir.c_str(), &dst) != 0) return false;
    if (!S_ISDIR(dst.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    if (!mayWrite(dir.c_str(), dst)) return false;

    std::string tmp = (dir / (temporaryPrefix(target) + std::string(kTemporarySuffix))).string();
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    if (!mode) {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = ::fchmod(fd, *mode) == 0 && writeAllAndSync(fd, bytes);
    if (ok) ok = ::close(fd) == 0;
    else keepingErrno([fd] { ::close(fd); });
    if (ok) ok = ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) {
        keepingErrno([&tmp] { ::unlink(tmp.c_str()); });
        return false;
    }
    int dirfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd >= 0) {
        ::fsync(dirfd);
        ::close(dirfd);
    }
    return true;
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// The file to write: `file` itself, or the target of the link it is.
std::optional<fs::path> writeTarget(const char* file) {
    std::error_code ec;
    fs::path target = file;
    if (fs::is_symlink(target, ec)) {
        target = fs::canonical(target, ec);
        if (ec) return std::nullopt;
    }
    return target;
}

// The lines that entries add to one section, after the place where they go.
struct Added {
    std::vector<Line> lines;
    std::unordered_map<std::string, size_t> keys;  // nameKey(key) -> its first line here
};

void setValue(std::string& line, std::string_view value) {
    line.resize(line.find('=') + 1);
    line += value;
}

// `old` with every entry written in turn. The index of the old lines serves throughout:
// replacing a value changes no line's kind or name, and added lines stay apart until the
// end, in the section they were added to (or in new sections at the end of the file).
std::string applyEntries(const std::string& old, const std::vector<ProfileEntry>& entries) {
    Document doc = split(old);
    const Index index(doc);
    const std::string eol = !doc.lines.empty() && !doc.lines.front().eol.empty() ? doc.lines.front().eol
                                                                                 : "\n";
    std::unordered_map<size_t, Added> inserted;  // by the old line they go before
    std::vector<Added> appended;                 // new sections, header first
    std::unordered_map<std::string, size_t> appendedNames;

    for (const ProfileEntry& e : entries) {
        const std::string key = nameKey(e.key);
        Added* added = nullptr;
        if (const SectionPlace* place = index.find(e.section)) {
            if (auto line = place->keys.find(key); line != place->keys.end()) {
                setValue(doc.lines[line->second].text, e.value);
                continue;
            }
            added = &inserted[place->insertAt];
        } else if (auto section = appendedNames.find(nameKey(e.section)); section != appendedNames.end()) {
            added = &appended[section->second];
        } else {
            appendedNames.try_emplace(nameKey(trimBlanks(e.section)), appended.size());
            added = &appended.emplace_back();
            added->lines.push_back(Line{"[" + e.section + "]", eol});
        }
        if (auto line = added->keys.find(key); line != added->keys.end()) {
            setValue(added->lines[line->second].text, e.value);
            continue;
        }
        added->keys.try_emplace(nameKey(trimBlanks(e.key)), added->lines.size());
        added->lines.push_back(Line{e.key + "=" + e.value, eol});
    }

    std::string out = doc.bom;
    out.reserve(old.size() + 64 * entries.size());
    bool needsEol = false;  // the last line written had no line end, and another follows
    auto emit = [&](const Line& line) {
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

// An entry must come back as that one entry.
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

struct ProfileSnapshot::Content {
    Document doc;
    Index index{doc};
};

ProfileSnapshot::ProfileSnapshot(const char* file) {
    if (!file) return;
    if (std::optional<std::string> bytes = readAll(file))
        content_ = std::make_unique<Content>(Content{split(*bytes)});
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
            if (auto line = place->keys.find(nameKey(key)); line != place->keys.end())
                value = parse(content_->doc.lines[line->second].text).value;
        }
    }
    return std::string(value.substr(0, capacity == 0 ? 0 : capacity - 1));
}

size_t readProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                         size_t capacity, const char* file) {
    return copyOut(ProfileSnapshot(file).read(section, key, defaultValue, capacity), buffer, capacity);
}

std::string readProfileText(const char* section, const char* key, const char* defaultValue, size_t capacity,
                            const char* file) {
    return ProfileSnapshot(file).read(section, key, defaultValue, capacity);
}

bool writeProfileString(const char* section, const char* key, const char* value, const char* file) {
    if (!section || !key || !value) return false;
    return writeProfileStrings({ProfileEntry{section, key, value}}, file);
}

bool writeProfileStrings(const std::vector<ProfileEntry>& entries, const char* file) {
    if (!file || !std::all_of(entries.begin(), entries.end(), isWritableProfileEntry)) {
        errno = EINVAL;
        return false;
    }
    if (entries.empty()) return true;
    std::optional<fs::path> target = writeTarget(file);
    if (!target) return false;
    std::optional<mode_t> mode;
    std::string old;
    struct stat st {};
    if (::stat(target->c_str(), &st) == 0) {
        // An existing file must be a readable, writable regular file: never lose what it holds.
        if (!S_ISREG(st.st_mode)) {
            errno = EISDIR;
            return false;
        }
        if (!mayWrite(target->c_str(), st)) return false;
        std::optional<std::string> bytes = readAll(target->c_str());
        if (!bytes) return false;
        old = std::move(*bytes);
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }
    return replaceAtomically(*target, applyEntries(old, entries), mode);
}

bool replaceFileAtomically(const char* file, const std::string& bytes) {
    std::optional<fs::path> target = file ? writeTarget(file) : std::nullopt;
    if (!target) return false;
    struct stat st {};
    if (::stat(target->c_str(), &st) != 0) {
        // A new file (a recorded number) is made with the usual permissions.
        return errno == ENOENT && replaceAtomically(*target, bytes, std::nullopt);
    }
    if (!S_ISREG(st.st_mode) || (st.st_mode & kAnyWrite) == 0) return false;
    return replaceAtomically(*target, bytes, st.st_mode & 07777);
}

size_t removeAbandonedTemporaries(const char* file) {
    std::optional<fs::path> target = file ? writeTarget(file) : std::nullopt;
    if (!target) return 0;
    fs::path dir = target->parent_path();
    if (dir.empty()) dir = ".";
    const std::string prefix = temporaryPrefix(*target);
    DIR* listing = ::opendir(dir.c_str());
    if (!listing) return 0;
    const time_t abandonedBefore = std::time(nullptr) - kAbandonedAfterSeconds;
    size_t removed = 0;
    while (const dirent* entry = ::readdir(listing)) {
        std::string_view name = entry->d_name;
        if (name.size() != prefix.size() + kTemporarySuffix.size() || name.substr(0, prefix.size()) != prefix)
            continue;
        std::string_view suffix = name.substr(prefix.size());
        if (!std::all_of(suffix.begin(), suffix.end(), isAsciiLetterOrDigit)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_mtime >= abandonedBefore) continue;
        if (::unlinkat(::dirfd(listing), entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(listing);
    return removed;
}

}  // namespace common
