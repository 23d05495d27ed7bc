#pragma once
// What happens to one file, seen by the kernel: how often it is opened and how often another
// file is renamed over it (an atomic replacement), and which files appear beside it.
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

class FileWatch {
public:
    // Watches the directory of `file` from now on.
    explicit FileWatch(const std::filesystem::path& file);
    ~FileWatch();
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    // Counts since the watch began. Events are queued by the call that causes them, so a
    // count taken after that call returns includes them.
    int opens();
    int replacements();
    // The names of the files created in the directory, in order.
    const std::vector<std::string>& created();
    // Waits up to `timeoutMs` for a file whose name begins with `prefix` to have been
    // created since the watch began; true when one was.
    bool waitForCreated(const std::string& prefix, int timeoutMs);

private:
    void drain(int timeoutMs);
    int fd_ = -1;
    std::string name_;
    int opens_ = 0, replacements_ = 0;
    std::vector<std::string> created_;
};

}  // namespace testsupport
