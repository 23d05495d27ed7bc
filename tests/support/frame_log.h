#pragma once
// The frame log a program writes when PUNTAL_FRAME_LOG names a file: one line per presented
// frame, its number, the seconds since the first one and the world's step it shows (from 0). A
// picture is presented only when it changes (a still card: its first step, an expose, a resize),
// so the steps between two lines ran unseen, on time by the clock.
#include "tests/support/process.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

struct LoggedFrame {
    long frame = 0;
    double seconds = 0;
    long step = 0;
};

inline std::vector<LoggedFrame> readFrameLines(const std::filesystem::path& file) {
    std::ifstream log(file);
    std::vector<LoggedFrame> frames;
    for (std::string line; std::getline(log, line);) {
        std::istringstream in(line);
        LoggedFrame f;
        if (in >> f.frame >> f.seconds >> f.step) frames.push_back(f);
    }
    return frames;
}

// The presentation times, in frame order; empty when there is no log.
inline std::vector<double> readFrameLog(const std::filesystem::path& file) {
    std::vector<double> times;
    for (const LoggedFrame& f : readFrameLines(file)) times.push_back(f.seconds);
    return times;
}

// The steps the world has run by the last frame presented: 0 when there is no log.
inline long stepsShown(const std::filesystem::path& file) {
    std::vector<LoggedFrame> frames = readFrameLines(file);
    return frames.empty() ? 0 : frames.back().step + 1;
}

// Waits until the program `p`, logging its frames to `file`, has run `steps` steps: the steps
// shown, or those the clock has run since its last present (seen when the log grew); false when
// the program ended first or 30 s went by.
inline bool waitForSteps(Process& p, const std::filesystem::path& file, long steps) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::seconds(30);
    size_t lines = 0;
    Clock::time_point seen{};
    long last = 0;
    for (;;) {
        const std::vector<LoggedFrame> frames = readFrameLines(file);
        if (frames.size() != lines) {
            lines = frames.size();
            seen = Clock::now();
            last = frames.back().step;
        }
        const long run = lines == 0
                             ? 0
                             : last + 1 +
                                   long(std::chrono::duration<double>(Clock::now() - seen).count() * 60);
        if (run >= steps) return true;
        if (!p.running() || Clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace testsupport
