/*
 * Builds the display program's world inside the benchmark process, on one root object and one
 * window that last as long as the process. The constructor makes a fresh GL context, writes the
 * settings, enters their directory and only then has the root create its world; a failure on the
 * way leaves its reason in error_. As the root is shared, one MundoPrograma must be gone before
 * the next is made.
 */
#include "bench/mundo_programa.h"

#include "puntal/frame/universo.h"
#include "puntal/lessons/guion.h"
#include "puntal/lessons/puntal.h"
#include "puntal/world/materia.h"

#include <GL/gl.h>
#include <SDL2/SDL.h>

#include <cstdlib>

namespace {

// The program's one root, as in the program.
Puntal& raiz() {
    static Puntal puntal;
    return puntal;
}

SDL_Window* ventana() {
    // The initializer runs once, so a failed start is kept too: later calls return the same null.
    static SDL_Window* shared = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // Cards play their number; no device is needed to measure them.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return static_cast<SDL_Window*>(nullptr);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        return SDL_CreateWindow("bench", 0, 0, 1024, 768, SDL_WINDOW_OPENGL);
    }();
    return shared;
}

}  // namespace

MundoPrograma::MundoPrograma(const std::string& ajustes) {
    SDL_Window* w = ventana();
    if (!w) {
        error_ = std::string("no offscreen window: ") + SDL_GetError();
        return;
    }
    context_ = SDL_GL_CreateContext(w);
    if (!context_ || SDL_GL_MakeCurrent(w, context_) != 0) {
        error_ = std::string("no GL context: ") + SDL_GetError();
        return;
    }
    glViewport(0, 0, 1024, 768);
    testsupport::writeFile(dir_ / "Tablero.ini", ajustes);
    cwd_ = std::make_unique<testsupport::ScopedCwd>(dir_.path());
    // The root outlives each world, so what an earlier one left in it is reset before crear.
    raiz().universo = nullptr;
    raiz().encendido = true;
    raiz().crear();
    if (!guion()) error_ = "the program made no lesson script";
}

MundoPrograma::~MundoPrograma() {
    // The world goes while its GL context is still current and its directory is still the working
    // one.
    delete raiz().universo;
    raiz().universo = nullptr;
    cwd_.reset();
    if (context_) {
        SDL_GL_MakeCurrent(ventana(), nullptr);
        SDL_GL_DeleteContext(context_);
    }
}

Universo* MundoPrograma::universo() const { return raiz().universo; }

Guion* MundoPrograma::guion() const {
    Universo* u = universo();
    if (!u) return nullptr;
    for (uint32_t i = 0; i < u->materias.cuenta; ++i)
        if (auto* g = dynamic_cast<Guion*>(u->materias.elementos[i])) return g;
    return nullptr;
}

std::string MundoPrograma::renderer() const {
    // glGetString gives null on failure, and a std::string must not be built from null.
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return r ? r : "";
}
