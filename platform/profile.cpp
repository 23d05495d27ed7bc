/*
 * Reads and writes single entries of a settings file, parsing the whole file anew on each call. A
 * read goes from readAll through split and findSection to the first matching key, and each miss on
 * the way ends in the default. A write checks its arguments, resolves a link, edits the same line
 * model, and passes the joined text to replaceAtomically. Nothing is cached or locked between
 * calls, so of two overlapping writes the later rename wins.
 */
#include "platform/profile.h"

#include "platform/profile_text.h"
#include "platform/regular_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;
using namespace profile;

namespace {

// The whole file, or nothing when it is missing, not a regular file, or unreadable.
std::optional<std::string> readAll(const char* file) {
    std::string bytes;
    if (readRegularFile(file, std::string().max_size(), bytes) != FileRead::ok) return std::nullopt;
    return bytes;
}

// One character is kept for the terminating zero: a value of 5 characters with capacity 4 copies 3
// and returns 3.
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
        // A write may take only part of the bytes, so the loop continues from done. An interrupted
        // call is repeated; a result of 0 counts as failure, so the loop cannot spin forever.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return ::fsync(fd) == 0;
}

// Root may write whatever the permission bits say, so the bits themselves are tested: 0444 has
// none of these, 0644 has one.
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

// Replaces `target` with `bytes` so that at every moment it holds either the old or the new
// content: a temporary file beside it, flushed to disk, renamed over it.
bool replaceAtomically(const fs::path& target, const std::string& bytes, std::optional<mode_t> mode) {
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    struct stat dst {};
    // A directory without write permission is read-only for everyone, root included.
    if (::stat(dir.c_str(), &dst) != 0 || !S_ISDIR(dst.st_mode) || (dst.st_mode & kAnyWrite) == 0) return false;

    // The temporary file sits in the target's own folder because rename cannot cross file systems.
    std::string tmp = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    if (!mode) {
        // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
        // a new file 0644.
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // mkstemp creates the file with mode 0600, so the wanted mode is set explicitly. Data is
    // flushed before the rename; otherwise a crash could leave the new name on incomplete content.
    bool ok = ::fchmod(fd, *mode) == 0 && writeAllAndSync(fd, bytes);
    // close comes first in the expression so that the descriptor is released even after a failure,
    // and its own error also prevents the rename.
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Flushing the folder makes the rename itself durable. Its result is not checked, since the
    // new content is already in place.
    int dirfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd >= 0) {
        ::fsync(dirfd);
        ::close(dirfd);
    }
    return true;
}

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

size_t readProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                         size_t capacity, const char* file) {
    std::string_view fallback = defaultValue ? defaultValue : "";
    if (!section || !key || !file) return copyOut(fallback, buffer, capacity);
    std::optional<std::string> bytes = readAll(file);
    if (!bytes) return copyOut(fallback, buffer, capacity);
    Document doc = split(*bytes);
    SectionRange range = findSection(doc, section);
    if (range.header == std::string::npos) return copyOut(fallback, buffer, capacity);
    for (size_t i = range.first; i < range.last; ++i) {
        Parsed p = parse(doc.lines[i].text);
        if (p.kind == Kind::Entry && sameName(p.name, key)) return copyOut(p.value, buffer, capacity);
    }
    return copyOut(fallback, buffer, capacity);
}

std::string readProfileText(const char* section, const char* key, const char* defaultValue,
                            size_t capacity, const char* file) {
    // The string serves as the buffer of capacity bytes, then shrinks to the count copied, which
    // drops the terminating zero.
    std::string value(capacity, '\0');
    value.resize(readProfileString(section, key, defaultValue, value.data(), capacity, file));
    return value;
}

bool writeProfileString(const char* section, const char* key, const char* value, const char* file) {
    if (!section || !key || !value || !file) return false;
    std::string_view s = section, k = key, v = value;
    // One write must never become several entries, nor a key that cannot be read back.
    if (hasLineBreak(s) || hasLineBreak(k) || hasLineBreak(v)) return false;
    // parse ends a section name at the first ']' and a key at the first '='. Key "a=b" with value
    // "1" would read back as key "a" with value "b=1".
    if (s.find(']') != std::string_view::npos || k.find('=') != std::string_view::npos) return false;
    if (k.empty() || k.find_first_not_of(" \t") == std::string_view::npos) return false;

    std::error_code ec;
    fs::path target = file;
    // Renaming over a link would replace the link and leave its target unchanged, so the target is
    // resolved first. A dangling link fails here.
    if (fs::is_symlink(target, ec)) {
        target = fs::canonical(target, ec);
        if (ec) return false;
    }
    std::optional<mode_t> mode;
    std::string old;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        // An existing file must be a readable, writable regular file: never lose what it holds.
        if (!S_ISREG(st.st_mode) || (st.st_mode & kAnyWrite) == 0) return false;
        std::optional<std::string> bytes = readAll(target.c_str());
        if (!bytes) return false;
        old = std::move(*bytes);
        mode = st.st_mode & 07777;
    } else if (errno != ENOENT) {
        return false;
    }

    Document doc = split(old);
    std::string eol = "\n";
    // Added lines take the first line's ending; an empty file, or a single line without an ending,
    // gives LF.
    if (!doc.lines.empty() && !doc.lines.front().eol.empty()) eol = doc.lines.front().eol;
    std::string entry = std::string(k) + "=" + std::string(v);

    SectionRange range = findSection(doc, s);
    if (range.header != std::string::npos) {
        size_t insertAt = range.first;
        for (size_t i = range.first; i < range.last; ++i) {
            Parsed p = parse(doc.lines[i].text);
            if (p.kind == Kind::Entry && sameName(p.name, k)) {
                std::string& text = doc.lines[i].text;
                // Everything up to the first '=' stays, including the key's spelling and blanks;
                // the rest, with any quotes, is replaced. Writing 5 to "Color = 3" gives "Color
                // =5".
                text = text.substr(0, text.find('=') + 1) + std::string(v);
                return replaceAtomically(target, join(doc), mode);
            }
            // New keys go after the section's last non-blank line, before blank separators.
            if (!doc.lines[i].text.empty() && doc.lines[i].text.find_first_not_of(" \t") != std::string::npos)
                insertAt = i + 1;
        }
        // insertAt is at least the line after the header, so the index is valid. Without an ending
        // on that line, the new entry would run into it.
        if (doc.lines[insertAt - 1].eol.empty()) doc.lines[insertAt - 1].eol = eol;
        doc.lines.insert(doc.lines.begin() + static_cast<std::ptrdiff_t>(insertAt), Line{entry, eol});
    } else {
        // The new header must start on its own line, so an unfinished last line is ended first.
        if (!doc.lines.empty() && doc.lines.back().eol.empty()) doc.lines.back().eol = eol;
        doc.lines.push_back(Line{"[" + std::string(s) + "]", eol});
        doc.lines.push_back(Line{entry, eol});
    }
    return replaceAtomically(target, join(doc), mode);
}

}  // namespace platform
