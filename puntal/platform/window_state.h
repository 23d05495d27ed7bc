#pragma once
// What the window layer remembers between calls: there is one window per process.
#include "puntal/platform/window.h"

namespace window {

struct WindowState {
    Procedure procedure = nullptr;
    Handle window = nullptr;
    GLContext context = nullptr;
    bool letterbox = false;                    // full screen: the picture is scaled into the display
    int32_t pictureWidth = 0, pictureHeight = 0;  // its size (0: none asked for yet)
    bool repaintPending = false;
    bool quitPosted = false;
    int32_t quitCode = 0;
    bool destroyed = false;
};

WindowState& state();

// The parameter of a Size message: the client width in the low 16 bits, the height above.
int64_t sizeParameter(Handle window);

}  // namespace window
