#pragma once
// Full screen without a display-mode switch: the display keeps the mode its user chose, the
// window covers it, and the program's picture is scaled into it (see beginPaint).
#include "puntal/platform/window.h"

namespace window {

// Where a full-screen window is made: over the whole first display, at its own resolution.
struct FullScreenPlacement {
    int32_t x = 0, y = 0, width = 0, height = 0;
};
FullScreenPlacement fullScreenPlacement(int32_t width, int32_t height);

// Asks the window manager, before the window is first shown, to keep it full screen (above
// panels and task bars). Without a window manager the window covers the display by its
// placement alone.
void askForFullScreen(Handle window);

}  // namespace window
