/*
 * Reads a file whole through one descriptor, with the path version opening it and handing it to
 * the descriptor version. The type and size checks come before the reservation, so an oversized
 * file costs no memory.
 */
#include "common/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

FileRead readOpenFile(int fd, size_t limit, std::string& bytes) {
    bytes.clear();
    struct stat st {};
    if (fstat(fd, &st) != 0) return FileRead::unreadable;
    if (!S_ISREG(st.st_mode)) return FileRead::notRegular;
    if (static_cast<unsigned long long>(st.st_size) > limit) return FileRead::tooLarge;
    bytes.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        // The count of bytes gathered so far is the read position, so a short or interrupted read
        // resumes at the right place. Only a read of zero bytes ends in success, whatever size
        // fstat reported.
        ssize_t n = ::pread(fd, buf, sizeof buf, static_cast<off_t>(bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        if (n == 0) return FileRead::ok;
        // A file that grows while it is read stops at the limit.
        if (bytes.size() + static_cast<size_t>(n) > limit) {
            bytes.clear();
            return FileRead::tooLarge;
        }
        bytes.append(buf, static_cast<size_t>(n));
    }
    bytes.clear();
    return FileRead::unreadable;
}

FileRead readRegularFile(const char* path, size_t limit, std::string& bytes) {
    bytes.clear();
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return FileRead::unreadable;
    // Closed also when growing `bytes` throws, and errno kept for the caller.
    struct Closer {
        int fd;
        ~Closer() {
            const int saved = errno;
            ::close(fd);
            // close may overwrite the errno of a failed read.
            errno = saved;
        }
    } closer{fd};
    return readOpenFile(fd, limit, bytes);
}

}  // namespace common
