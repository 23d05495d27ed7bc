#pragma once
// Reading a whole file that the user may have replaced by anything: a FIFO, a device, a
// folder or a file far larger than expected.
#include <cstddef>
#include <string>

namespace common {

enum class FileRead {
    ok,
    unreadable,  // missing, or a read failed (errno says why)
    notRegular,  // a folder, a FIFO, a device
    tooLarge,    // a regular file of more than the limit
};

// Reads the regular file at `path` whole into `bytes` (left empty unless ok). The file is
// opened without blocking and checked to be a regular file before anything is read, so a FIFO
// or a device in its place never makes the caller wait; one of more than `limit` bytes is not
// read at all. A failed allocation throws std::bad_alloc (the file is closed).
FileRead readRegularFile(const char* path, size_t limit, std::string& bytes);

// The same for the file open at `fd`, read from its start (the offset is left alone).
FileRead readOpenFile(int fd, size_t limit, std::string& bytes);

}  // namespace common
