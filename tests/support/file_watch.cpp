/*
 * Counts what happens to a file through inotify events on its directory. Events wait in the kernel
 * until a drain sorts them into the counters and the list of created names, so the getters drain
 * first without blocking. The directory is watched because a watch on the file itself would stay
 * with the old inode after a rename over it.
 */
#include "tests/support/file_watch.h"

#include <chrono>
#include <poll.h>
#include <stdexcept>
#include <sys/inotify.h>
#include <unistd.h>

namespace testsupport {

FileWatch::FileWatch(const std::filesystem::path& file) : name_(file.filename().string()) {
    // Non-blocking, so that the read loop in drain ends once the queue is empty.
    fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    std::filesystem::path dir = file.parent_path().empty() ? "." : file.parent_path();
    if (fd_ < 0 || inotify_add_watch(fd_, dir.c_str(), IN_OPEN | IN_MOVED_TO | IN_CREATE) < 0)
        throw std::runtime_error("cannot watch " + dir.string());
}

FileWatch::~FileWatch() { ::close(fd_); }

void FileWatch::drain(int timeoutMs) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return;
    alignas(inotify_event) char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd_, buf, sizeof buf);
        if (n <= 0) return;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
            std::string name = e->len ? e->name : "";
            if (name == name_ && (e->mask & IN_OPEN)) ++opens_;
            if (name == name_ && (e->mask & IN_MOVED_TO)) ++replacements_;
            if (e->mask & IN_CREATE) created_.push_back(name);
            // Records vary in size: len counts the name with its null padding, so the step must
            // include it.
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
}

int FileWatch::opens() {
    drain(0);
    return opens_;
}

int FileWatch::replacements() {
    drain(0);
    return replacements_;
}

const std::vector<std::string>& FileWatch::created() {
    drain(0);
    return created_;
}

bool FileWatch::waitForCreated(const std::string& prefix, int timeoutMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The index outlives each pass, so names already compared are not looked at again.
    for (size_t seen = 0;;) {
        for (; seen < created_.size(); ++seen)
            if (created_[seen].rfind(prefix, 0) == 0) return true;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        // Unrelated events can end this early, so the loop recomputes the time left against a
        // fixed deadline.
        drain(static_cast<int>(left.count()));
    }
}

}  // namespace testsupport
