// Creating, showing and first painting the window, in the order the window procedure expects:
// Create (GL context and world) before anything is shown, a Size once it is shown, and the
// first frame before the message loop starts.
#include "puntal/platform/display_mode.h"
#include "puntal/platform/gl_context.h"
#include "puntal/platform/message_box.h"
#include "puntal/platform/window.h"
#include "puntal/platform/window_state.h"

#include <SDL2/SDL.h>
#include <cstdio>
#include <initializer_list>

namespace window {

namespace {

Handle makeWindow(int32_t width, int32_t height, bool fullScreen) {
    FullScreenPlacement place{0, 0, width, height};
    if (fullScreen) place = fullScreenPlacement(width, height);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN |
                   (fullScreen ? SDL_WINDOW_BORDERLESS : SDL_WINDOW_RESIZABLE);
    // 32 depth bits, or 24 where the display offers no such format.
    for (int depthBits : {32, 24}) {
        setPixelFormat(depthBits);
        if (Handle w = SDL_CreateWindow("Ruzizo", place.x, place.y, place.width, place.height, flags))
            return w;
    }
    return nullptr;
}

void show(Handle window, int32_t showCommand) {
    if (showCommand == kShowHidden) return;
    SDL_ShowWindow(window);
    if (showCommand == kShowMinimized) SDL_MinimizeWindow(window);
    if (showCommand == kShowMaximized) SDL_MaximizeWindow(window);
}

// The size given is the outer size, frame included, where the window system reports a frame.
void fitFrame(Handle window, int32_t width, int32_t height) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
    if (top + left + bottom + right == 0) return;
    SDL_SetWindowSize(window, width - left - right, height - top - bottom);
}

}  // namespace

bool create(Instance, int32_t width, int32_t height, bool fullScreen, int32_t showCommand) {
    WindowState& s = state();
    if (!s.procedure || !SDL_WasInit(SDL_INIT_VIDEO)) {
        std::fprintf(stderr, "Puntal: cannot open the window: %s\n", SDL_GetError());
        return false;
    }
    Handle w = makeWindow(width, height, fullScreen);
    if (!w) {
        std::fprintf(stderr, "Puntal: cannot open the window: %s\n", SDL_GetError());
        return false;
    }
    s.window = w;
    // From now on the program's messages belong to its window.
    messagebox::setMessageOwner(w);
    s.procedure(w, Message::Create, 0, 0);
    if (!s.context) return false;
    // Keys arrive as key events only, with no text composition on top.
    SDL_StopTextInput();
    if (fullScreen) askForFullScreen(w);
    show(w, showCommand);
    if (fullScreen) {
        // The frame's picture keeps its size and aspect, scaled into the display.
        s.letterbox = true;
        if (s.pictureWidth <= 0 || s.pictureHeight <= 0) {
            s.pictureWidth = width;
            s.pictureHeight = height;
        }
    } else {
        fitFrame(w, width, height);
    }
    s.procedure(w, Message::Size, 0, sizeParameter(w));
    // Update: a window just shown needs painting, and is painted at once.
    s.repaintPending = showCommand != kShowHidden;
    if (s.repaintPending) s.procedure(w, Message::Paint, 0, 0);
    return true;
}

}  // namespace window
