#pragma once
// The settings file: the classic "[Section]" / "key=value" text format, the way both programs
// use Tablero.ini. Lines end with LF, CR LF or a CR alone; a write keeps the file's own style.
// The file is written with common::replaceFileAtomically, through a link only as
// common::Links::owned allows.
#include "common/atomic_file.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The one settings file of both programs, in the current working directory.
inline constexpr const char* kSettingsFile = "./Tablero.ini";

// Whether `bytes` can be a settings file the programs wrote: text, without a zero byte or the
// mark of UTF-16 or UTF-32 (a binary file, or one saved as UTF-16 by an editor, is not).
bool isSettingsText(std::string_view bytes);

struct ProfileEntry {
    std::string section;
    std::string key;
    std::string value;
    // The key's line goes instead (its first one, as a write replaces the first); nothing when
    // the file has no such key.
    bool remove = false;
};

// A settings file read once, for a reader that wants many of its values: each read gives the
// value of `key` in `section`, cut to `capacity` - 1 characters, or `defaultValue` (without its
// trailing blanks, then cut the same way) when the section or the key is missing, as the file
// was when the snapshot was taken. A file that is missing reads as empty (every key gives its
// default); so does one that cannot be the settings file, and problem() says why.
class ProfileSnapshot {
public:
    explicit ProfileSnapshot(const char* file);
    ~ProfileSnapshot();
    ProfileSnapshot(ProfileSnapshot&&) noexcept;
    ProfileSnapshot& operator=(ProfileSnapshot&&) noexcept;

    std::string read(const char* section, const char* key, const char* defaultValue, size_t capacity) const;
    // none for a file read whole, or a missing one; else notRegular, unreadable or notText.
    FileProblem problem() const { return problem_; }

    // The snapshot of a file that holds `bytes`.
    static ProfileSnapshot ofText(std::string_view bytes);

private:
    friend bool writeProfileStrings(const char*,
                                    const std::function<std::vector<ProfileEntry>(const ProfileSnapshot&)>&);
    ProfileSnapshot() = default;

    struct Content;
    std::unique_ptr<Content> content_;  // null when the file could not be read
    FileProblem problem_ = FileProblem::none;
};

// Whether an entry can be written and read back as that one entry: no line break or zero byte
// in any of the three strings, no ']' in the section name, no '=' in the key, a key that is
// not empty or blank and does not begin with ';' or '[' after its blanks.
bool isWritableProfileEntry(const ProfileEntry& entry);

// `old` with each of `entries` written in turn: the value of the first such key replaced, or
// the key added at the end of its section, the section at the end of the file (or, for an
// entry that removes, the first such key's line gone). Every other byte
// stays as it was; added lines end the way the first line does (LF in an empty file).
std::string applyEntries(std::string_view old, const std::vector<ProfileEntry>& entries);

// Writes all `entries` in one atomic replacement of `file`, with the bytes applyEntries gives: a
// crash leaves either the old content or all of the new one, never a part. When any entry
// would be refused, nothing is written and the result is false. An empty list leaves the file
// alone and returns true. A file that cannot be the settings file (not a regular file, not
// text) is never written into. After a failed write errno says why, for writeProblem: EACCES
// (or EPERM, EROFS) when this user may not read or write the file or its folder, ENOSPC or
// EDQUOT when the disk is full, EISDIR for what is not a regular file, EILSEQ for a file that
// is not text, ELOOP for a link refused, EINVAL for a refused entry.
bool writeProfileStrings(const std::vector<ProfileEntry>& entries, const char* file);

// The same, with the entries made from the file as this write reads it: one read of the file
// serves the values the entries depend on and the write.
bool writeProfileStrings(const char* file,
                         const std::function<std::vector<ProfileEntry>(const ProfileSnapshot&)>& entries);

}  // namespace common
