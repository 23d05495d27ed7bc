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
    start({"/usr/bin/Xvfb", "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset"},
          std::chrono::seconds(5));
}

// The configuration is the test's own (-config, and -configdir for the flags, so no system file
// adds input devices); no input devices are taken from the machine, and no virtual console is
// switched to when the server runs as root (it shares the current one). It runs as any user.
OwnDisplay::OwnDisplay(const std::string& size, DummyOutputs) : dir_(std::make_unique<TempDir>()) {
    std::filesystem::create_directory(*dir_ / "conf.d");
    writeFile(*dir_ / "xorg.conf",
              "Section \"Device\"\n  Identifier \"dummy\"\n  Driver \"dummy\"\n  VideoRam 256000\n"
              "EndSection\n"
              "Section \"Monitor\"\n  Identifier \"monitor\"\n  HorizSync 5.0 - 1000.0\n"
              "  VertRefresh 5.0 - 200.0\nEndSection\n"
              "Section \"Screen\"\n  Identifier \"screen\"\n  Device \"dummy\"\n  Monitor \"monitor\"\n"
              "  DefaultDepth 24\n  SubSection \"Display\"\n    Depth 24\n    Modes \"" +
                  size + "\"\n    Virtual 4096 2160\n  EndSubSection\nEndSection\n");
    writeFile(*dir_ / "conf.d" / "flags.conf",
              "Section \"ServerFlags\"\n  Option \"AutoAddDevices\" \"false\"\n"
              "  Option \"AutoEnableDevices\" \"false\"\n  Option \"DontVTSwitch\" \"true\"\nEndSection\n");
    start({"/usr/lib/xorg/Xorg", "-config", (*dir_ / "xorg.conf").string(), "-configdir",
           (*dir_ / "conf.d").string(), "-logfile", (*dir_ / "Xorg.log").string(), "-nolisten", "tcp",
           "-noreset", "-sharevts", "-novtswitch"},
          std::chrono::seconds(20));
}

void OwnDisplay::start(const std::vector<std::string>& command, std::chrono::milliseconds patience) {
    using namespace std::chrono_literals;
    // A server that cannot start at all (not installed) is not tried on every number.
    for (int number = 180 + getpid() % 60, tries = 0; tries < 20; ++number) {
        if (lockHolder(number) > 0 && std::filesystem::exists("/proc/" + std::to_string(lockHolder(number))))
            continue;
        ++tries;
        name_ = ":" + std::to_string(number);
        std::vector<std::string> argv = command;
        argv.insert(argv.begin() + 1, name_);
        xvfb_ = std::make_unique<Process>(argv);
        std::filesystem::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
        for (auto until = std::chrono::steady_clock::now() + patience;
             xvfb_->running() && std::chrono::steady_clock::now() < until;) {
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
