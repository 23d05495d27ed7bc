#include "tests/support/xvfb.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace testsupport {

std::string xvfbDisplay() {
    std::ifstream in(std::string(PUNTAL_BUILD_DIR) + "/xvfb.display");
    std::string display;
    in >> display;
    return display;
}

OwnDisplay::OwnDisplay(const std::string& size) {
    using namespace std::chrono_literals;
    int number = 180 + getpid() % 60;
    while (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) ++number;
    name_ = ":" + std::to_string(number);
    xvfb_ = std::make_unique<Process>(
        std::vector<std::string>{"/usr/bin/Xvfb", name_, "-screen", "0", size + "x24", "-nolisten", "tcp"});
    std::filesystem::path socket = "/tmp/.X11-unix/X" + name_.substr(1);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i) std::this_thread::sleep_for(50ms);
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
