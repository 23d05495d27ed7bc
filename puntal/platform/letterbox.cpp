/*
 * Places a picture on a screen through plain functions that keep no state between calls.
 * chosenScreen picks a screen and has sharedArea cut it down to what overlapping screens show too.
 * sharedInDrawable turns that area from window pixels, counted from the top, into drawable pixels
 * counted from the bottom. fitPicture sees only a width and a height, so a caller fitting into
 * such an area must add the area's origin to the result.
 */
#include "puntal/platform/letterbox.h"

#include <algorithm>
#include <cmath>

namespace window {

Rect fitPicture(int32_t drawableWidth, int32_t drawableHeight, int32_t pictureWidth, int32_t pictureHeight) {
    // Without a picture size there is no aspect to keep; returning here also keeps zero out of the
    // divisions below.
    if (pictureWidth <= 0 || pictureHeight <= 0) return {0, 0, drawableWidth, drawableHeight};
    Rect r;
    // Compare the aspects in integers: drawable wider than the picture means bars left and right.
    if (int64_t(drawableWidth) * pictureHeight > int64_t(drawableHeight) * pictureWidth) {
        // A 640x480 picture in 1920x1080: 921600 > 691200, so the height is 1080, the width 1440
        // and x 240.
        r.height = drawableHeight;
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
    // Each screen is cut against what is left so far, and `on` itself, if listed, changes nothing.
    for (const common::Screen& s : screens) {
        const int32_t l = std::max(left, s.x), t = std::max(top, s.y);
        const int32_t r = std::min(right, s.x + s.width), b = std::min(bottom, s.y + s.height);
        if (l >= r || t >= b) continue;  // side by side, not shown on both
        left = l, top = t, right = r, bottom = b;
    }
    return {left - on.x, top - on.y, right - left, bottom - top};
}

bool chosenScreen(const std::vector<common::Screen>& screens, int32_t number, Rect& bounds, Rect& shared) {
    const std::vector<common::Screen> ordered = common::orderScreens(screens);
    // On false, `bounds` and `shared` keep their old values.
    if (ordered.empty()) return false;
    const common::Screen& on = ordered[common::screenIndex(number, ordered.size())];
    bounds = {on.x, on.y, on.width, on.height};
    shared = sharedArea(on, ordered);
    return true;
}

Rect sharedInDrawable(const Rect& shared, int32_t windowWidth, int32_t windowHeight, int32_t drawableWidth,
                      int32_t drawableHeight) {
    const Rect all{0, 0, drawableWidth, drawableHeight};
    if (shared.width <= 0 || shared.height <= 0 || windowWidth <= 0 || windowHeight <= 0) return all;
    const double sx = double(drawableWidth) / windowWidth, sy = double(drawableHeight) / windowHeight;
    const auto scaled = [](double v, double by, int32_t low, int32_t high) {
        return std::clamp(int32_t(std::lround(v * by)), low, high);
    };
    // Edges are scaled, not sizes, and right and bottom are clamped from left and top up, so no
    // size turns negative.
    const int32_t left = scaled(shared.x, sx, 0, drawableWidth);
    const int32_t top = scaled(shared.y, sy, 0, drawableHeight);
    const int32_t right = scaled(shared.x + shared.width, sx, left, drawableWidth);
    const int32_t bottom = scaled(shared.y + shared.height, sy, top, drawableHeight);
    if (right <= left || bottom <= top) return all;
    // The y axis flips here: with a drawable 1080 high, an area from 0 to 768 below the top gets y
    // = 312.
    return {left, drawableHeight - bottom, right - left, bottom - top};
}

}  // namespace window
