// The window back-end on SDL2. Read top to bottom it follows a window's life: the class, the
// display mode, the pixel format and GL context, creation, the message queue, painting.
#include "puntal/platform/window.h"

#include "common/screens.h"
#include "puntal/platform/audio.h"
#include "puntal/platform/draw_scale.h"
#include "puntal/platform/frame_pacing.h"
#include "puntal/platform/key_map.h"
#include "puntal/platform/letterbox.h"
#include "puntal/platform/message_box.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace window {

namespace {

// What the layer remembers between calls: there is one window per process.
struct State {
    Procedure procedure = nullptr;
    Handle window = nullptr;
    GLContext context = nullptr;
    bool letterbox = false;                       // full screen: the picture is scaled into the display
    int32_t pictureWidth = 0, pictureHeight = 0;  // its size (0: none asked for yet)
    int32_t screen = 1;                           // the number of the screen it goes on (common/screens.h)
    Rect shared{};  // the part of that screen a mirror shows too (window pixels; 0 wide: all)
    bool repaintPending = false;
    bool quitPosted = false;
    int32_t quitCode = 0;
    bool destroyed = false;
    bool swapWaits = false;  // the buffer swap waits for the display: it paces the frames
    // The screen may not hold the last picture shown (a first frame, an exposed or resized window).
    bool mustShow = true;
    bool mayKeep = false;  // this frame may leave an unchanged picture on the screen
    FramePacer pacer;
    // Full screen, where GL has framebuffer objects: the picture drawn at a lower resolution when
    // frames are slow (draw_scale.h), into `lowRes`, then scaled to the letterbox `picture`.
    bool canScale = false;
    DrawScale scale;
    struct LowRes {
        GLuint frame = 0, colour = 0, depth = 0;
        int32_t width = 0, height = 0;
        bool bound = false;  // this frame draws into it
    } lowRes;
    Rect picture{};
    FramePacer::Clock::time_point paintBegan;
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

// When the display goes away (a logout, the X server ended) Xlib's I/O error handler would
// call exit, and SDL_Quit, run from atexit, would wait on the dead connection for ever. The
// program ends at once instead, with nothing more said to the display and nothing written: a
// lesson cut short leaves the progress as it was.
int displayLost(Display*) {
    static const char message[] = "Puntal: the connection to the display was lost\n";
    [[maybe_unused]] ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    _exit(3);
}

}  // namespace

// ---- The window class: the procedure every message goes to, and the class name the window
// system knows the window by ("CDios", its WM_CLASS on X11).

void registerClass(Instance, Procedure procedure) {
    state().procedure = procedure;
    // Read by SDL's X11 driver when it makes the window.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", "CDios", 1);
    // A still card gains nothing from bypassing a compositor, and a compositor that suspends
    // itself for the lesson (KWin) can leave the desktop undrawn after it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The screensaver is held off by keepScreenOn, under the program's own name and reason.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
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
    if (SDL_strcmp(driver ? driver : "", "x11") == 0) XSetIOErrorHandler(displayLost);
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

// The chosen screen among `screens` (as the window system lists them), and the part of it a
// mirror shows too; false when there are none.
bool chosenScreen(const std::vector<common::Screen>& screens, SDL_Rect& bounds, Rect& shared) {
    const std::vector<common::Screen> ordered = common::orderScreens(screens);
    if (ordered.empty()) return false;
    const common::Screen& on = ordered[common::screenIndex(state().screen, ordered.size())];
    bounds = {on.x, on.y, on.width, on.height};
    shared = sharedArea(on, ordered);
    return true;
}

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
SDL_Rect fullScreenPlacement(int32_t width, int32_t height) {
    SDL_Rect bounds{0, 0, width, height};
    chosenScreen(displays(), bounds, state().shared);
    return bounds;
}

// Asks the window manager, before the window is first shown, to keep it full screen (above
// panels and task bars). Without a window manager the window covers the display by its
// placement alone.
// The window's X11 connection and id; a null display where the window is not on X11.
struct X11Window {
    Display* display = nullptr;
    ::Window id = 0;
};

X11Window x11Window(Handle window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    return {info.info.x11.display, info.info.x11.window};
}

void askForFullScreen(Handle window, X11Window x) {
    if (!x.display) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // The state a window manager reads when the window is first mapped. SDL's own full-screen
    // request, made after mapping, waits up to 100 ms for a window manager to answer, which
    // the start-up cannot afford where none runs.
    Atom fullScreen = XInternAtom(x.display, "_NET_WM_STATE_FULLSCREEN", False);
    XChangeProperty(x.display, x.id, XInternAtom(x.display, "_NET_WM_STATE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&fullScreen), 1);
}

// The launcher's startup-notification id (DESKTOP_STARTUP_ID), taken from the environment so
// nothing the program starts inherits it: window managers honour the launch it names when they
// decide whether the new window may take the focus.
std::string takeStartupId() {
    const char* id = std::getenv("DESKTOP_STARTUP_ID");
    std::string taken = id ? id : "";
    unsetenv("DESKTOP_STARTUP_ID");
    return taken;
}

// The X server time of the launch, from an id of the form "..._TIME<time>"; 0 when it has none.
Time launchTime(const std::string& startupId) {
    size_t at = startupId.rfind("_TIME");
    if (at == std::string::npos) return 0;
    return Time(std::strtoul(startupId.c_str() + at + 5, nullptr, 10));
}

// A full-display window follows the display's size when it changes (a resolution changed with
// xrandr, a monitor's settings): SDL 2.26 neither updates its display bounds nor tells the window
// then, so the root window's changes are watched (they come as SDL's window-system events).
void followScreenChanges(X11Window x) {
    if (!x.display) return;
    const ::Window root = DefaultRootWindow(x.display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x.display, root, &attributes)) return;
    XSelectInput(x.display, root, attributes.your_event_mask | StructureNotifyMask);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

// RandR's monitors as they are now (the screens Qt lists too), in root coordinates.
std::vector<common::Screen> monitors(Display* display) {
    std::vector<common::Screen> r;
    int count = 0;
    XRRMonitorInfo* list = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    for (int i = 0; list && i < count; ++i) {
        const XRRMonitorInfo& m = list[i];
        char* name = m.name ? XGetAtomName(display, m.name) : nullptr;
        r.push_back({m.x, m.y, m.width, m.height, m.primary != 0, name ? name : ""});
        if (name) XFree(name);
    }
    if (list) XRRFreeMonitors(list);
    return r;
}

// The full-display window over the chosen monitor as the monitors are now (the whole root when
// RandR tells none). SDL pins such a window's smallest and largest size, so those go first.
void placeOverScreen(Handle window, Display* display) {
    SDL_Rect b;
    if (!chosenScreen(monitors(display), b, state().shared)) {
        ::Window root;
        int x, y;
        unsigned width, height, border, depth;
        if (!XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &width, &height, &border,
                          &depth))
            return;
        b = {0, 0, int(width), int(height)};
        state().shared = {};
    }
    SDL_SetWindowMinimumSize(window, 1, 1);
    SDL_SetWindowMaximumSize(window, b.w, b.h);
    SDL_SetWindowMinimumSize(window, b.w, b.h);
    SDL_SetWindowSize(window, b.w, b.h);
    SDL_SetWindowPosition(window, b.x, b.y);
}

// The root window changed size (a resolution or the screens' layout changed): the window goes
// over its screen again.
void replace(Handle window, const XEvent& event) {
    if (event.type == ConfigureNotify &&
        event.xconfigure.window == DefaultRootWindow(event.xconfigure.display))
        placeOverScreen(window, event.xconfigure.display);
}

// Before the window is mapped: the launch it belongs to.
void nameLaunch(X11Window x, const std::string& startupId) {
    if (!x.display || startupId.empty()) return;
    XChangeProperty(x.display, x.id, XInternAtom(x.display, "_NET_STARTUP_ID", False),
                    XInternAtom(x.display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(startupId.data()), int(startupId.size()));
}

// Once the window is mapped and its first frame drawn: the launch is complete, and the window
// manager is asked to give the window the focus and raise it. Managers that keep new windows
// from taking the focus while another stays on top (panels, "always on top" windows) only flag
// it otherwise, and Escape would go to the other window.
void askForFocus(X11Window x, const std::string& startupId) {
    if (!x.display) return;
    Display* display = x.display;
    ::Window window = x.id;
    ::Window root = DefaultRootWindow(display);
    if (!startupId.empty()) {
        // The startup-notification message, in 20-byte pieces to the root window.
        std::string message = "remove: ID=\"" + startupId + "\"";
        message.push_back('\0');
        Atom begin = XInternAtom(display, "_NET_STARTUP_INFO_BEGIN", False);
        Atom more = XInternAtom(display, "_NET_STARTUP_INFO", False);
        for (size_t at = 0; at < message.size(); at += 20) {
            XEvent e{};
            e.xclient.type = ClientMessage;
            e.xclient.window = window;
            e.xclient.message_type = at == 0 ? begin : more;
            e.xclient.format = 8;
            message.copy(e.xclient.data.b, 20, at);
            XSendEvent(display, root, False, PropertyChangeMask, &e);
        }
    }
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = 1;  // asked by the application itself
    e.xclient.data.l[1] = long(launchTime(startupId));
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    XFlush(display);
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
    state().swapWaits = SDL_GL_SetSwapInterval(1) == 0;
    int major = 0;
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    state().canScale = (version && std::sscanf(version, "%d", &major) == 1 && major >= 3) ||
                       SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object");
    return context;
}

// ---- Creating, showing and first painting the window, in the order the window procedure
// expects: Create (GL context and world) before anything is shown, a Size once it is shown,
// and the first frame before the message loop starts.

namespace {

Handle makeWindow(int32_t width, int32_t height, bool fullScreen) {
    SDL_Rect place{0, 0, width, height};
    if (fullScreen) place = fullScreenPlacement(width, height);
    // On a scaled Wayland output the drawable has the output's own pixels (the letterbox works in
    // drawable pixels); X11 ignores the flag.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI |
                   (fullScreen ? SDL_WINDOW_BORDERLESS : SDL_WINDOW_RESIZABLE);
    // 32 depth bits, or 24 where the display offers no such format.
    for (int depthBits : {32, 24}) {
        setPixelFormat(depthBits);
        if (Handle w = SDL_CreateWindow("Ruzizo", place.x, place.y, place.w, place.h, flags)) return w;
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
    if (fullScreen && x.display) placeOverScreen(w, x.display);
    if (fullScreen) askForFullScreen(w, x);
    show(w, showCommand);
    if (fullScreen) {
        // The frame's picture keeps its size and aspect, scaled into the display.
        s.letterbox = true;
        followScreenChanges(x);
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
    if (s.repaintPending) {
        s.procedure(w, Message::Paint, 0, 0);
        askForFocus(x, startupId);
    }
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
            state().mustShow = true;
            ev.message = Message::Size;
            ev.l = sizeParameter(ev.window);
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
            state().mustShow = true;
            requestRepaint(ev.window);
        }
        break;
    case SDL_SYSWMEVENT:
        if (e.syswm.msg && e.syswm.msg->subsystem == SDL_SYSWM_X11 && state().letterbox)
            replace(ev.window, e.syswm.msg->msg.x11.event);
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
    State& s = state();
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

// ---- One frame's painting: the context made current, the letterbox (if any) prepared, and
// after the frame the flush and the present on the pacing schedule.

namespace {

// The picture at the largest size of its aspect that fits the drawable, centred. The margins
// take the frame's own clear, i.e. the background colour: only drawing keeps to the viewport.
void prepareLetterbox(Handle window, State& s) {
    int width = 0, height = 0, windowWidth = 0, windowHeight = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // The part a mirror shows too, in drawable pixels from the lower left, within the drawable.
    Rect area{0, 0, width, height};
    if (s.shared.width > 0 && s.shared.height > 0 && windowWidth > 0 && windowHeight > 0) {
        const double sx = double(width) / windowWidth, sy = double(height) / windowHeight;
        const int32_t left = std::clamp(int32_t(std::lround(s.shared.x * sx)), 0, width);
        const int32_t top = std::clamp(int32_t(std::lround(s.shared.y * sy)), 0, height);
        const int32_t right = std::clamp(int32_t(std::lround((s.shared.x + s.shared.width) * sx)), left,
                                         width);
        const int32_t bottom = std::clamp(int32_t(std::lround((s.shared.y + s.shared.height) * sy)), top,
                                          height);
        if (right > left && bottom > top) area = {left, height - bottom, right - left, bottom - top};
    }
    s.picture = fitPicture(area.width, area.height, s.pictureWidth, s.pictureHeight);
    s.picture.x += area.x;
    s.picture.y += area.y;
    glViewport(s.picture.x, s.picture.y, s.picture.width, s.picture.height);
    s.scale.fit(s.pictureHeight, s.picture.height);
}

// A slow frame's picture goes to a framebuffer of the letterbox's shape at the scale's factor,
// both sides alike (rounded to whole pixels); false where none can be had (drawn as it is).
bool bindLowRes(State& s) {
    State::LowRes& l = s.lowRes;
    const double f = s.scale.factor();
    const auto width = std::max<int32_t>(1, int32_t(std::lround(s.picture.width * f)));
    const auto height = std::max<int32_t>(1, int32_t(std::lround(s.picture.height * f)));
    if (!l.frame) {
        glGenFramebuffers(1, &l.frame);
        glGenRenderbuffers(1, &l.colour);
        glGenRenderbuffers(1, &l.depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, l.frame);
    if (width != l.width || height != l.height) {
        glBindRenderbuffer(GL_RENDERBUFFER, l.colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, l.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, l.colour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, l.depth);
        l.width = width;
        l.height = height;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        s.canScale = false;
        return false;
    }
    glViewport(0, 0, width, height);
    return true;
}

// The low-resolution picture to the window's letterbox, with linear filtering; the margins in
// the frame's own clear colour.
void showLowRes(const State& s) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.lowRes.frame);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    const Rect& r = s.picture;
    glBlitFramebuffer(0, 0, s.lowRes.width, s.lowRes.height, r.x, r.y, r.x + r.width, r.y + r.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(r.x, r.y, r.width, r.height);
}

// With PUNTAL_FRAME_LOG=path each present is logged as "<frame> <seconds since the first
// present> <the step it shows, from 0>".
class FrameLog {
public:
    FrameLog() {
        const char* path = std::getenv("PUNTAL_FRAME_LOG");
        if (path && *path) file_ = std::fopen(path, "w");
        // Line by line, so the log is whole whenever and however the program ends.
        if (file_) std::setvbuf(file_, nullptr, _IOLBF, 0);
    }
    void presented(FramePacer::Clock::time_point at, int64_t steps) {
        if (!file_) return;
        if (frames_ == 0) first_ = at;
        std::chrono::duration<double> since = at - first_;
        std::fprintf(file_, "%lld %.6f %lld\n", static_cast<long long>(frames_++), since.count(),
                     static_cast<long long>(steps - 1));
    }

private:
    std::FILE* file_ = nullptr;
    long long frames_ = 0;
    FramePacer::Clock::time_point first_;
};

}  // namespace

int32_t beginPaint(Handle window, GLContext context) {
    State& s = state();
    s.repaintPending = false;
    SDL_GL_MakeCurrent(window, context);
    s.paintBegan = FramePacer::Clock::now();
    if (s.letterbox) prepareLetterbox(window, s);
    s.lowRes.bound = s.letterbox && s.canScale && s.scale.level() > 0 && bindLowRes(s);
    s.mayKeep = !s.mustShow;
    return s.pacer.steps(s.paintBegan, s.swapWaits);
}

bool keepsUnchangedPicture() { return state().mayKeep; }

void endPaint(Handle window, int32_t stepsRun, bool unchanged) {
    static FrameLog log;
    static FramePacer::Clock::time_point last;
    State& s = state();
    if (unchanged && s.mayKeep) {
        if (s.lowRes.bound) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glViewport(s.picture.x, s.picture.y, s.picture.width, s.picture.height);
        }
        // Nothing drawn, nothing presented: the program sleeps until a step is due again.
        std::this_thread::sleep_until(s.pacer.rest(stepsRun));
        // A sound asked for with this frame (none is, with an unchanged picture) is not kept waiting.
        audio::frameShown();
        return;
    }
    if (s.letterbox && s.canScale && s.scale.scalable()) {
        // The frame's drawing time, what the scale is chosen from: until GL has finished it.
        glFinish();
        s.scale.drawn(FramePacer::Clock::now() - s.paintBegan);
    }
    if (s.lowRes.bound) showLowRes(s);
    glFlush();
    const FramePacer::Clock::time_point drawn = FramePacer::Clock::now();
    const FramePacer::Clock::time_point deadline = s.pacer.deadline(stepsRun);
    // Where the swap waits, no deadline of our own; only a swap that returned at once (a
    // display that shows nothing, such as a hidden window) is kept to 120 frames a second.
    std::this_thread::sleep_until(s.swapWaits ? last + std::chrono::microseconds(8333) : deadline);
    audio::frameReady();
    const FramePacer::Clock::time_point swap = FramePacer::Clock::now();
    SDL_GL_SwapWindow(window);
    audio::frameShown();
    last = FramePacer::Clock::now();
    s.mustShow = false;
    if (!s.swapWaits) s.pacer.cost(drawn - s.paintBegan, last - swap);
    s.pacer.presented(last);
    log.presented(last, s.pacer.stepsRun());
}

void setViewport(int32_t x, int32_t y, int32_t width, int32_t height) { glViewport(x, y, width, height); }

// The display program shows no mouse pointer over its window.
void hidePointer() { SDL_ShowCursor(SDL_DISABLE); }

}  // namespace window
