// The least a program on SDL and GL does before its first frame is on the screen: start SDL's
// video, open a borderless window at the display's bounds (as the display program's full screen
// is) with a double-buffered GL context, clear it and present it.
// The floor for the display program's start: writes "0 0" to the file named by
// PUNTAL_FRAME_LOG right after the present, as the display program logs its frames, and ends.
// With --bola it also draws one ball before the present, lit as the display program lights its
// balls: what the GL driver takes for a first drawing, which a cleared frame never asks of it.
#include <GL/gl.h>
#include <GL/glu.h>
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void dibujarBola() {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    const GLfloat especular[4] = {0.1f, 0.1f, 0.1f, 0.1f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, especular);
    glMaterialf(GL_FRONT, GL_SHININESS, 50.0f);
    const GLfloat posicion[4] = {1.0f, 1.0f, -3.0f, 0.0f};
    glLightfv(GL_LIGHT0, GL_POSITION, posicion);
    glMatrixMode(GL_PROJECTION);
    glOrtho(-10.0, 10.0, -10.0, 10.0, -10.0, 10.0);
    glMatrixMode(GL_MODELVIEW);
    glColor3f(1.0f, 0.0f, 0.0f);
    GLUquadric* cuadrica = gluNewQuadric();
    gluSphere(cuadrica, 1.0, 25, 25);
    gluDeleteQuadric(cuadrica);
}

}  // namespace

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Rect bounds{0, 0, 1024, 768};
    SDL_GetDisplayBounds(0, &bounds);
    SDL_Window* window = SDL_CreateWindow("floor", bounds.x, bounds.y, bounds.w, bounds.h,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (argc > 1 && std::strcmp(argv[1], "--bola") == 0) dibujarBola();
    SDL_GL_SwapWindow(window);
    if (const char* path = std::getenv("PUNTAL_FRAME_LOG")) {
        if (std::FILE* log = std::fopen(path, "w")) {
            std::fputs("0 0.000000\n", log);
            std::fclose(log);
        }
    }
    SDL_Quit();
    return 0;
}
