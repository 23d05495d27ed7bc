/*
 * Starts programs with a chosen environment, captures what they print and follows them to their
 * end. The constructor forks with both output streams on non-blocking pipes; running() empties the
 * pipes and reaps the child, storing how it ended in done_, and wait() repeats that until the end
 * or the deadline. runProcess puts the whole sequence in one call.
 */
#include "tests/support/process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace testsupport {

namespace {

// Removes names before adding, so one listed in both unsetEnv and env ends up set. Entries split
// at the first '=', so a value may contain more of them; an entry without one is dropped.
std::vector<std::string> buildEnvironment(const ProcessOptions& options) {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        auto eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& name : options.unsetEnv) env.erase(name);
    for (const auto& [k, v] : options.env) env[k] = v;
    std::vector<std::string> out;
    for (const auto& [k, v] : env) out.push_back(k + "=" + v);
    return out;
}

}  // namespace

Process::Process(const std::vector<std::string>& argv, const ProcessOptions& options)
    : timeout_(options.timeout) {
    int outPipe[2], errPipe[2];
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    // Everything that allocates is built before the fork, since the child of a threaded process
    // may only make async-signal-safe calls. envp and args point into envStrings and argCopy,
    // which must stay unchanged until execve.
    std::vector<std::string> envStrings = buildEnvironment(options);
    std::vector<char*> envp, args;
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argCopy = argv;
    for (auto& s : argCopy) args.push_back(s.data());
    args.push_back(nullptr);

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        // In a group of its own, the child does not get signals meant for the test's group, such
        // as Ctrl+C in a terminal.
        setpgid(0, 0);
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        int devnull = open("/dev/null", O_RDONLY);
        if (devnull >= 0) dup2(devnull, 0);
        // A failed start shows only as an exit status: 126 when the directory cannot be entered,
        // 127 when execve fails. execve does not search PATH, so the first argument must be a
        // path.
        if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) _exit(126);
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    close(outPipe[1]);
    close(errPipe[1]);
    outFd_ = outPipe[0];
    errFd_ = errPipe[0];
    fcntl(outFd_, F_SETFL, O_NONBLOCK);
    fcntl(errFd_, F_SETFL, O_NONBLOCK);
}

Process::~Process() {
    // Once done_ is set the child has been reaped and its pid may belong to another process, so it
    // is neither killed nor waited for again.
    if (!done_) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (outFd_ >= 0) close(outFd_);
    if (errFd_ >= 0) close(errFd_);
}

// Reads each pipe until nothing more is there; the descriptors are non-blocking, so reading never
// waits. With `block` it then polls for up to 20 ms, and what arrives is read by the next call.
void Process::drain(bool block) {
    char buf[65536];
    for (int fd : {outFd_, errFd_}) {
        if (fd < 0) continue;
        for (;;) {
            ssize_t n = read(fd, buf, sizeof buf);
            if (n > 0) {
                (fd == outFd_ ? out_ : err_).append(buf, static_cast<size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            break;
        }
    }
    if (block) {
        pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
        poll(fds, 2, 20);
    }
}

bool Process::running() {
    if (done_) return false;
    // Emptied before asking for the end, because a child writing to a full pipe is stuck until
    // someone reads.
    drain(false);
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        ProcessResult res;
        res.exited = WIFEXITED(status);
        // An exit with 3 gives exited, status 3 and signal 0; a SIGKILL gives not exited, status
        // -1 and signal 9.
        res.status = res.exited ? WEXITSTATUS(status) : -1;
        res.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        done_ = res;
        return false;
    }
    return true;
}

void Process::kill(int sig) { ::kill(pid_, sig); }

// Both ways out of the loop go through a running() that returned false, which is what fills done_.
// The output is added to a copy at the end, and timedOut tells of this call only.
ProcessResult Process::wait(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    bool timedOut = false;
    while (running()) {
        if (std::chrono::steady_clock::now() > deadline) {
            timedOut = true;
            ::kill(pid_, SIGKILL);
            while (running()) drain(true);
            break;
        }
        drain(true);
    }
    // Collect what is left in the pipes after the end (grandchildren may still hold them: do not block).
    for (int i = 0; i < 5; ++i) drain(false);
    ProcessResult res = *done_;
    res.timedOut = timedOut;
    res.out = out_;
    res.err = err_;
    return res;
}

ProcessResult runProcess(const std::vector<std::string>& argv, const ProcessOptions& options) {
    Process p(argv, options);
    return p.wait(options.timeout);
}

std::filesystem::path builtProgram(const std::string& name) {
    return std::filesystem::path(PUNTAL_BUILD_DIR) / "bin" / name;
}

bool hasChildren(pid_t parent) {
    DIR* d = opendir("/proc");
    bool any = false;
    while (dirent* e = d ? readdir(d) : nullptr) {
        std::ifstream stat(std::string("/proc/") + e->d_name + "/stat");
        std::string line;
        // The directory's own "." entry leads to /proc/stat, whose first line has no ')', so it is
        // skipped here.
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
        // A program's name may itself hold spaces and ')', so fields are read after the last one:
        // "42 (a) b) S 7" leaves "S 7", state S and parent 7.
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        char state;
        pid_t ppid = 0;
        rest >> state >> ppid;
        any = any || ppid == parent;
    }
    if (d) closedir(d);
    return any;
}

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit,
               std::chrono::milliseconds every) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // Asked before the clock is looked at, so even a zero limit gives the condition one try. The
    // return can come later than the limit by one sleep and the condition's own time.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(every);
    }
    return true;
}

}  // namespace testsupport
