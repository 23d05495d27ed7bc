// The picture of a whole lesson, frame by frame, drawn the fast way (each sphere from its mesh
// in a buffer) and the plain way (a GLU quadric per sphere): the same pixels; and a frame known
// to repeat the one before (so the window leaves it on the screen undrawn) does repeat it.
#include "puntal/frame/big_bang.h"
#include "puntal/frame/observador.h"
#include "puntal/frame/universo.h"
#include "puntal/lessons/azar.h"
#include "puntal/lessons/puntal.h"
#include "puntal/world/apariencia.h"
#include "puntal/world/aprimitiva.h"
#include "puntal/world/capacidades_gl.h"
#include "puntal/world/luz.h"
#include "puntal/world/textura.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

Puntal puntal;

class CuadroIgual : public testsupport::GlTest {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        GlTest::SetUp();
        rapido = capacidadesGL();
    }
    void TearDown() override {
        capacidadesGL() = rapido;
        delete puntal.universo;
        puntal.universo = nullptr;
        GlTest::TearDown();
    }
    CapacidadesGL rapido;
};

// The frame drawn the fast way, then the same frame drawn again the plain way.
struct DosManeras {
    std::vector<uint8_t> rapida, sencilla;
    bool repetido = false;  // the fast way's frame was known to repeat the one before
};
DosManeras cuadro(Universo* mundo, const CapacidadesGL& rapido) {
    DosManeras d;
    capacidadesGL() = rapido;
    mundo->avanzar();
    d.repetido = mundo->cuadroRepetido();
    d.rapida = testsupport::pixels();
    capacidadesGL() = CapacidadesGL{};
    mundo->Percepcion::avanzar();
    d.sencilla = testsupport::pixels();
    capacidadesGL() = rapido;
    return d;
}

TEST_F(CuadroIgual, AWholeLessonComesOutTheSamePixelForPixel) {
    ASSERT_TRUE(rapido.mallas) << "this GL lacks what the fast way uses";
    testsupport::TempDir dir;
    // Cards of 1, 40, 40 and 100 balls for 0.3 s each (two alike but for where their balls
    // lie), then the closing picture, unlit.
    testsupport::writeFile(dir / "Tablero.ini",
                           "[General]\nTiempoBit=3\n[Lecciones]\nLeccion1=1,40,40,100\n");
    testsupport::ScopedCwd enDir(dir.path());
    puntal.encendido = true;
    puntal.crear();
    ASSERT_NE(puntal.universo, nullptr);
    lecciones::sembrarAzar(20261216);

    int cuadros = 0, iguales = 0;
    size_t distintos = 0;
    std::vector<uint8_t> anterior;
    while (puntal.encendido && cuadros < 200) {
        // Only the drawing is done again the plain way, so the lesson does not move on twice.
        const DosManeras d = cuadro(puntal.universo, rapido);
        // A frame known to repeat the one before (left on the screen undrawn) does.
        if (d.repetido) {
            ++iguales;
            EXPECT_EQ(d.rapida, anterior) << "frame " << cuadros << " is not the one before";
        }
        anterior = d.rapida;
        ASSERT_EQ(d.rapida.size(), d.sencilla.size());
        size_t enEste = 0;
        for (size_t i = 0; i < d.rapida.size(); i += 3)
            enEste += d.rapida[i] != d.sencilla[i] || d.rapida[i + 1] != d.sencilla[i + 1] ||
                      d.rapida[i + 2] != d.sencilla[i + 2];
        EXPECT_EQ(enEste, 0u) << "frame " << cuadros;
        distintos += enEste;
        ++cuadros;
    }
    EXPECT_FALSE(puntal.encendido) << "the lesson did not end";
    // Four cards and the closing picture of 18 frames each, plus the frames that end them.
    EXPECT_GE(cuadros, 5 * 18);
    EXPECT_EQ(distintos, 0u);
    // Every card, the closing picture too, repeats its first frame to its end.
    EXPECT_GE(iguales, 5 * 16);
}

// A being that draws by itself what the world cannot see: a bar that grows every frame.
class Creciente : public Identidad {
public:
    using Identidad::Identidad;
    void vivir() override { ++largo; }
    void dibujar() override {
        glColor3f(0.0f, 0.0f, 0.0f);
        glRectd(-15.0, -14.0, -15.0 + largo, -13.0);
    }
    int largo = 0;
};

// A being that draws as any other, and then something more that the world cannot see.
class Reforzada : public Creciente {
public:
    using Creciente::Creciente;
    void dibujar() override {
        Identidad::dibujar();
        Creciente::dibujar();
    }
};

struct Cambio {
    const char* nombre;
    std::function<void(Universo*, Observador*, Identidad* bola, Identidad* cuadrado)> hacer;
    friend void PrintTo(const Cambio& c, std::ostream* os) { *os << c.nombre; }
};

class CambioDeEntrada : public CuadroIgual, public testing::WithParamInterface<Cambio> {};

TEST_P(CambioDeEntrada, TheNextFrameShowsIt) {
    Universo* mundo = crearUniverso();
    BigBang origen(mundo);
    const double blanco[4] = {1.0, 1.0, 1.0, 0.0}, rojo[4] = {0.8, 0.0, 0.0, 0.0};
    origen.ponerColorFondo(blanco);
    Observador* camara = new Observador(&origen);
    camara->ponerProyeccion(40, 30);
    camara->posicion = camara->posicion + Vector(20.0, 15.0, 0.0);
    origen.ponerColor(rojo);
    auto* bola = new Identidad(&origen, Vector(-5.0, 2.0, 0.0));
    bola->ponerDibujo(new APEsfera);
    auto* cuadrado = new Identidad(&origen, Vector(6.0, -3.0, 0.0));
    cuadrado->ponerDibujo(new APCuadrado);
    cuadrado->escala = Vector(4.0, 4.0, 4.0);
    // Drawn, then known to repeat.
    for (int i = 0; i < 2; ++i) cuadro(mundo, rapido);
    const DosManeras quieto = cuadro(mundo, rapido);
    EXPECT_TRUE(quieto.repetido);
    EXPECT_EQ(quieto.rapida, quieto.sencilla);

    GetParam().hacer(mundo, camara, bola, cuadrado);
    const DosManeras cambiado = cuadro(mundo, rapido);
    EXPECT_NE(cambiado.sencilla, quieto.sencilla) << "the change does not show at all";
    EXPECT_EQ(cambiado.rapida, cambiado.sencilla) << "the fast way showed the picture before it";
    EXPECT_FALSE(cambiado.repetido) << "the changed frame would be left undrawn";
    // And in the frames after it.
    for (int i = 0; i < 3; ++i) {
        const DosManeras despues = cuadro(mundo, rapido);
        EXPECT_EQ(despues.rapida, despues.sencilla) << "frame " << i << " after the change";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entradas, CambioDeEntrada,
    testing::Values(
        Cambio{"posicion", [](Universo*, Observador*, Identidad* b, Identidad*) { b->posicion.x += 0.5; }},
        Cambio{"color", [](Universo*, Observador*, Identidad* b, Identidad*) { b->color[1] = 0.6; }},
        Cambio{"escala", [](Universo*, Observador*, Identidad* b, Identidad*) { b->escala.x = 2.0; }},
        Cambio{"rotacion", [](Universo*, Observador*, Identidad*, Identidad* c) { c->rotacion.z = 30.0; }},
        Cambio{"forma",
               [](Universo*, Observador*, Identidad* b, Identidad*) { b->ponerDibujo(new APCuadrado); }},
        Cambio{"textura", [](Universo*, Observador*, Identidad*, Identidad* c) { c->textura = new Textura; }},
        Cambio{"fondo", [](Universo* m, Observador*, Identidad*, Identidad*) { m->colorFondo[2] = 0.5; }},
        Cambio{"luz",
               [](Universo* m, Observador*, Identidad*, Identidad*) {
                   delete m->luz;
                   m->luz = nullptr;
               }},
        Cambio{"camara", [](Universo*, Observador* o, Identidad*, Identidad*) { o->posicion.x += 1.0; }},
        Cambio{"proyeccion",
               [](Universo*, Observador* o, Identidad*, Identidad*) { o->ponerProyeccion(30, 30); }},
        Cambio{"vista", [](Universo*, Observador*, Identidad*, Identidad*) { glViewport(0, 0, 800, 600); }},
        // Letterboxed: the picture with margins, its corner away from the buffer's.
        Cambio{"vistaConMargen",
               [](Universo*, Observador*, Identidad*, Identidad*) { glViewport(112, 84, 800, 600); }},
        Cambio{"sombreado", [](Universo*, Observador*, Identidad*, Identidad*) { glShadeModel(GL_FLAT); }},
        Cambio{"nuevo", [](Universo*, Observador*, Identidad* b,
                           Identidad*) { new Identidad(b, Vector(3.0, 3.0, 0.0)); }},
        Cambio{"quitado", [](Universo*, Observador*, Identidad* b, Identidad*) { delete b; }},
        Cambio{"dibujoPropio", [](Universo*, Observador*, Identidad* b,
                                  Identidad*) { new Creciente(b, Vector(0.0, 0.0, 0.0)); }},
        Cambio{"dibujoSobreElDeApariencia", [](Universo*, Observador*, Identidad* b,
                                               Identidad*) { new Reforzada(b, Vector(0.0, 0.0, 0.0)); }}),
    [](const testing::TestParamInfo<Cambio>& info) { return std::string(info.param.nombre); });

}  // namespace
