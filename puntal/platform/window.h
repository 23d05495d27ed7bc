#pragma once
// The display program's window on SDL2: one window class, one window, an optional full-screen
// display mode, one double-buffered GL context, and the message, paint and key primitives the
// main loop and the window procedure are built from. Messages follow the classic window-system
// model: events are taken from a queue one at a time and handed to a window procedure; a
// repaint is asked for and arrives as a message of its own once nothing else waits.
#include <cstdint>

struct SDL_Window;

namespace window {

using Handle = SDL_Window*;
using GLContext = void*;   // an SDL_GLContext
using Instance = void*;    // no module handle exists on this platform: always null

enum class Message : uint32_t {
    Create,          // the window exists and has its pixel format; nothing drawn yet
    Destroy,         // the window is going away
    Close,           // the window system asks to close (default handling: destroy)
    Size,            // parameter l: client width in the low 16 bits, height in the high 16
    Paint,           // the repaint asked for with requestRepaint
    KeyDown,         // parameter w: virtual-key code (keyCode)
    KeyUp,
    SystemKeyDown,   // with Alt held, or F10: only the default handling sees them
    SystemKeyUp,
    LeftButtonDown,
    LeftButtonUp,
    RightButtonDown,
    RightButtonUp,
    Quit,            // parameter w: the code given to postQuit; never dispatched
    Other,           // anything else the window system reports
};

struct Event {
    Handle window = nullptr;
    Message message = Message::Other;
    uint64_t w = 0;
    int64_t l = 0;
};

using Procedure = int64_t (*)(Handle window, Message message, uint64_t w, int64_t l);

// Show commands for create.
inline constexpr int32_t kShowHidden = 0;
inline constexpr int32_t kShowNormal = 1;
inline constexpr int32_t kShowMinimized = 2;
inline constexpr int32_t kShowMaximized = 3;

// The window class "CDios" with its procedure; starts SDL's video on first use.
void registerClass(Instance instance, Procedure procedure);

// The full-screen picture is width x height. The display's own mode is never changed (so
// nothing is left to restore however the process ends): the picture is scaled to fit it.
void changeDisplayMode(int32_t width, int32_t height);

// Creates the window "Ruzizo", sends it Create, shows it with `showCommand` and paints it
// once. Full screen: borderless over the whole display at the display's own resolution; each
// frame draws its picture (the changeDisplayMode size, else width x height) at the largest size
// of the same aspect that fits, centred, so pixels stay square; the margins show the frame's
// clear colour. Windowed: framed and resizable, width x height at (0, 0) frame included.
// Returns false, after saying why on standard error, when the window system or GL cannot give
// the window.
bool create(Instance instance, int32_t width, int32_t height, bool fullScreen, int32_t showCommand);

// Makes the window's GL context (its pixel format was fixed when the window was made) and
// makes it current.
GLContext createGLContext(Handle window);

// The queue.
bool peek();                          // something waits (a repaint request counts)
bool take(Event& event);              // the next one; false when it is the quit message
int64_t dispatch(const Event& event); // hands it to the window procedure
void postQuit(int32_t code);
void requestRepaint(Handle window);
int64_t defaultHandling(Handle window, Message message, uint64_t w, int64_t l);

// One frame's painting: make the context current before drawing; after it, flush and
// present the back buffer at the next tick of a steady 60 frames a second.
void beginPaint(Handle window, GLContext context);
void endPaint(Handle window);

void setViewport(int32_t x, int32_t y, int32_t width, int32_t height);

// The unshifted character of a virtual key (letters upper-case), 0 when it has none.
int32_t keyToChar(int32_t virtualKey);

void hidePointer();

}  // namespace window
