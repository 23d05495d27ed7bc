#pragma once
// Writing the files of both programs (the settings file, the diary, the recorded voice files)
// so that a kill, a full disk or a link planted in the folder never costs anyone a file: whole
// replacements by rename, appends flushed in one write, links followed only as the file's
// kind allows, and the temporary files of killed replacements removed later.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace common {

// Which links a write to a file follows.
enum class Links {
    // The programs' own files (the diary, a recorded voice): a link in the file's place, or
    // anything but a regular file, is refused (errno ELOOP, EISDIR).
    refused,
    // The settings file, which a family may keep elsewhere on purpose (a plan on a USB stick):
    // a link is followed when the link and the file it names both belong to the user who runs
    // the program and that file is a regular one; any other link is refused (ELOOP, or EISDIR
    // for a link to a folder or a device).
    owned,
};

// What keeps a file from being read or written, for the words each program says it in.
enum class FileProblem {
    none,
    notRegular,      // a folder, a FIFO, a device in the file's place
    link,            // a link in the place of one of the programs' own files
    foreignLink,     // a link, or the file it names, that belongs to someone else
    unreadable,      // this user may not read it
    notText,         // not a text file (binary, UTF-16): no program of ours wrote it
    readOnlyFile,    // the file is read-only
    readOnlyFolder,  // its folder is read-only
    readOnlyDisk,    // the disk takes no changes
    diskFull,
    other,
};

// Why a write to `file` failed with `error` (errno after the failed call): the file and its
// folder are looked at to tell a read-only file from a read-only folder and a link from
// another. `error` of 0 gives none.
FileProblem writeProblem(int error, const char* file, Links links);

// The file a write to `file` changes: `file` itself, or the one its link names when `links`
// follows it. None, with errno set, when the write must not be done.
std::optional<std::filesystem::path> writeTarget(const char* file, Links links);

// Replaces `file` (see writeTarget) with `bytes`, or makes it when there is none: a temporary
// file beside it, flushed, renamed over it, so that at every moment it holds the old content or
// the new. An existing file must be a regular one this user may write; its permission bits are
// kept. False, with errno set and the file untouched, when the replacement cannot be done.
bool replaceFileAtomically(const char* file, std::string_view bytes, Links links);

// Writes all of `bytes` at `fd` and flushes them to disk; false with errno set (ENOSPC when the
// system took nothing).
bool writeAllAndSync(int fd, std::string_view bytes);

// Opens one of the programs' own files to append to it, creating it (mode 0666 less the umask)
// when missing: never through a link (ELOOP), never anything but a regular file (EISDIR), and
// without blocking on whatever took its place. The descriptor, or -1 with errno set.
int openOwnFileForAppend(const char* file);

// Removes what replacements in the working folder `folder` left behind when they were killed
// before their rename: temporary files of the settings file, the diary and the recorded voice
// files ("*.WAV", case ignored), also beside the file the settings file's link names, that are
// regular files of this user untouched for kAbandonedAfterSeconds. A younger one may belong to
// a write in progress in the other program and is left alone, as is every other file. Both
// programs call it when they start. Returns how many were removed.
inline constexpr int kAbandonedAfterSeconds = 5 * 60;
size_t removeAbandonedTemporaries(const char* folder);

}  // namespace common
