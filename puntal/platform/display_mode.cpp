#include "puntal/platform/display_mode.h"

#include "puntal/platform/window_state.h"

#include <SDL2/SDL.h>

namespace window {

void changeDisplayMode(int32_t width, int32_t height) {
    state().modeWidth = width;
    state().modeHeight = height;
}

void enterFullScreen(Handle window, int32_t width, int32_t height) {
    WindowState& s = state();
    if (s.modeWidth > 0 && s.modeHeight > 0) {
        // 32 bits per pixel: 8 bits each of red, green and blue, and 8 unused.
        SDL_DisplayMode wanted{SDL_PIXELFORMAT_RGB888, s.modeWidth, s.modeHeight, 0, nullptr};
        SDL_DisplayMode closest;
        int display = SDL_GetWindowDisplayIndex(window);
        if (SDL_GetClosestDisplayMode(display < 0 ? 0 : display, &wanted, &closest))
            SDL_SetWindowDisplayMode(window, &closest);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
    // A display that cannot switch (a virtual one, or a mode that is not offered) leaves the
    // screen at its own size: use all of it and scale the picture into it.
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    if (drawableWidth != width || drawableHeight != height) {
        // Cover the display first as a plain borderless window, so that the picture fills it
        // even where no window manager carries out the full-screen request.
        SDL_Rect bounds;
        SDL_SetWindowFullscreen(window, 0);
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) == 0) {
            SDL_SetWindowPosition(window, bounds.x, bounds.y);
            SDL_SetWindowSize(window, bounds.w, bounds.h);
        }
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        s.letterbox = true;
        s.pictureWidth = width;
        s.pictureHeight = height;
    }
}

}  // namespace window
