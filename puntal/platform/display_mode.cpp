#include "puntal/platform/display_mode.h"

#include "puntal/platform/window_state.h"

#include <SDL2/SDL.h>

namespace window {

// A switched mode on X11 outlives a process that dies before giving it back, fails where the
// display offers no such mode, and is stretched out of shape by many wide monitors: the request
// only fixes the size of the picture, which keeps its own aspect on whatever display it meets.
void changeDisplayMode(int32_t width, int32_t height) {
    state().pictureWidth = width;
    state().pictureHeight = height;
}

FullScreenPlacement fullScreenPlacement(int32_t width, int32_t height) {
    FullScreenPlacement p{SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS, 0, 0, width, height};
    // Placed and sized over the display from the start, so that the picture fills it even
    // where no window manager carries out the full-screen request.
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(0, &bounds) == 0) p = {p.flags, bounds.x, bounds.y, bounds.w, bounds.h};
    return p;
}

}  // namespace window
