#pragma once
// What the window layer remembers between calls: there is one window per process.
#include "puntal/platform/window.h"

namespace window {

struct WindowState {
    Procedure procedure = nullptr;
    Handle window = nullptr;
    GLContext context = nullptr;
    int32_t modeWidth = 0, modeHeight = 0;     // the display mode asked for (0: none)
    bool letterbox = false;                    // the picture is scaled into the desktop
    int32_t pictureWidth = 0, pictureHeight = 0;
    bool repaintPending = false;
    bool quitPosted = false;
    int32_t quitCode = 0;
    bool destroyed = false;
};

WindowState& state();

// The parameter of a Size message: the client width in the low 16 bits, the height above.
int64_t sizeParameter(Handle window);

}  // namespace window
