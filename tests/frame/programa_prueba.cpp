// A program on the engine's frame, for the window tests. Its root draws a red square on white
// and reports on standard output what the tests look at:
//   linea [<command line>]      once, from crear
//   gl rojo R verde G azul B alfa A profundidad D estarcido S doble 0|1
//   viewport X Y W H            at the first frame and whenever it changes
//   tecla CODE 1|0              each key that reaches the world
//   cuadros N                   at the end: the frames drawn
// Words on its command line: "cuadros=N" ends the program by itself after N frames;
// "resiste" makes puedeTerminar say false. PANTALLA_COMPLETA (set at build) picks the mode.
#include "puntal/frame/dios.h"
#include "universo_provisional.h"

#include <GL/gl.h>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

class MundoDePrueba : public Universo {
public:
    explicit MundoDePrueba(Dios* dios, long limite) : dios_(dios), limite_(limite) {}

    void avanzar() override {
        GLint v[4];
        glGetIntegerv(GL_VIEWPORT, v);
        if (cuadros_ == 0 || std::memcmp(v, viewport_, sizeof v) != 0) {
            std::memcpy(viewport_, v, sizeof v);
            std::printf("viewport %d %d %d %d\n", v[0], v[1], v[2], v[3]);
        }
        glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor3f(0.8f, 0.0f, 0.0f);
        glBegin(GL_QUADS);
        glVertex2f(-0.5f, -0.5f);
        glVertex2f(0.5f, -0.5f);
        glVertex2f(0.5f, 0.5f);
        glVertex2f(-0.5f, 0.5f);
        glEnd();
        if (++cuadros_ == limite_) dios_->encendido = false;
    }

    void tecla(int32_t codigo, bool pulsada) override {
        std::printf("tecla %d %d\n", codigo, pulsada ? 1 : 0);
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
        if (mundo_) std::printf("cuadros %ld\n", mundo_->cuadros());
    }

    void crear() override {
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        std::string linea = lineaComandos;
        std::printf("linea [%s]\n", lineaComandos);
        long limite = -1;
        if (auto p = linea.find("cuadros="); p != std::string::npos)
            limite = std::stol(linea.substr(p + 8));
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
        std::printf("gl rojo %d verde %d azul %d alfa %d profundidad %d estarcido %d doble %d\n",
                    r, g, b, a, d, s, doble ? 1 : 0);
        mundo_ = new MundoDePrueba(this, limite);
        universo = mundo_;
        window::hidePointer();
    }

    bool puedeTerminar() override { return !resiste_; }

private:
    MundoDePrueba* mundo_ = nullptr;
    bool resiste_ = false;
};

DiosDePrueba dios;

}  // namespace
