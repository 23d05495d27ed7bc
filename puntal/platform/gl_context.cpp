/*
 * Fixes the GL attributes a window will be made with, then makes that window's context current and
 * records it in the shared state. The attributes must be set before the window exists, the context
 * made after it.
 */
#include "puntal/platform/gl_context.h"

#include "puntal/platform/window.h"
#include "puntal/platform/window_state.h"

#include <SDL2/SDL.h>
#include <cstdio>

namespace window {

void setPixelFormat(int depthBits) {
    // Back to SDL's defaults first, so nothing set by an earlier call carries over.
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

GLContext createGLContext(Handle window) {
    GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        std::fprintf(stderr, "Puntal: no GL context: %s\n", SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    // Recorded only on success: a failed call leaves the state's context as it was.
    state().context = context;
    return context;
}

}  // namespace window
