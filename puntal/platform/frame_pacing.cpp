#include "puntal/platform/frame_pacing.h"

namespace window {

FramePacer::Clock::time_point FramePacer::deadline(Clock::time_point ready) {
    using std::chrono::nanoseconds;
    auto at = [this](int64_t frame) {
        return start_ + nanoseconds(frame * 1'000'000'000 / kFramesPerSecond);
    };
    if (started_ && ready - at(frames_ + 1) <= kStall) return at(++frames_);
    started_ = true;
    start_ = ready;
    frames_ = 0;
    return start_;
}

void FramePacer::presented(Clock::time_point at) {
    if (frames_ == 0) start_ = at;
}

}  // namespace window
