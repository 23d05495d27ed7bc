// The window class: the procedure every message goes to, and the class name the window system
// knows the window by ("CDios", its WM_CLASS on X11).
#include "puntal/platform/window.h"
#include "puntal/platform/window_state.h"

#include <SDL2/SDL.h>
#include <cstdio>
#include <cstdlib>

namespace window {

WindowState& state() {
    static WindowState s;
    return s;
}

void registerClass(Instance, Procedure procedure) {
    state().procedure = procedure;
    // Read by SDL's X11 driver when it makes the window.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "CDios", 1);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "Puntal: no video: %s\n", SDL_GetError());
        return;
    }
    // The display mode belongs to this program while it runs: SDL_Quit gives it back (the
    // mode would otherwise outlive the process on X11).
    std::atexit(SDL_Quit);
}

}  // namespace window
