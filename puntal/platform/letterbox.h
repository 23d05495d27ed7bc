#pragma once
// Where a picture goes when it is scaled to fit a larger drawable at its own aspect ratio.
#include <cstdint>

namespace window {

struct Rect {
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// The largest rectangle of the picture's aspect that fits the drawable, centred (GL window
// coordinates: origin at the lower left).
Rect fitPicture(int32_t drawableWidth, int32_t drawableHeight, int32_t pictureWidth, int32_t pictureHeight);

}  // namespace window
