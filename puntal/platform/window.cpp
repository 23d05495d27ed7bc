// The window back-end on SDL2. Read top to bottom it follows a window's life: the class, the
// display mode, the pixel format and GL context, creation, the message queue. The desktop around
// it on X11 is desktop.cpp's, the presentation of its frames presentation.cpp's.
#include "puntal/platform/window.h"

#include "common/screens.h"
#include "puntal/platform/desktop.h"
#include "puntal/platform/key_map.h"
#include "puntal/platform/letterbox.h"
#include "puntal/platform/message_box.h"
#include "puntal/platform/presentation.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace window {

namespace {

// What the layer remembers between calls: there is one window per process.
struct State {
    Procedure procedure = nullptr;
    Handle window = nullptr;
    GLContext context = nullptr;
    bool fullScreen = false;
    int32_t pictureWidth = 0, pictureHeight = 0;  // its size (0: none asked for yet)
    int32_t screen = 1;                           // the number of the screen it goes on (common/screens.h)
    bool repaintPending = false;
    bool quitPosted = false;
    int32_t quitCode = 0;
    bool destroyed = false;
};

State& state() {
    static State s;
    return s;
}

// The parameter of a Size message: the client width in the low 16 bits, the height above.
int64_t sizeParameter(Handle window) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    return (int64_t(height & 0xFFFF) << 16) | (width & 0xFFFF);
}

}  // namespace

// ---- The window class: the procedure every message goes to, and the class name the window
// system knows the window by ("CDios", its WM_CLASS on X11).

void registerClass(Procedure procedure) {
    state().procedure = procedure;
    // Read by SDL's X11 driver when it makes the window.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "CDios", 1);
    // A still card gains nothing from bypassing a compositor, and a compositor that suspends
    // itself for the lesson (KWin) can leave the desktop undrawn after it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The screensaver is held off by keepScreenOn, under the program's own name and reason.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Before SDL opens the display: a display lost from its first request on ends the same way.
    endAtOnceWhenTheDisplayIsLost();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "Puntal: no video: %s\n", SDL_GetError());
        return;
    }
    // With no display SDL settles for a driver that shows nothing; a lesson nobody sees must
    // not run (and count as given). Asked for by name, such a driver is fine (tests).
    const char* driver = SDL_GetCurrentVideoDriver();
    bool invisible = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    if (invisible && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError("no display to show the window on");
        return;
    }
    // SDL's own end (the sound device closed, the window gone) at a normal exit.
    std::atexit(SDL_Quit);
}

void keepScreenOn(const char* program, const char* reason) {
    // Read when the screensaver is inhibited (over D-Bus where a session bus runs).
    SDL_SetHint(SDL_HINT_APP_NAME, program);
    SDL_SetHint(SDL_HINT_SCREENSAVER_INHIBIT_ACTIVITY_NAME, reason);
    SDL_DisableScreenSaver();
}

// ---- Full screen without a display-mode switch: the display keeps the mode its user chose,
// the window covers it, and the program's picture is scaled into it (see beginPaint).

// A switched mode on X11 outlives a process that dies before giving it back, fails where the
// display offers no such mode, and is stretched out of shape by many wide monitors: the request
// only fixes the size of the picture, which keeps its own aspect on whatever display it meets.
void changeDisplayMode(int32_t width, int32_t height) {
    state().pictureWidth = width;
    state().pictureHeight = height;
}

void chooseScreen(int32_t number) { state().screen = number; }

namespace {

// SDL's displays; its first is the primary where the window system has one.
std::vector<common::Screen> displays() {
    std::vector<common::Screen> r;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect b;
        if (SDL_GetDisplayBounds(i, &b) != 0) continue;
        const char* name = SDL_GetDisplayName(i);
        r.push_back({b.x, b.y, b.w, b.h, i == 0, name ? name : ""});
    }
    return r;
}

// Where a full-screen window is made: over the whole chosen display, at its own resolution.
Rect fullScreenPlacement(int32_t width, int32_t height) {
    Rect bounds{0, 0, width, height}, shared{};
    chosenScreen(displays(), state().screen, bounds, shared);
    keepToShared(shared);
    return bounds;
}

// ---- The pixel format is a property of the window on SDL: it is set before the window is made.

// Double-buffered RGBA with 24 colour bits, `depthBits` of depth, no alpha, stencil or
// accumulation, in a compatibility profile (OpenGL 1.1 calls work; createGLContext asks again
// without the profile where a driver refuses it).
void setPixelFormat(int depthBits) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_RED_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_GREEN_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_BLUE_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ACCUM_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
}

}  // namespace

GLContext createGLContext(Handle window) {
    GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        // An old driver (GL 1.4, 2.1) may know no profiles and refuse a context that names one;
        // asked with no profile at all it gives its only kind, where OpenGL 1.1 calls work too.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, 0);
        context = SDL_GL_CreateContext(window);
    }
    if (!context) {
        std::fprintf(stderr, "Puntal: no GL context: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    state().context = context;
    // Where the swap waits for the display (vertical sync, a compositor's frame callback), that
    // wait is the one pacing source: the program does not sleep to a deadline of its own too.
    const bool swapWaits = SDL_GL_SetSwapInterval(1) == 0;
    int major = 0;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    presentWith(swapWaits, (version && std::sscanf(version, "%d", &major) == 1 && major >= 3) ||
                               SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object"));
    return context;
}

// ---- Creating, showing and first painting the window, in the order the window procedure
// expects: Create (GL context and world) before anything is shown, a Size once it is shown,
// and the first frame before the message loop starts.

namespace {

Handle makeWindow(int32_t width, int32_t height, bool fullScreen) {
    Rect place{0, 0, width, height};
    if (fullScreen) place = fullScreenPlacement(width, height);
    // On a scaled Wayland output the drawable has the output's own pixels (the letterbox works in
    // drawable pixels); X11 ignores the flag.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI |
                   (fullScreen ? SDL_WINDOW_BORDERLESS : SDL_WINDOW_RESIZABLE);
    // 32 depth bits, or 24 where the display offers no such format.
    for (int depthBits : {32, 24}) {
        setPixelFormat(depthBits);
        if (Handle w = SDL_CreateWindow("Ruzizo", place.x, place.y, place.width, place.height, flags))
            return w;
    }
    return nullptr;
}

// The size given is the outer size, frame included, where the window system reports a frame.
void fitFrame(Handle window, int32_t width, int32_t height) {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) return;
    if (top + left + bottom + right == 0) return;
    SDL_SetWindowSize(window, width - left - right, height - top - bottom);
}

}  // namespace

bool create(int32_t width, int32_t height, bool fullScreen) {
    State& s = state();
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
    const std::string startupId = takeStartupId();
    const X11Window x = x11Window(w);
    nameLaunch(x, startupId);
    // On X11 the screens are RandR's monitors, as Tablero numbers them (SDL lists outputs).
    ScreenPlace place;  // 0 wide where SDL placed the window
    if (fullScreen && x.display) {
        place = placeOverScreen(w, x.display, s.screen);
        keepToShared(place.shared);
    }
    if (fullScreen) askForFullScreen(w, x);
    SDL_ShowWindow(w);
    const bool placedItself = fullScreen && coverScreenItself(w, x, place.bounds);
    s.fullScreen = fullScreen;
    if (fullScreen) {
        // The frame's picture keeps its size and aspect, scaled into the display.
        const bool sized = s.pictureWidth > 0 && s.pictureHeight > 0;
        letterboxPicture(sized ? s.pictureWidth : width, sized ? s.pictureHeight : height);
        followScreenChanges(x);
    } else {
        fitFrame(w, width, height);
    }
    s.procedure(w, Message::Size, 0, sizeParameter(w));
    // Update: a window just shown needs painting, and is painted at once.
    s.procedure(w, Message::Paint, 0, 0);
    askForFocus(x, startupId, placedItself);
    return true;
}

// ---- The message queue: SDL's events, then a posted quit, then a requested repaint, in that
// order of priority, so that a repaint comes only when nothing else waits.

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
            pictureLost();
            ev.message = Message::Size;
            ev.l = sizeParameter(ev.window);
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            pictureLost();
            requestRepaint(ev.window);
        }
        break;
    case SDL_SYSWMEVENT:
        if (e.syswm.msg && e.syswm.msg->subsystem == SDL_SYSWM_X11) {
            const XEvent& x = e.syswm.msg->msg.x11.event;
            keepKeyboard(x);
            // The root window changed size (a resolution or the screens' layout changed): the
            // window goes over its screen again.
            if (state().fullScreen && rootChanged(x))
                keepToShared(placeOverScreen(ev.window, x.xconfigure.display, state().screen).shared);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = e.type == SDL_KEYDOWN;  // a held key's repeats come as further downs
        int32_t key = virtualKey(e.key.keysym.scancode, e.key.keysym.sym);
        if (isSystemKey(key, e.key.keysym.mod))
            ev.message = down ? Message::SystemKeyDown : Message::SystemKeyUp;
        else ev.message = down ? Message::KeyDown : Message::KeyUp;
        ev.w = uint64_t(key);
        break;
    }
    }
    return ev;
}

}  // namespace

bool peek() {
    const State& s = state();
    if (s.quitPosted || s.repaintPending) return true;
    SDL_PumpEvents();
    return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

bool take(Event& event) {
    State& s = state();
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
            s.repaintPending = false;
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
    State& s = state();
    bool altF4 = message == Message::SystemKeyDown && w == uint64_t(kKeyF4);
    if ((message == Message::Close || altF4) && !s.destroyed) {
        // Closing destroys the window; its procedure hears of it first.
        s.procedure(window, Message::Destroy, 0, 0);
        s.destroyed = true;
        s.repaintPending = false;
        giveKeyboardBack();
        SDL_HideWindow(window);
    }
    return 0;
}

void setViewport(int32_t x, int32_t y, int32_t width, int32_t height) { glViewport(x, y, width, height); }

// The display program shows no mouse pointer over its window.
void hidePointer() { SDL_ShowCursor(SDL_DISABLE); }

}  // namespace window
