#pragma once
// Starting real programs from the tests: arguments, working directory, extra environment,
// a time limit, and what they printed.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

struct ProcessResult {
    bool exited = false;  // ended by itself (else killed by a signal or by the time limit)
    int status = -1;      // exit status when `exited`
    int signal = 0;       // the signal that ended it, if any
    bool timedOut = false;
    std::string out;  // standard output
    std::string err;  // standard error
};

struct ProcessOptions {
    std::filesystem::path cwd;               // empty: the test's own
    std::map<std::string, std::string> env;  // added to (or replacing in) the test's environment
    std::vector<std::string> unsetEnv;       // removed from it
    std::chrono::milliseconds timeout{60000};
};

// Runs `argv` to its end (or the time limit, then SIGKILL) and collects its output.
ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});

// A started process that the test talks to while it runs.
class Process {
public:
    Process(const std::vector<std::string>& argv, const ProcessOptions& options = {});
    ~Process();  // kills it if still running
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    // Waits up to `timeout` for the end; kills it after that.
    ProcessResult wait(std::chrono::milliseconds timeout);
    void kill(int sig);

private:
    void drain(bool block);
    pid_t pid_ = -1;
    int outFd_ = -1, errFd_ = -1;
    std::optional<ProcessResult> done_;
    std::string out_, err_;
    std::chrono::milliseconds timeout_;
};

// Whether `parent` has child processes, zombies included (they are gone once reaped).
bool hasChildren(pid_t parent);

// Whether `condition` holds within `limit`, asked every `every` (a state another process brings
// about, polled rather than waited for with a fixed sleep).
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit,
               std::chrono::milliseconds every = std::chrono::milliseconds(50));

// The build's own programs, by name, from the directory CMake put them in.
std::filesystem::path builtProgram(const std::string& name);

}  // namespace testsupport
