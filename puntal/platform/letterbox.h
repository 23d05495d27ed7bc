#pragma once
// Where a picture goes when it is scaled to fit a larger drawable at its own aspect ratio.
#include "common/screens.h"

#include <cstdint>
#include <vector>

namespace window {

struct Rect {
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// The largest rectangle of the picture's aspect that fits the drawable, centred (GL window
// coordinates: origin at the lower left).
Rect fitPicture(int32_t drawableWidth, int32_t drawableHeight, int32_t pictureWidth, int32_t pictureHeight);

// The part of the screen `on` that every screen overlapping it shows too, relative to its top
// left corner (origin at the upper left): a mirror at a lower resolution shows only the top
// left of the picture it shares, so a picture kept to this part is whole on each. All of `on`
// where nothing else overlaps it.
Rect sharedArea(const common::Screen& on, const std::vector<common::Screen>& screens);

}  // namespace window
