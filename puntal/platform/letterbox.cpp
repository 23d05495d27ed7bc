#include "puntal/platform/letterbox.h"

namespace window {

Rect fitPicture(int32_t drawableWidth, int32_t drawableHeight, int32_t pictureWidth, int32_t pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0) return {0, 0, drawableWidth, drawableHeight};
    Rect r;
    // Compare the aspects in integers: drawable wider than the picture means bars left and right.
    if (int64_t(drawableWidth) * pictureHeight > int64_t(drawableHeight) * pictureWidth) {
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

}  // namespace window
