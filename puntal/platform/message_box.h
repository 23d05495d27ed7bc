#pragma once
// Messages for the person in front of the program: a modal box over the program's window when
// a display can show one, standard error otherwise. A program without a person (no display, or
// PUNTAL_NO_MESSAGE_BOX set in the environment) never blocks on a message.
#include "puntal/platform/window.h"

#include <functional>

namespace messagebox {

using Capture = std::function<void(const char* caption, const char* text)>;

// Shows `text` under `caption` and returns once it has been acknowledged (or written out).
void showMessage(const char* caption, const char* text);

// The window that owns the boxes from now on; null for none (then the window with the
// keyboard focus, if any, owns them).
void setMessageOwner(window::Handle owner);

// While set, every message goes to `capture` alone (tests); an empty function restores the
// normal behaviour.
void setMessageCapture(Capture capture);

}  // namespace messagebox
