#pragma once
// Full screen over the display mode asked for with changeDisplayMode.
#include "puntal/platform/window.h"

namespace window {

// Called once the window is shown: switches it to full screen, and falls back to desktop full
// screen with a letterboxed picture when the drawable does not come out at width x height.
void enterFullScreen(Handle window, int32_t width, int32_t height);

}  // namespace window
