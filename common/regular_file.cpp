/*
 * Reads a file whole through one descriptor: open, check type and size, then read in chunks up to
 * the limit.
 */
#include "common/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

FileRead readRegularFile(const char* path, size_t limit, std::string& bytes) {
    bytes.clear();
    // O_NONBLOCK lets the open of a FIFO without a writer return at once, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return FileRead::unreadable;
    // Closed also when growing `bytes` throws.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    FileRead result = FileRead::ok;
    // The check uses the open descriptor, not the path, so it describes the very file that is
    // read.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result = FileRead::unreadable;
    } else if (static_cast<unsigned long long>(st.st_size) > limit) {
        result = FileRead::tooLarge;
    } else {
        bytes.reserve(static_cast<size_t>(st.st_size));
        char buf[65536];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                if (n < 0) result = FileRead::unreadable;
                break;
            }
            // A file that grows while it is read stops at the limit.
            if (bytes.size() + static_cast<size_t>(n) > limit) {
                result = FileRead::tooLarge;
                break;
            }
            bytes.append(buf, static_cast<size_t>(n));
        }
        // A failure midway drops the chunks already appended, so callers never see part of a file.
        if (result != FileRead::ok) bytes.clear();
    }
    return result;
}

}  // namespace common
