// A program on the engine's frame, for the window tests. Its root makes a world with one
// listening being that draws a red square on white, and reports on standard output what the
// tests look at:
//   linea [<command line>]      once, from crear
//   gl rojo R verde G azul B alfa A profundidad D estarcido S doble 0|1
//   viewport X Y W H            at the first frame and whenever it changes
//   tecla CODE 1|0              each key message the being hears (1: down)
//   cuadros N                   at the end: the frames drawn
// Words on its command line: "cuadros=N" ends the program by itself after N frames;
// "resiste" makes puedeTerminar say false; "gris" makes the background grey. The Q key ends it (the tests'
// way out when Escape must not). PANTALLA_COMPLETA (set at build) picks the mode.
#include "puntal/frame/dios.h"
#include "puntal/frame/identidad.h"
#include "puntal/frame/universo.h"

#include <GL/gl.h>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

class Contador : public Identidad {
public:
    Contador(Universo* universo, Dios* dios, long limite)
        : Identidad(universo), dios_(dios), limite_(limite) {}

    void vivir() override {
        GLint v[4];
        glGetIntegerv(GL_VIEWPORT, v);
        if (cuadros_ == 0 || std::memcmp(v, viewport_, sizeof v) != 0) {
            std::memcpy(viewport_, v, sizeof v);
            std::printf("viewport %d %d %d %d\n", v[0], v[1], v[2], v[3]);
        }
        if (++cuadros_ == limite_) dios_->encendido = false;
    }

    // Flat red over the middle of the picture, whatever the light and the camera.
    void dibujar() override {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glColor3f(0.8f, 0.0f, 0.0f);
        glBegin(GL_QUADS);
        glVertex2f(-0.5f, -0.5f);
        glVertex2f(0.5f, -0.5f);
        glVertex2f(0.5f, 0.5f);
        glVertex2f(-0.5f, 0.5f);
        glEnd();
        glEnable(GL_LIGHTING);
    }

    void oir(Frase* frase) override {
        Identidad::oir(frase);
        std::printf("tecla %d %d\n", frase->codigo, frase->soltada ? 0 : 1);
        if (frase->codigo == 'Q' && !frase->soltada) dios_->encendido = false;
    }

    long cuadros() const { return cuadros_; }

private:
    Dios* dios_;
    long limite_;
    long cuadros_ = 0;
    GLint viewport_[4] = {};
};

class DiosDePrueba : public Dios {
public:
    DiosDePrueba() { pantallaCompleta = PANTALLA_COMPLETA; }
    ~DiosDePrueba() {
        if (contador_) std::printf("cuadros %ld\n", contador_->cuadros());
    }

    void crear() override {
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        std::string linea = lineaComandos;
        std::printf("linea [%s]\n", lineaComandos);
        long limite = -1;
        if (auto p = linea.find("cuadros="); p != std::string::npos) limite = std::stol(linea.substr(p + 8));
        resiste_ = linea.find("resiste") != std::string::npos;
        GLint r, g, b, a, d, s;
        GLboolean doble;
        glGetIntegerv(GL_RED_BITS, &r);
        glGetIntegerv(GL_GREEN_BITS, &g);
        glGetIntegerv(GL_BLUE_BITS, &b);
        glGetIntegerv(GL_ALPHA_BITS, &a);
        glGetIntegerv(GL_DEPTH_BITS, &d);
        glGetIntegerv(GL_STENCIL_BITS, &s);
        glGetBooleanv(GL_DOUBLEBUFFER, &doble);
        std::printf("gl rojo %d verde %d azul %d alfa %d profundidad %d estarcido %d doble %d\n", r, g, b, a,
                    d, s, doble ? 1 : 0);
        Universo* mundo = crearUniverso();
        const double blanco[4] = {1.0, 1.0, 1.0, 0.0}, gris[4] = {0.4, 0.4, 0.4, 0.0};
        bool enGris = linea.find("gris") != std::string::npos;
        std::memcpy(mundo->colorFondo, enGris ? gris : blanco, sizeof blanco);
        contador_ = new Contador(mundo, this, limite);
        contador_->escuchar();
        window::hidePointer();
    }

    bool puedeTerminar() override { return !resiste_; }

private:
    Contador* contador_ = nullptr;  // belongs to the world
    bool resiste_ = false;
};

DiosDePrueba dios;

}  // namespace
