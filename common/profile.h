#pragma once
// The settings file: the classic "[Section]" / "key=value" text format, the way both programs
// use Tablero.ini. Lines end with LF, CR LF or a CR alone; a write keeps the file's own style.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace common {

// The one settings file of both programs, in the current working directory.
inline constexpr const char* kSettingsFile = "./Tablero.ini";

// Copies the value of `key` in `section` of `file` into `buffer`, cut to `capacity` - 1
// characters and zero-terminated; copies `defaultValue` (without its trailing blanks, then cut
// the same way) when the file, the section or the key is missing. Returns the number of
// characters copied. A capacity of 0 copies nothing.
size_t readProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                         size_t capacity, const char* file);

// The same value as a string: what a reader with a buffer of `capacity` bytes sees.
std::string readProfileText(const char* section, const char* key, const char* defaultValue, size_t capacity,
                            const char* file);

// A settings file read once, for a reader that wants many of its values: each read gives what
// readProfileText would have given at the moment the snapshot was taken, without reading or
// parsing the file again. A file that is missing, not a regular file or unreadable reads as
// empty (every key gives its default).
class ProfileSnapshot {
public:
    explicit ProfileSnapshot(const char* file);
    ~ProfileSnapshot();
    ProfileSnapshot(ProfileSnapshot&&) noexcept;
    ProfileSnapshot& operator=(ProfileSnapshot&&) noexcept;

    std::string read(const char* section, const char* key, const char* defaultValue, size_t capacity) const;

private:
    struct Content;
    std::unique_ptr<Content> content_;  // null when the file could not be read
};

// Makes `file` hold `key`=`value` in `section`: replaces the value of the first such key, or
// adds the key at the end of its section, the section at the end of the file, or the file
// itself. Every other byte of the file stays as it was; added lines end the way the file's
// first line does (LF in a new file). The file is replaced atomically: a crash or a full disk
// leaves either the old or the new content. Returns false, leaving the file untouched, when
// the write cannot be done or could not be read back as that one entry (a line break in any
// argument, ']' in the section name, '=' in the key, a key that is empty or blank, or one
// that begins with ';' or '[' after its blanks).
bool writeProfileString(const char* section, const char* key, const char* value, const char* file);

struct ProfileEntry {
    std::string section;
    std::string key;
    std::string value;
};

// Whether writeProfileString takes the entry (see there for what it refuses); a zero byte in
// any of the three strings is refused as well.
bool isWritableProfileEntry(const ProfileEntry& entry);

// Writes all `entries` in one atomic replacement of `file`: the new content is byte for byte
// what writeProfileString of each entry, in order, would leave, but a crash leaves either the
// old content or all of the new one, never a part. When any entry would be refused, nothing
// is written and the result is false. An empty list leaves the file alone and returns true.
// After a failed write errno says why: EACCES (or EPERM, EROFS) when this user may not write
// the file or its folder, ENOSPC or EDQUOT when the disk is full, EINVAL for a refused entry.
bool writeProfileStrings(const std::vector<ProfileEntry>& entries, const char* file);

// Replaces the writable regular file `file` (its target, when it is a link) with `bytes`, or
// makes it when there is none, the way the writes above replace the settings file: atomically,
// keeping its permission bits, and leaving a temporary file named as theirs only if killed.
// False, the file untouched, when the replacement cannot be done.
bool replaceFileAtomically(const char* file, const std::string& bytes);

// Removes what writes to `file` left behind when they were killed before their rename:
// temporary files beside the file (beside its target when `file` is a link) named as the
// writes name them, that are regular files of this user untouched for
// kAbandonedAfterSeconds. A younger one may belong to a write in progress in another program
// and is left alone, as is every other file. Returns how many were removed.
inline constexpr int kAbandonedAfterSeconds = 5 * 60;
size_t removeAbandonedTemporaries(const char* file);

}  // namespace common
