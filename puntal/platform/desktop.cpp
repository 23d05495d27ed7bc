// The desktop around the window on X11: the window manager's hints, the launch, the monitors.
#include "puntal/platform/desktop.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#include <X11/extensions/shape.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace window {

namespace {

// When the display goes away (a logout, the X server ended) Xlib's I/O error handler would
// call exit, and SDL_Quit, run from atexit, would wait on the dead connection for ever.
[[noreturn]] void displayLost() {
    static const char message[] = "Puntal: the connection to the display was lost\n";
    [[maybe_unused]] ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    _exit(3);
}
int displayLost(Display*) { displayLost(); }

// Mesa's GLX talks to the display over XCB and, when the display goes while it makes the
// window's visual or context, reads the missing reply through a null pointer: the fault never
// reaches Xlib's handler. A connection of our own, idle, sees its end then: a fault with the
// display gone is the lost display; any other goes on to the handler that was there before.
int watchedConnection = -1;
struct sigaction faultBefore[2];
constexpr int faults[2] = {SIGSEGV, SIGBUS};

bool displayGone() {
    pollfd end{watchedConnection, POLLRDHUP, 0};
    return watchedConnection >= 0 && poll(&end, 1, 0) == 1 && (end.revents & (POLLRDHUP | POLLHUP | POLLERR));
}

void faulted(int signal) {
    if (displayGone()) displayLost();
    // Returning runs the faulting instruction again, under the handler that was there before.
    for (int i = 0; i < 2; ++i)
        if (faults[i] == signal) sigaction(signal, &faultBefore[i], nullptr);
}

}  // namespace

void endAtOnceWhenTheDisplayIsLost() {
    XSetIOErrorHandler(displayLost);
    xcb_connection_t* watch = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(watch)) {
        xcb_disconnect(watch);
        return;
    }
    // Kept open for the process's life: the descriptor stays valid for the fault handler.
    watchedConnection = xcb_get_file_descriptor(watch);
    struct sigaction action {};
    action.sa_handler = faulted;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 2; ++i) sigaction(faults[i], &action, &faultBefore[i]);
}

X11Window x11Window(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    return {info.info.x11.display, info.info.x11.window};
}

void askForFullScreen(SDL_Window* window, X11Window x) {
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

std::string takeStartupId() {
    const char* id = std::getenv("DESKTOP_STARTUP_ID");
    std::string taken = id ? id : "";
    unsetenv("DESKTOP_STARTUP_ID");
    return taken;
}

namespace {

// The X server time of the launch, from an id of the form "..._TIME<time>"; 0 when it has none.
Time launchTime(const std::string& startupId) {
    size_t at = startupId.rfind("_TIME");
    if (at == std::string::npos) return 0;
    return Time(std::strtoul(startupId.c_str() + at + 5, nullptr, 10));
}

}  // namespace

void followScreenChanges(X11Window x) {
    if (!x.display) return;
    const ::Window root = DefaultRootWindow(x.display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x.display, root, &attributes)) return;
    XSelectInput(x.display, root, attributes.your_event_mask | StructureNotifyMask);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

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

ScreenPlace placeOverScreen(SDL_Window* window, Display* display, int32_t screen) {
    Rect b, shared;
    if (!chosenScreen(monitors(display), screen, b, shared)) {
        ::Window root;
        int x, y;
        unsigned width, height, border, depth;
        if (!XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &width, &height, &border,
                          &depth))
            return {};
        b = {0, 0, int32_t(width), int32_t(height)};
        shared = {};
    }
    SDL_SetWindowMinimumSize(window, 1, 1);
    SDL_SetWindowMaximumSize(window, b.width, b.height);
    SDL_SetWindowMinimumSize(window, b.width, b.height);
    SDL_SetWindowSize(window, b.width, b.height);
    SDL_SetWindowPosition(window, b.x, b.y);
    return {b, shared};
}

bool rootChanged(const XEvent& event) {
    return event.type == ConfigureNotify &&
           event.xconfigure.window == DefaultRootWindow(event.xconfigure.display);
}

void nameLaunch(X11Window x, const std::string& startupId) {
    if (!x.display || startupId.empty()) return;
    XChangeProperty(x.display, x.id, XInternAtom(x.display, "_NET_STARTUP_ID", False),
                    XInternAtom(x.display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(startupId.data()), int(startupId.size()));
}

namespace {

// Where the window is now, in root coordinates.
Rect placed(X11Window x) {
    XWindowAttributes a;
    ::Window child;
    int left = 0, top = 0;
    if (!XGetWindowAttributes(x.display, x.id, &a) ||
        !XTranslateCoordinates(x.display, x.id, a.root, 0, 0, &left, &top, &child))
        return {};
    return {left, top, a.width, a.height};
}

// Whether the window manager still counts the window as its own (ICCCM's WM_STATE, normal or
// iconic); once it has let a withdrawn window go it says withdrawn, or removes the property.
bool managed(X11Window x) {
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    const Atom wmState = XInternAtom(x.display, "WM_STATE", False);
    if (XGetWindowProperty(x.display, x.id, wmState, 0, 1, False, wmState, &type, &format, &count, &after,
                           &data) != Success)
        return false;
    const bool r = data && format == 32 && count == 1 && *reinterpret_cast<long*>(data) != WithdrawnState;
    if (data) XFree(data);
    return r;
}

// Waits, up to `patience`, until `done` holds; whether it did.
template <class Condition>
bool waitFor(std::chrono::milliseconds patience, Condition done) {
    for (const auto until = std::chrono::steady_clock::now() + patience; !done();) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The window placed by itself that keeps the keyboard (askForFocus), until it gives it back.
X11Window keyboardKeeper;

}  // namespace

bool coverScreenItself(SDL_Window* window, X11Window x, const Rect& bounds) {
    using namespace std::chrono_literals;
    if (!x.display || bounds.width == 0) return false;
    // Window managers place a window before they map it; some move it again just after. It is
    // judged where the window manager leaves it: managed, and in one place for 150 ms (on a
    // busy machine a window manager may take longer than that to get to it at all).
    bool there = false;
    Rect last = placed(x);
    auto since = std::chrono::steady_clock::now();
    waitFor(3s, [&] {
        const Rect now = placed(x);
        if ((there = now == bounds)) return true;
        if (now != last) {
            last = now;
            since = std::chrono::steady_clock::now();
        }
        return managed(x) && std::chrono::steady_clock::now() - since >= 150ms;
    });
    if (there) return false;
    // Withdrawn (SDL waits until it is unmapped) and let go by the window manager, it is shown
    // again as a window the window manager leaves alone, over its screen.
    SDL_HideWindow(window);
    waitFor(1s, [&] { return !managed(x); });
    XSetWindowAttributes unmanaged{};
    unmanaged.override_redirect = True;
    XChangeWindowAttributes(x.display, x.id, CWOverrideRedirect, &unmanaged);
    XMoveResizeWindow(x.display, x.id, bounds.x, bounds.y, unsigned(bounds.width), unsigned(bounds.height));
    // A compositor (metacity's) draws a shadow around such a window, over the screen beside it,
    // unless the window has a shape of its own: here one that is all of it, whatever its size.
    XRectangle all{0, 0, 32767, 32767};
    XShapeCombineRectangles(x.display, x.id, ShapeBounding, 0, 0, &all, 1, ShapeSet, Unsorted);
    SDL_ShowWindow(window);  // raised, and mapped when it returns
    return true;
}

void keepKeyboard(const XEvent& event) {
    // Not when another program holds the keyboard for a moment (a window manager's key binding).
    if (!keyboardKeeper.display || event.type != FocusOut || event.xfocus.window != keyboardKeeper.id ||
        event.xfocus.mode == NotifyGrab || event.xfocus.mode == NotifyUngrab)
        return;
    ::Window focus;
    int revert;
    XGetInputFocus(keyboardKeeper.display, &focus, &revert);
    if (focus != keyboardKeeper.id)
        XSetInputFocus(keyboardKeeper.display, keyboardKeeper.id, RevertToParent, CurrentTime);
    XFlush(keyboardKeeper.display);
}

void giveKeyboardBack() { keyboardKeeper = {}; }

void askForFocus(X11Window x, const std::string& startupId, bool placedItself) {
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
    if (placedItself) {
        // No window manager gives such a window the focus, nor gives it back after a click on a
        // window of another screen took it: the window takes it itself, now and whenever it goes.
        // (Not held with a grab: a lesson that stopped answering would keep the keyboard from
        // Tablero's question that offers to end it.)
        keyboardKeeper = x;
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
        XFlush(display);
        return;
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

}  // namespace window
