/*
 * Places pictures by integer rectangle arithmetic: one function scales and centres a picture, the
 * other cuts a screen down to what overlapping screens share.
 */
#include "puntal/platform/letterbox.h"

#include <algorithm>

namespace window {

Rect fitPicture(int32_t drawableWidth, int32_t drawableHeight, int32_t pictureWidth, int32_t pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0) return {0, 0, drawableWidth, drawableHeight};
    Rect r;
    // Compare the aspects in integers: drawable wider than the picture means bars left and right.
    if (int64_t(drawableWidth) * pictureHeight > int64_t(drawableHeight) * pictureWidth) {
        r.height = drawableHeight;
        // A 640x480 picture in a 1920x1080 drawable: 921600 > 691200, so height 1080, width 1440
        // and x 240. The products are taken in 64 bits to avoid overflow.
        r.width = int32_t(int64_t(drawableHeight) * pictureWidth / pictureHeight);
    } else {
        r.width = drawableWidth;
        r.height = int32_t(int64_t(drawableWidth) * pictureHeight / pictureWidth);
    }
    r.x = (drawableWidth - r.width) / 2;
    r.y = (drawableHeight - r.height) / 2;
    return r;
}

Rect sharedArea(const common::Screen& on, const std::vector<common::Screen>& screens) {
    int32_t left = on.x, top = on.y, right = on.x + on.width, bottom = on.y + on.height;
    for (const common::Screen& s : screens) {
        const int32_t l = std::max(left, s.x), t = std::max(top, s.y);
        const int32_t r = std::min(right, s.x + s.width), b = std::min(bottom, s.y + s.height);
        // Screens that merely touch have l == r or t == b and are skipped, so they cannot empty
        // the area.
        if (l >= r || t >= b) continue;  // side by side, not shown on both
        left = l, top = t, right = r, bottom = b;
    }
    return {left - on.x, top - on.y, right - left, bottom - top};
}

}  // namespace window
