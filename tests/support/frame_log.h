#pragma once
// The frame log a program writes when PUNTAL_FRAME_LOG names a file: one line per presented
// frame, its number and the seconds since the first one.
#include <filesystem>
#include <fstream>
#include <vector>

namespace testsupport {

// The presentation times, in frame order; empty when there is no log.
inline std::vector<double> readFrameLog(const std::filesystem::path& file) {
    std::ifstream log(file);
    std::vector<double> times;
    long frame = 0;
    double seconds = 0;
    while (log >> frame >> seconds) times.push_back(seconds);
    return times;
}

}  // namespace testsupport
