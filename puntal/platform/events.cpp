// The message queue: SDL's events, then a posted quit, then a requested repaint, in that order
// of priority, so that a repaint comes only when nothing else waits.
#include "puntal/platform/key_map.h"
#include "puntal/platform/window.h"
#include "puntal/platform/window_state.h"

#include <SDL2/SDL.h>

namespace window {

int64_t sizeParameter(Handle window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return (int64_t(height & 0xFFFF) << 16) | (width & 0xFFFF);
}

namespace {

Event translate(const SDL_Event& e) {
    Event ev;
    ev.window = state().window;
    switch (e.type) {
    case SDL_QUIT:
        // SIGINT or SIGTERM (SDL turns them into this event): ended like a closed window.
        ev.message = Message::Close;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            ev.message = Message::Close;
        } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            ev.message = Message::Size;
            ev.l = sizeParameter(ev.window);
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            requestRepaint(ev.window);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;  // a held key's repeats come as further downs
        int32_t key = virtualKey(e.key.keysym.scancode, e.key.keysym.sym);
        if (isSystemKey(key, e.key.keysym.mod))
            ev.message = down ? Message::SystemKeyDown : Message::SystemKeyUp;
        else
            ev.message = down ? Message::KeyDown : Message::KeyUp;
        ev.w = uint64_t(key);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (e.button.button == SDL_BUTTON_LEFT)
            ev.message = down ? Message::LeftButtonDown : Message::LeftButtonUp;
        else if (e.button.button == SDL_BUTTON_RIGHT)
            ev.message = down ? Message::RightButtonDown : Message::RightButtonUp;
        break;
    }
    }
    return ev;
}

}  // namespace

bool peek() {
    const WindowState& s = state();
    if (s.quitPosted || s.repaintPending) return true;
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

bool take(Event& event) {
    WindowState& s = state();
    for (;;) {
        SDL_Event e;
        if (SDL_PollEvent(&e)) {
            event = translate(e);
            return true;
        }
        if (s.quitPosted) {
            s.quitPosted = false;
            event = Event{s.window, Message::Quit, uint64_t(int64_t(s.quitCode)), 0};
            return false;
        }
        if (s.repaintPending) {
            // Stays requested until the paint begins.
            event = Event{s.window, Message::Paint, 0, 0};
            return true;
        }
        SDL_WaitEvent(nullptr);
    }
}

int64_t dispatch(const Event& event) {
    return state().procedure(event.window, event.message, event.w, event.l);
}

void postQuit(int32_t code) {
    state().quitPosted = true;
    state().quitCode = code;
}

void requestRepaint(Handle) {
    if (!state().destroyed) state().repaintPending = true;
}

int64_t defaultHandling(Handle window, Message message, uint64_t w, int64_t) {
    WindowState& s = state();
    bool altF4 = message == Message::SystemKeyDown && w == uint64_t(kKeyF4);
    if ((message == Message::Close || altF4) && !s.destroyed) {
        // Closing destroys the window; its procedure hears of it first.
        s.procedure(window, Message::Destroy, 0, 0);
        s.destroyed = true;
        s.repaintPending = false;
        SDL_HideWindow(window);
    }
    return 0;
}

}  // namespace window
