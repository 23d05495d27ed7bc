#include "tests/support/xvfb.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

std::string xvfbDisplay() {
    std::ifstream in(std::string(PUNTAL_BUILD_DIR) + "/xvfb.display");
    std::string display;
    in >> display;
    return display;
}

namespace {

// The process id in a display's lock file; 0 when there is none.
long lockHolder(int number) {
    std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
    long pid = 0;
    lock >> pid;
    return pid;
}

// Whether a server listens on the display's socket (a killed server's socket file stays).
bool listening(const std::filesystem::path& socket) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socket.string().copy(address.sun_path, sizeof address.sun_path - 1);
    bool ok = fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) close(fd);
    return ok;
}

}  // namespace

// Several test programs (of several builds) start displays at once: a number is ours once its
// lock file names our server, and a server that could not take it ends, so the next is tried.
OwnDisplay::OwnDisplay(const std::string& size) {
    using namespace std::chrono_literals;
    for (int number = 180 + getpid() % 60;; ++number) {
        if (lockHolder(number) > 0 && std::filesystem::exists("/proc/" + std::to_string(lockHolder(number))))
            continue;
        name_ = ":" + std::to_string(number);
        xvfb_ = std::make_unique<Process>(std::vector<std::string>{
            "/usr/bin/Xvfb", name_, "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"});
        std::filesystem::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
        for (int i = 0; i < 200 && xvfb_->running(); ++i) {
            if (lockHolder(number) == xvfb_->pid() && listening(socket)) return;
            std::this_thread::sleep_for(25ms);
        }
        if (xvfb_->running()) return;  // slow, but it holds the number
    }
}

OwnDisplay::~OwnDisplay() {
    // Ended as a server should be, so its lock file and socket go with it.
    if (xvfb_->running()) {
        xvfb_->kill(SIGTERM);
        xvfb_->wait(std::chrono::seconds(5));
    }
}

ProcessOptions OwnDisplay::options() const {
    using namespace std::chrono_literals;
    ProcessOptions o;
    o.env["DISPLAY"] = name_;
    o.env["SDL_AUDIODRIVER"] = "dummy";
    o.timeout = 30s;
    return o;
}

}  // namespace testsupport
