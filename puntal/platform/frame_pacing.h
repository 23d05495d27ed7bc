#pragma once
// Frames are presented at 60 a second by the clock, whatever the display's refresh rate and
// whether or not the buffer swap waits for it: the lesson counts its time in frames.
#include <chrono>
#include <cstdint>

namespace window {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int64_t kFramesPerSecond = 60;
    // Further behind than this, the frames given up for lost: the schedule starts again.
    static constexpr std::chrono::milliseconds kStall{250};

    // When the frame that is ready at `ready` is to be shown. The first frame is shown at
    // once; each following one 1/60 s after the one before, counted from the schedule's start
    // so that no rounding builds up. A late frame is shown at once and the next ones catch up
    // with the schedule, unless it is late by more than kStall.
    Clock::time_point deadline(Clock::time_point ready);

    // When the frame was actually shown. The schedule counts from the moment its first frame
    // appeared (the very first present of a window can take long).
    void presented(Clock::time_point at);

private:
    bool started_ = false;
    Clock::time_point start_;
    int64_t frames_ = 0;  // frames since start_
};

}  // namespace window
