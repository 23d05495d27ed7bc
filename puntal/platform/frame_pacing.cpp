#include "puntal/platform/frame_pacing.h"

#include <algorithm>

namespace window {

FramePacer::Clock::time_point FramePacer::at(int64_t step) const {
    return start_ + std::chrono::nanoseconds(step * 1'000'000'000 / kStepsPerSecond);
}

int32_t FramePacer::steps(Clock::time_point now, bool swapWaits) {
    if (!started_) {
        start_ = now;
        done_ = 0;
        return 1;
    }
    using std::chrono::nanoseconds;
    // The last step due: every step whose time has passed when the frame is shown at once (own
    // pacing); where the swap waits, the frame is shown about one step from now, give or take
    // half a step.
    const Clock::duration ahead = swapWaits ? Clock::duration{} : drawing_ + showing_;
    const int64_t since = nanoseconds(now + ahead - start_).count() * kStepsPerSecond;
    const int64_t last = std::max<int64_t>(since + (swapWaits ? 1'500'000'000 : 0), 0) / 1'000'000'000;
    int64_t due = last - done_ + 1;
    if (!swapWaits) due = std::max<int64_t>(due, 1);
    if (due > kMaxBehind) {
        // A stall: the steps beyond the bound are lost, and the schedule moves on by as many.
        start_ += nanoseconds((due - kMaxBehind) * 1'000'000'000 / kStepsPerSecond);
        due = kMaxBehind;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(due, 0, kMaxSteps));
}

FramePacer::Clock::time_point FramePacer::deadline(int32_t ran) {
    done_ += ran;
    return at(std::max<int64_t>(done_ - 1, 0)) - showing_;
}

FramePacer::Clock::time_point FramePacer::rest(int32_t ran) {
    done_ += ran;
    // Where the swap waits and no step was due, the last step run is still ahead by half a
    // step at least: by its time the next one is due.
    return at(std::max<int64_t>(done_ - 1, 0));
}

void FramePacer::cost(Clock::duration drawing, Clock::duration showing) {
    // A stall is no measure of what the next frame costs: at most two steps each count.
    const Clock::duration bound = std::chrono::nanoseconds(2'000'000'000 / kStepsPerSecond);
    drawing_ += (std::min(drawing, bound) - drawing_) / 8;
    showing_ += (std::min(showing, bound) - showing_) / 8;
}

void FramePacer::presented(Clock::time_point at) {
    if (started_) return;
    started_ = true;
    start_ = at - (this->at(std::max<int64_t>(done_ - 1, 0)) - start_);
}

}  // namespace window
