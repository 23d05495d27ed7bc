// The display program shows no mouse pointer over its window.
#include "puntal/platform/window.h"

#include <SDL2/SDL.h>

namespace window {

void hidePointer() {
    SDL_ShowCursor(SDL_DISABLE);
}

}  // namespace window
