#include "puntal/platform/message_box.h"

#include "puntal/platform/desktop.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <SDL2/SDL.h>
#include <X11/Xlib.h>

namespace messagebox {

namespace {

window::Handle owner = nullptr;

Capture& capture() {
    static Capture instance;
    return instance;
}

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// An X display named but not reachable shows no box; SDL would then fall back on a helper
// program (zenity, where installed), which fails the same way and says so in its own words, while
// SDL reports the box as shown: the message would be lost.
bool xDisplayReachable() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XCloseDisplay(display);
    return true;
}

// Only a display can show a box; with none, or when told not to, nothing may wait for a click.
bool boxWanted() {
    if (set("PUNTAL_NO_MESSAGE_BOX")) return false;
    if (set("DISPLAY")) return xDisplayReachable() || set("WAYLAND_DISPLAY");
    return set("WAYLAND_DISPLAY");
}

void toStandardError(const char* caption, const char* text) {
    size_t length = std::strlen(text);
    bool endsLine = length > 0 && text[length - 1] == '\n';
    std::fprintf(stderr, "%s: %s%s", caption, text, endsLine ? "" : "\n");
    std::fflush(stderr);
}

}  // namespace

void showMessage(const char* caption, const char* text) {
    if (capture()) {
        capture()(caption, text);
        return;
    }
    // A box needs the keyboard to be answered.
    window::giveKeyboardBack();
    window::Handle parent = owner ? owner : SDL_GetKeyboardFocus();
    if (!boxWanted() || SDL_ShowSimpleMessageBox(0, caption, text, parent) != 0)
        toStandardError(caption, text);
}

void setMessageOwner(window::Handle window) { owner = window; }

void setMessageCapture(Capture newCapture) { capture() = std::move(newCapture); }

}  // namespace messagebox
