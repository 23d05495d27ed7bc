#pragma once
// The settings file: the classic "[Section]" / "key=value" text format, read and written one
// entry at a time, the way both programs use Tablero.ini.
#include <cstddef>
#include <string>

namespace platform {

// The one settings file of both programs, in the current working directory.
inline constexpr const char* kSettingsFile = "./Tablero.ini";

// Copies the value of `key` in `section` of `file` into `buffer`, cut to `capacity` - 1
// characters and zero-terminated; copies `defaultValue` (cut the same way) when the file, the
// section or the key is missing. Returns the number of characters copied. A capacity of 0
// copies nothing.
size_t readProfileString(const char* section, const char* key, const char* defaultValue,
                         char* buffer, size_t capacity, const char* file);

// The same value as a string: what a reader with a buffer of `capacity` bytes sees.
std::string readProfileText(const char* section, const char* key, const char* defaultValue,
                            size_t capacity, const char* file);

// Makes `file` hold `key`=`value` in `section`: replaces the value of the first such key, or
// adds the key at the end of its section, the section at the end of the file, or the file
// itself. Every other byte of the file stays as it was. The file is replaced atomically: a
// crash or a full disk leaves either the old or the new content. Returns false, leaving the
// file untouched, when the write cannot be done or would inject other entries (a line break
// in any argument, or ']' in the section name).
bool writeProfileString(const char* section, const char* key, const char* value, const char* file);

}  // namespace platform
