#include "puntal/platform/draw_scale.h"

#include <algorithm>
#include <cmath>

namespace window {

double DrawScale::factor() const { return std::pow(0.5, level_ / 2.0); }

void DrawScale::fit(int32_t picture, int32_t shown) {
    // The lowest level L with 2^(-L/2) * shown >= picture.
    lowest_ = 0;
    while (lowest_ < kLowest && std::pow(0.5, (lowest_ + 1) / 2.0) * shown >= picture) ++lowest_;
    level_ = std::min(level_, lowest_);
}

void DrawScale::drawn(std::chrono::nanoseconds drawing) {
    if (drawing > kBudget) {
        fast_ = 0;
        if (slow_ == 0) {
            slow_ = drawing.count();
            return;
        }
        // Each level halves the pixels, and with them the cost: enough levels for the faster of
        // the two frames to fit the budget.
        const double over = double(std::min(slow_, drawing.count())) / double(kBudget.count());
        slow_ = 0;
        const auto down = std::max<int32_t>(1, int32_t(std::ceil(std::log2(over))));
        level_ = std::min(lowest_, level_ + down);
        return;
    }
    slow_ = 0;
    if (drawing * 3 >= kBudget) {
        fast_ = 0;
        return;
    }
    if (++fast_ < kFastFramesToRise || level_ == 0) return;
    fast_ = 0;
    --level_;
}

}  // namespace window
