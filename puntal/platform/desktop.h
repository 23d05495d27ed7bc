#pragma once
// The desktop around the window on X11, beside SDL: what the window manager is asked before the
// window is mapped (full screen, the launch it belongs to) and after (the focus), RandR's
// monitors and the window kept over the chosen one when they change, and the lost display.
// Where the window is not on X11 (Wayland) each of these does nothing, or SDL's own.
#include "common/screens.h"
#include "puntal/platform/letterbox.h"

#include <X11/Xlib.h>
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace window {

// The window's X11 connection and id; a null display where the window is not on X11.
struct X11Window {
    Display* display = nullptr;
    ::Window id = 0;
};
X11Window x11Window(SDL_Window* window);

// When the X display (DISPLAY's) goes away the process ends at once (exit status 3), with
// nothing more said to the display and nothing written: a lesson cut short leaves the progress
// as it was. Called before the display is first opened: a loss while the window, its visual and
// its GL context are made ends the same way, also where GLX faults on the missing replies.
void endAtOnceWhenTheDisplayIsLost();

// Asks the window manager, before the window is first shown, to keep it full screen (above
// panels and task bars); without a window manager the window covers the display by its
// placement alone. Not on X11: SDL's desktop full screen.
void askForFullScreen(SDL_Window* window, X11Window x);

// The launcher's startup-notification id (DESKTOP_STARTUP_ID), taken from the environment so
// nothing the program starts inherits it: window managers honour the launch it names when they
// decide whether the new window may take the focus.
std::string takeStartupId();
// Before the window is mapped: the launch it belongs to.
void nameLaunch(X11Window x, const std::string& startupId);
// Once the window is mapped and its first frame drawn: the launch is complete, and the window
// manager is asked to give the window the focus and raise it. Managers that keep new windows
// from taking the focus while another stays on top (panels, "always on top" windows) only flag
// it otherwise, and Escape would go to the other window. A window placed by itself
// (coverScreenItself) takes the focus itself, and keeps it until giveKeyboardBack.
void askForFocus(X11Window x, const std::string& startupId, bool placedItself);

// Once the full-screen window is shown: where the window manager keeps it off `bounds` (root
// coordinates, the chosen screen) for longer than placing a window takes, the window is taken
// back from the window manager and shown over `bounds` by itself (override-redirect), above
// every other; whether it was. A window the window manager keeps where it belongs is left to it.
// (metacity keeps every window but panels 75 px inside the area the panels' struts leave free,
// and the strut of a panel at the bottom of a screen, measured from the bottom of the whole
// display, leaves nothing free of a screen below it.)
bool coverScreenItself(SDL_Window* window, X11Window x, const Rect& bounds);
// Each X event the window gets (SDL's window-system events): a window placed by itself that
// keeps the keyboard and lost the focus (a click on a window of another screen) takes it back.
void keepKeyboard(const XEvent& event);
// The focus is no longer taken back (before a message box, and when the window closes); the
// window manager gives it to the window it chooses once the window is gone.
void giveKeyboardBack();

// RandR's monitors as they are now (the screens Qt lists too), in root coordinates.
std::vector<common::Screen> monitors(Display* display);
// The full-display window over the monitor numbered `screen` (chosenScreen) as the monitors are
// now (the whole root when RandR tells none): where it goes, and the part of it a mirror shows
// too (0 wide: all). SDL pins such a window's smallest and largest size, so those go first.
struct ScreenPlace {
    Rect bounds, shared;
};
ScreenPlace placeOverScreen(SDL_Window* window, Display* display, int32_t screen);
// A full-display window follows the display's size when it changes (a resolution changed with
// xrandr, a monitor's settings): SDL 2.26 neither updates its display bounds nor tells the window
// then, so the root window's changes are watched: they come as SDL's window-system events, and
// rootChanged tells them (the window is then placed over its screen again).
void followScreenChanges(X11Window x);
bool rootChanged(const XEvent& event);

}  // namespace window
