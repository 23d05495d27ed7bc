#pragma once
// Full screen without a display-mode switch: the display keeps the mode its user chose, the
// window covers it, and the program's picture is scaled into it (see beginPaint).
#include "puntal/platform/window.h"

namespace window {

// The window flags and place that make a new window cover the display it opens on, borderless,
// at the display's own resolution ("desktop" full screen).
struct FullScreenPlacement {
    uint32_t flags = 0;
    int32_t x = 0, y = 0, width = 0, height = 0;
};
FullScreenPlacement fullScreenPlacement(int32_t width, int32_t height);

}  // namespace window
