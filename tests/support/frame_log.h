#pragma once
// The frame log a program writes when PUNTAL_FRAME_LOG names a file: one line per presented
// frame, its number, the seconds since the first one and the world's step it shows (from 0: the
// same as the frame's number while every step is drawn; further on where a slow frame ran the
// steps it missed).
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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

}  // namespace testsupport
