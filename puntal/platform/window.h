#pragma once
// The display program's window, on SDL2: the only window code the engine sees.
//
// What it gives:
//  - one window class ("CDios", the window's class name on X11) with its procedure, and one
//    window ("Ruzizo") per process; SDL's video starts with the class, and a display that
//    could show nothing (SDL's offscreen or dummy driver, not asked for by name) counts as none;
//  - full screen without a display-mode switch: a borderless window over the chosen screen
//    (the primary unless chooseScreen says otherwise) at its own resolution, the window manager
//    asked (before the window is mapped) to keep it above panels (where it keeps the window off
//    that screen all the same, the window places itself there, above all, keeping the keyboard
//    until it closes); the program's picture is scaled into it at its own aspect, centred, the
//    margins in the frame's clear colour (letterbox.h), and kept to the part a mirroring screen
//    shows too. Nothing is left to restore however the process ends;
//  - windowed: framed and resizable, the size given including the frame;
//  - one double-buffered GL context: 24 colour bits, 32 depth bits (24 where 32 cannot be
//    had), no alpha, stencil or accumulation, compatibility profile (OpenGL 1.1 calls work), or
//    no profile named where an old driver refuses one;
//  - messages in the classic window-system model: taken from a queue one at a time and handed
//    to the window procedure; SDL's events first, then a posted quit, then a repaint asked for,
//    so a repaint (one frame) comes only when nothing else waits. SIGINT and SIGTERM arrive as
//    Close; Close and Alt+F4 destroy the window under the default handling;
//  - keys as virtual-key codes (key_map.h), with Alt held or F10 as system keys;
//  - its frames painted as presentation.h says: the world's steps at a steady 60 a second by
//    the clock, a picture presented only when it changed, the frame log;
//  - no mouse pointer over the window, and the screensaver held off, when asked;
//  - no request to bypass a compositor; when the display connection is lost, the process
//    ends at once (exit status 3) without a word more to the display or anything written.
// What it does not: a second window, a mode switch, text input (keys only), the mouse.
//
// window.cpp implements the window and its queue, desktop.cpp the desktop around it on X11,
// presentation.cpp the frames; key_map, frame_pacing, letterbox and draw_scale are the rules they
// follow that need no window, each tried in process on its own.
#include <cstdint>

struct SDL_Window;

namespace window {

using Handle = SDL_Window*;
using GLContext = void*;  // an SDL_GLContext

enum class Message : uint32_t {
    Create,   // the window exists and has its pixel format; nothing drawn yet
    Destroy,  // the window is going away
    Close,    // the window system asks to close (default handling: destroy)
    Size,     // parameter l: client width in the low 16 bits, height in the high 16
    Paint,    // the repaint asked for with requestRepaint
    KeyDown,  // parameter w: virtual-key code (keyCode)
    KeyUp,
    SystemKeyDown,  // with Alt held, or F10: only the default handling sees them
    SystemKeyUp,
    Quit,   // parameter w: the code given to postQuit; never dispatched
    Other,  // anything else the window system reports
};

struct Event {
    Handle window = nullptr;
    Message message = Message::Other;
    uint64_t w = 0;
    int64_t l = 0;
};

using Procedure = int64_t (*)(Handle window, Message message, uint64_t w, int64_t l);

// The window class "CDios" with its procedure; starts SDL's video on first use.
void registerClass(Procedure procedure);

// Holds the screensaver off until the program ends, telling the desktop (which may list it)
// the program's name and why. Until asked, the screensaver is left alone.
void keepScreenOn(const char* program, const char* reason);

// The full-screen picture is width x height. The display's own mode is never changed (so
// nothing is left to restore however the process ends): the picture is scaled to fit it.
void changeDisplayMode(int32_t width, int32_t height);

// The screen the full-screen window goes on, by the number Tablero shows it under
// (common/screens.h: 1 the primary, 2 and on the others); a number that names no screen, the
// primary. On X11 the screens are RandR's monitors, read again when the screen changes, so a
// window follows its screen's new resolution; elsewhere SDL's displays.
void chooseScreen(int32_t number);

// Creates the window "Ruzizo", sends it Create, shows it and paints it once. Full screen: borderless over the
// whole chosen screen at its own resolution; each frame draws its picture (the changeDisplayMode size, else
// width x height) at the largest size of the same aspect that fits, centred, so pixels stay square; the
// margins show the frame's clear colour. Windowed: framed and resizable, width x height at (0, 0) frame
// included. Returns false, after saying why on standard error, when the window system or GL cannot give the
// window.
bool create(int32_t width, int32_t height, bool fullScreen);

// Makes the window's GL context (its pixel format was fixed when the window was made) and
// makes it current.
GLContext createGLContext(Handle window);

// The queue.
bool peek();                           // something waits (a repaint request counts)
bool take(Event& event);               // the next one; false when it is the quit message
int64_t dispatch(const Event& event);  // hands it to the window procedure
void postQuit(int32_t code);
void requestRepaint(Handle window);
int64_t defaultHandling(Handle window, Message message, uint64_t w, int64_t l);

void setViewport(int32_t x, int32_t y, int32_t width, int32_t height);

void hidePointer();

}  // namespace window
