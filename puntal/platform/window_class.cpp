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
    // With no display SDL settles for a driver that shows nothing; a lesson nobody sees must
    // not run (and count as given). Asked for by name, such a driver is fine (tests).
    const char* driver = SDL_GetCurrentVideoDriver();
    bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 ||
                                SDL_strcmp(driver, "dummy") == 0);
    if (invisible && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError("no display to show the window on");
        return;
    }
    // SDL's own end (the sound device closed, the window gone) at a normal exit.
    std::atexit(SDL_Quit);
}

}  // namespace window
