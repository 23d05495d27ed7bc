#include "puntal/platform/display_mode.h"

#include "puntal/platform/window_state.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace window {

// A switched mode on X11 outlives a process that dies before giving it back, fails where the
// display offers no such mode, and is stretched out of shape by many wide monitors: the request
// only fixes the size of the picture, which keeps its own aspect on whatever display it meets.
void changeDisplayMode(int32_t width, int32_t height) {
    state().pictureWidth = width;
    state().pictureHeight = height;
}

FullScreenPlacement fullScreenPlacement(int32_t width, int32_t height) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(0, &bounds) != 0) return {0, 0, width, height};
    return {bounds.x, bounds.y, bounds.w, bounds.h};
}

void askForFullScreen(Handle window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // The state a window manager reads when the window is first mapped. SDL's own full-screen
    // request, made after mapping, waits up to 100 ms for a window manager to answer, which
    // the start-up cannot afford where none runs.
    Display* display = info.info.x11.display;
    Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    XChangeProperty(display, info.info.x11.window, XInternAtom(display, "_NET_WM_STATE", False),
                    XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&fullScreen), 1);
}

}  // namespace window
