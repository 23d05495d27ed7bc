// One frame of a world: behaviour, removal and motion, then drawing through the camera.
#include "puntal/frame/big_bang.h"
#include "puntal/frame/observador.h"
#include "puntal/frame/universo.h"
#include "puntal/objects/clase_dinamica.h"
#include "puntal/world/aprimitiva.h"
#include "puntal/world/luz.h"
#include "tests/frame/raiz_prueba.h"
#include "tests/support/gl_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::kWhite;
using testsupport::pixel;
using testsupport::Rgb;

// A being whose behaviour the test gives.
class SerPrueba : public Identidad {
public:
    SerPrueba(Universo* u, std::function<void(SerPrueba&)> conducta)
        : Identidad(u), conducta_(std::move(conducta)) {}
    void vivir() override {
        // Counted before the behaviour runs, and also when there is none, so a being made with
        // nullptr still shows how often it lived.
        ++vidas;
        if (conducta_) conducta_(*this);
    }
    int vidas = 0;

private:
    std::function<void(SerPrueba&)> conducta_;
};

// Limits instead of an exact colour, because lighting changes the shade across the ball. White
// fails on green and blue.
bool esRojo(Rgb c) { return c.r > 100 && c.g < 60 && c.b < 60; }

class Ciclo : public testsupport::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // Taken before the world exists, so TearDown can demand that destroying the world frees
        // all the counted objects a test made in it. Tests therefore leave their beings to the
        // world.
        vivosAntes = objetosVivos;
        mundo = crearUniverso();
    }
    void TearDown() override {
        // The world goes first, while the GL fixture is still up: releasing its light changes GL
        // state, and both counters are read only afterwards.
        delete mundo;
        EXPECT_EQ(objetosVivos, vivosAntes);
        EXPECT_EQ(usuariosLuz, 0);
        GlTest::TearDown();
    }

    // The camera of the display program: 40 x 30 units centred on the origin, white world.
    Observador* camaraDelPrograma() {
        BigBang origen(mundo);
        const double blanco[4] = {1.0, 1.0, 1.0, 0.0};
        origen.ponerColorFondo(blanco);
        Observador* camara = new Observador(&origen);
        camara->ponerProyeccion(40, 30);
        // The position is added to world points. The projection covers 0 to 40 by 0 to 30, so the
        // shift by (20, 15) puts the world's origin in the middle of the view.
        camara->posicion = camara->posicion + Vector(20.0, 15.0, 0.0);
        return camara;
    }

    // Place and colour come from the BigBang, which ends with this function, while the ball stays
    // in the world. A frame may free it, so the pointer is not to be used once the being has been
    // removed.
    Identidad* bola(Vector donde, const double* color) {
        BigBang origen(mundo);
        origen.posicion = donde;
        origen.ponerColor(color);
        Identidad* b = new Identidad(&origen, Vector(0.0, 0.0, 0.0));
        b->ponerDibujo(new APEsfera);
        return b;
    }

    // Window coordinates of a world point under the camera of the program.
    static std::pair<int, int> enPantalla(double x, double y) {
        // Both axes have 25.6 pixels a unit, so x = 10 falls on column 768. The cast drops the
        // fraction: x = 0.3 gives 519.68 and so column 519.
        return {static_cast<int>(512 + x * 1024.0 / 40.0), static_cast<int>(384 + y * 768.0 / 30.0)};
    }

    RaizPrueba raiz;
    Universo* mundo = nullptr;
    int32_t vivosAntes = 0;
    const double rojo[4] = {0.8, 0.0, 0.0, 0.0};
    const double azul[4] = {0.0, 0.0, 0.8, 0.0};
};

TEST_F(Ciclo, AnEmptyWorldOnlyClearsToTheBackgroundColour) {
    EXPECT_EQ(raiz.universo, mundo);
    EXPECT_EQ(usuariosLuz, 1);
    EXPECT_EQ(glIsEnabled(GL_LIGHTING), GL_TRUE);
    const double fondo[4] = {0.0, 1.0, 0.0, 0.0};
    // The background is set through a BigBang on a world that already exists, and it counts from
    // the next frame.
    BigBang origen(mundo);
    origen.ponerColorFondo(fondo);
    mundo->avanzar();
    EXPECT_EQ(pixel(0, 0), (Rgb{0, 255, 0}));
    EXPECT_EQ(pixel(1023, 767), (Rgb{0, 255, 0}));
    EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_TRUE);
    EXPECT_EQ(testsupport::glInteger(GL_DEPTH_FUNC), GL_LEQUAL);
    EXPECT_EQ(testsupport::glInteger(GL_PERSPECTIVE_CORRECTION_HINT), GL_NICEST);
    EXPECT_EQ(testsupport::glInteger(GL_MATRIX_MODE), GL_MODELVIEW);
}

TEST_F(Ciclo, TheCameraCentresTheOriginAndTakesTheCornersToTheCorners) {
    Observador* camara = camaraDelPrograma();
    EXPECT_EQ(mundo->observador, camara);
    bola(Vector(0.0, 0.0, 0.0), rojo);
    mundo->avanzar();

    EXPECT_TRUE(esRojo(pixel(512, 384))) << pixel(512, 384);
    EXPECT_EQ(pixel(512 + 30, 384), kWhite);  // radius 1 = 25.6 pixels
    EXPECT_EQ(pixel(512, 384 - 25 - 5), kWhite);
    // The camera itself is never drawn as an object.
    EXPECT_EQ(pixel(0, 0), kWhite);

    // The loaded projection maps (-20, -15, 0) and (20, 15, 0) to the corners of the view.
    std::vector<GLfloat> p = testsupport::glFloats(GL_PROJECTION_MATRIX, 16);
    // OpenGL stores matrices by columns, so row fila is found at steps of 4. No division by w is
    // needed, since the projection is orthographic.
    auto ndc = [&](double x, double y, double z, int fila) {
        return p[fila] * x + p[4 + fila] * y + p[8 + fila] * z + p[12 + fila];
    };
    EXPECT_NEAR(ndc(-20, -15, 0, 0), -1.0, 1e-6);
    EXPECT_NEAR(ndc(-20, -15, 0, 1), -1.0, 1e-6);
    EXPECT_NEAR(ndc(20, 15, 0, 0), 1.0, 1e-6);
    EXPECT_NEAR(ndc(20, 15, 0, 1), 1.0, 1e-6);
    // Depth runs from 0 to 1000 away from the viewer, so z = -500 lies halfway and gives 0.
    EXPECT_NEAR(ndc(0, 0, -500, 2), 0.0, 1e-6);
}

TEST_F(Ciclo, FortyByThirtyProjection) {
    Observador* camara = camaraDelPrograma();
    // Listed by columns: 2 / 40, 2 / 30 and -2 / 1000 on the diagonal, then the shift by -1. The
    // camera's position is not in here; it shows only in the matrix loaded into GL.
    const double esperado[16] = {0.05, 0, 0, 0, 0, 2.0 / 30, 0, 0, 0, 0, -0.002, 0, -1.0, -1.0, -1.0, 1.0};
    for (int i = 0; i < 16; ++i) EXPECT_DOUBLE_EQ(camara->proyeccion.m[i], esperado[i]) << i;
    EXPECT_EQ(camara->lejos, 1000.0);
    EXPECT_EQ(camara->cerca, 0.0);
    // The depth range is clamped to [0, 0]: every fragment lands at depth 0.
    std::vector<GLfloat> rango = testsupport::glFloats(GL_DEPTH_RANGE, 2);
    EXPECT_EQ(rango[0], 0.0f);
    EXPECT_EQ(rango[1], 0.0f);
}

// With every fragment at depth 0 and the test GL_LEQUAL, a later fragment passes against an
// earlier one. The order of creation therefore decides what is on top, not z.
TEST_F(Ciclo, WhatIsDrawnLaterCoversWhatCameBeforeEvenFromBehind) {
    camaraDelPrograma();
    bola(Vector(0.0, 0.0, 0.0), rojo);
    bola(Vector(0.5, 0.0, -50.0), azul);  // further away, drawn later
    mundo->avanzar();
    // x = 0.3 lies inside both balls: red spans -1 to 1 and blue -0.5 to 1.5, with no shrinking by
    // distance.
    Rgb c = pixel(enPantalla(0.3, 0.0).first, 384);
    EXPECT_GT(c.b, c.r) << c;
}

TEST_F(Ciclo, ABeingMarkedDeadInItsBehaviourIsNotDrawnInThatFrame) {
    camaraDelPrograma();
    Identidad* victima = bola(Vector(0.0, 0.0, 0.0), rojo);
    // This being comes after its victim in the world, so the mark is set when the victim's turn
    // has passed. Removal must therefore follow the behaviours and precede the drawing.
    new SerPrueba(mundo, [victima](SerPrueba&) { victima->muerta = true; });
    const uint32_t antes = mundo->materias.cuenta;
    mundo->avanzar();
    EXPECT_EQ(mundo->materias.cuenta, antes - 1);
    EXPECT_EQ(pixel(512, 384), kWhite);
}

TEST_F(Ciclo, ABeingMadeDuringBehaviourLivesAndIsDrawnInThatFrame) {
    camaraDelPrograma();
    SerPrueba* hecho = nullptr;
    const double* color = rojo;
    new SerPrueba(mundo, [&](SerPrueba& yo) {
        // Makes one child however often the behaviour runs. The lambda holds locals by reference,
        // so it may run only while this test's body does; TearDown destroys the world without
        // another frame.
        if (hecho) return;
        hecho = new SerPrueba(mundo, nullptr);
        hecho->ponerColor(color);
        hecho->ponerDibujo(new APEsfera);
        hecho->velocidad = Vector(10.0, 0.0, 0.0);  // moved by this frame's step before drawing
        (void)yo;
    });
    mundo->avanzar();
    ASSERT_NE(hecho, nullptr);
    // The newcomer had its turn in the frame that made it, so the pass over the beings must reach
    // those added on the way.
    EXPECT_EQ(hecho->vidas, 1);
    // The whole velocity is added once a frame: the ball has left the centre and is drawn at x =
    // 10.
    EXPECT_EQ(pixel(512, 384), kWhite);
    EXPECT_TRUE(esRojo(pixel(enPantalla(10.0, 0.0).first, 384))) << pixel(enPantalla(10.0, 0.0).first, 384);
}

TEST_F(Ciclo, KeysMakeAFraseOnlyWhenSomeoneListens) {
    SerPrueba* a = new SerPrueba(mundo, nullptr);
    SerPrueba* b = new SerPrueba(mundo, nullptr);
    const int32_t vivos = objetosVivos;
    mundo->tecla('A', true);
    // With no listener the key leaves no object behind.
    EXPECT_EQ(objetosVivos, vivos);

    a->escuchar();
    b->escuchar();  // the later listener takes the place of the earlier
    EXPECT_EQ(mundo->oyente, b);
    mundo->tecla('A', true);
    mundo->tecla('A', false);
    EXPECT_EQ(a->frases.cuenta, 0u);
    ASSERT_EQ(b->frases.cuenta, 2u);
    EXPECT_EQ(objetosVivos, vivos + 2);
    EXPECT_EQ(b->frases.elemento(0)->codigo, 'A');
    EXPECT_FALSE(b->frases.elemento(0)->soltada);
    EXPECT_TRUE(b->frases.elemento(1)->soltada);
    // The inbox holds the only reference, so the message goes when the inbox lets go of it.
    EXPECT_EQ(b->frases.elemento(1)->referencias, 1);

    // A listener that goes takes its messages with it, and no key reaches it afterwards.
    b->muerta = true;
    mundo->avanzar();
    // The world must forget a listener it removes, or the next key would be delivered to a freed
    // object.
    EXPECT_EQ(mundo->oyente, nullptr);
    EXPECT_EQ(objetosVivos, vivos - 1);  // its inbox and both Frase objects are gone
    mundo->tecla('B', true);
    EXPECT_EQ(objetosVivos, vivos - 1);
}

TEST_F(Ciclo, ACopyOfABeingStartsWithAnEmptyInbox) {
    SerPrueba* a = new SerPrueba(mundo, nullptr);
    a->escuchar();
    mundo->tecla('A', true);
    Identidad* copia = new Identidad(a, Vector(1.0, 0.0, 0.0));
    EXPECT_EQ(copia->frases.cuenta, 0u);
    // A copy joins the world by itself, at the end of the list.
    EXPECT_EQ(mundo->materias.elementos[mundo->materias.cuenta - 1], copia);
}

TEST_F(Ciclo, ReleasingTheLightBeforeDestroyingTheWorldDoesNotReleaseItTwice) {
    new SerPrueba(mundo, nullptr);
    delete mundo->luz;
    // Needed because the world's destructor releases the light it still points to; null tells it
    // that this is done.
    mundo->luz = nullptr;
    EXPECT_EQ(usuariosLuz, 0);
    EXPECT_EQ(glIsEnabled(GL_LIGHTING), GL_FALSE);
    // TearDown destroys the world: usuariosLuz stays 0 and every counted object is gone.
}

}  // namespace
