/*
 * Checks collision shapes and drawings by themselves, with no world around them. choca works in
 * the frame of the shape it is called on: the position and escala passed in place the other shape
 * relative to it. A square decides against another square itself, and passes the test on to a
 * shape of higher tipo, which OtraForma stands in for and records. The rest covers points inside
 * shapes, cloning, and the collision shape a drawing makes. Clones and made shapes belong to the
 * caller, hence the unique_ptr around them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>

#include "puntal/world/aprimitiva.h"
#include "puntal/world/mprimitiva.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct CasoChoque {
    const char* nombre;
    // Where the other square lies, seen from the first: its corners are multiplied by escala and
    // then shifted by posicion.
    Vector posicion;
    Vector escala;
    bool choca;
    friend void PrintTo(const CasoChoque& caso, std::ostream* os) { *os << caso.nombre; }
};

class ChoqueDeCuadrados : public ::testing::TestWithParam<CasoChoque> {};

TEST_P(ChoqueDeCuadrados, UnitSquareAgainstPlacedSquare) {
    const CasoChoque& caso = GetParam();
    MPCuadrado propio;
    MPCuadrado otro;
    EXPECT_EQ(propio.choca(caso.posicion, caso.escala, &otro), caso.choca);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ChoqueDeCuadrados,
    ::testing::Values(CasoChoque{"touchingRight", {1, 0, 0}, {1, 1, 1}, true},
                      CasoChoque{"apartRight", {1.01, 0, 0}, {1, 1, 1}, false},
                      CasoChoque{"touchingLeft", {-1, 0, 0}, {1, 1, 1}, true},
                      CasoChoque{"apartLeft", {-1.01, 0, 0}, {1, 1, 1}, false},
                      CasoChoque{"touchingTop", {0, 1, 0}, {1, 1, 1}, true},
                      CasoChoque{"apartTop", {0, 1.01, 0}, {1, 1, 1}, false},
                      CasoChoque{"apartBottom", {0, -1.01, 0}, {1, 1, 1}, false},
                      CasoChoque{"zIgnored", {0, 0, 5}, {1, 1, 1}, true},
                      // An object of escala 2 against a unit one 1.4 and 1.6 world units away.
                      CasoChoque{"biggerNear", {0.7, 0, 0}, {0.5, 0.5, 0.5}, true},
                      CasoChoque{"biggerFar", {0.8, 0, 0}, {0.5, 0.5, 0.5}, false},
                      // A negative scale swaps the other's corners: it spans 0.5 to 1.5, then 0.7 to 1.7.
                      CasoChoque{"flippedTouching", {1, 0, 0}, {-1, -1, 1}, true},
                      CasoChoque{"flippedApart", {1.2, 0, 0}, {-1, -1, 1}, false},
                      CasoChoque{"wideOther", {3, 0, 0}, {5, 1, 1}, true},
                      // A comparison with a NaN is false and so rejects nothing.
                      CasoChoque{"nanPosition", {kNaN, 5, 0}, {1, 1, 1}, false},
                      CasoChoque{"nanEverywhere", {kNaN, kNaN, 0}, {1, 1, 1}, true},
                      CasoChoque{"nanScale", {100, 100, 0}, {kNaN, kNaN, kNaN}, true},
                      CasoChoque{"infiniteScale", {100, 0, 0}, {INFINITY, 1, 1}, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Corners are moved away from their defaults on one side at a time, so a test that assumed unit
// squares would fail.
TEST(MPCuadrado, ReadsTheOtherSquaresCorners) {
    MPCuadrado propio;
    MPCuadrado largo;
    largo.esquinas[1] = Vector(3.0, 0.5, 0.0);
    // largo spans -0.5 to 3 in x. Shifted by -3.4 it ends at -0.4, past the unit square's left
    // edge at -0.5; shifted by -3.6 it ends at -0.6 and misses.
    EXPECT_TRUE(propio.choca(Vector(-3.4, 0, 0), Vector(1, 1, 1), &largo));
    EXPECT_FALSE(propio.choca(Vector(-3.6, 0, 0), Vector(1, 1, 1), &largo));
    // And its own: moved right by 2, it meets a unit square at 2 but not at 0.
    propio.esquinas[0] = Vector(1.5, -0.5, 0);
    propio.esquinas[1] = Vector(2.5, 0.5, 0);
    MPCuadrado unidad;
    EXPECT_TRUE(propio.choca(Vector(2, 0, 0), Vector(1, 1, 1), &unidad));
    EXPECT_FALSE(propio.choca(Vector(0, 0, 0), Vector(1, 1, 1), &unidad));
}

TEST(MPCuadrado, NeverHitsASphere) {
    MPCuadrado cuadrado;
    MPEsfera esfera;
    // Both kinds report the same tipo, so an equal tipo does not prove that the other shape is a
    // square. The answer must be false even with both centred on the same point.
    EXPECT_EQ(esfera.tipo(), cuadrado.tipo());
    EXPECT_FALSE(cuadrado.choca(Vector(0, 0, 0), Vector(1, 1, 1), &esfera));
}

TEST(MPEsfera, NeverHitsAnything) {
    MPEsfera esfera;
    MPCuadrado cuadrado;
    MPEsfera otra;
    EXPECT_FALSE(esfera.choca(Vector(0, 0, 0), Vector(1, 1, 1), &cuadrado));
    EXPECT_FALSE(esfera.choca(Vector(0, 0, 0), Vector(1, 1, 1), &otra));
}

// A shape of another kind, to see the square hand a test over or refuse it.
struct OtraForma : MPrimitiva {
    int32_t clase;
    // Mutable because choca is const but has to record its arguments.
    mutable Vector posicion, escala;
    // Stays null until choca is called, which is how a test sees that nothing was handed over.
    mutable const MPrimitiva* recibida = nullptr;
    explicit OtraForma(int32_t c) : clase(c) {}
    MPrimitiva* clonar() const override { return new OtraForma(clase); }
    bool contiene(const Vector&) const override { return false; }
    bool choca(const Vector& p, const Vector& s, const MPrimitiva* o) const override {
        posicion = p;
        escala = s;
        recibida = o;
        return true;
    }
    int32_t tipo() const override { return clase; }
};

TEST(MPCuadrado, HandsTheTestToAHigherKindInItsFrame) {
    MPCuadrado cuadrado;
    OtraForma mayor(2);
    // The roles are swapped, so the position arrives negated and each scale component inverted: 2,
    // 4 and 0.5 become 0.5, 0.25 and 2. These are powers of two, so the exact comparison holds.
    EXPECT_TRUE(cuadrado.choca(Vector(2, -4, 1), Vector(2, 4, 0.5), &mayor));
    EXPECT_EQ(mayor.posicion, Vector(-2, 4, -1));
    EXPECT_EQ(mayor.escala, Vector(0.5, 0.25, 2));
    EXPECT_EQ(mayor.recibida, &cuadrado);

    OtraForma menor(0);
    // A lower tipo is refused without being asked: OtraForma would have answered true and set
    // recibida.
    EXPECT_FALSE(cuadrado.choca(Vector(0, 0, 0), Vector(1, 1, 1), &menor));
    EXPECT_EQ(menor.recibida, nullptr);
}

struct CasoPunto {
    const char* nombre;
    bool esfera;
    Vector punto;
    bool dentro;
    friend void PrintTo(const CasoPunto& caso, std::ostream* os) { *os << caso.nombre; }
};

class Contiene : public ::testing::TestWithParam<CasoPunto> {};

TEST_P(Contiene, Point) {
    const CasoPunto& caso = GetParam();
    // The casts give both branches one type; pointers to two sibling classes have no common type
    // for the conditional operator.
    std::unique_ptr<MPrimitiva> forma(caso.esfera ? static_cast<MPrimitiva*>(new MPEsfera)
                                                  : static_cast<MPrimitiva*>(new MPCuadrado));
    EXPECT_EQ(forma->contiene(caso.punto), caso.dentro);
}

// The square includes its edges but only points with z exactly 0. The sphere has radius 1 and
// excludes its surface: (0.6, 0.7, 0) gives 0.36 + 0.49 = 0.85 and is inside, (1, 0, 0) gives 1
// and is not. A NaN coordinate counts as outside, the opposite of its effect in choca.
INSTANTIATE_TEST_SUITE_P(Casos, Contiene,
                         ::testing::Values(CasoPunto{"squareCorner", false, {0.5, 0.5, 0}, true},
                                           CasoPunto{"squareLowerCorner", false, {-0.5, -0.5, 0}, true},
                                           CasoPunto{"squareOffPlane", false, {0.5, 0.5, 0.001}, false},
                                           CasoPunto{"squareOutsideX", false, {0.5001, 0, 0}, false},
                                           CasoPunto{"squareOutsideY", false, {0, -0.5001, 0}, false},
                                           CasoPunto{"squareNaN", false, {kNaN, 0, 0}, false},
                                           CasoPunto{"sphereSurface", true, {1, 0, 0}, false},
                                           CasoPunto{"sphereInside", true, {0.6, 0.7, 0}, true},
                                           CasoPunto{"sphereDeepZ", true, {0, 0, -0.999}, true},
                                           CasoPunto{"sphereNaN", true, {kNaN, 0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(MPrimitiva, ClonarKeepsKindAndCorners) {
    MPCuadrado cuadrado;
    // Neither corner is a default one, so the clone must really copy them.
    cuadrado.esquinas[0] = Vector(-1, -2, 0);
    cuadrado.esquinas[1] = Vector(3, 4, 0);
    std::unique_ptr<MPrimitiva> copia(cuadrado.clonar());
    auto* copiaCuadrado = dynamic_cast<MPCuadrado*>(copia.get());
    ASSERT_NE(copiaCuadrado, nullptr);
    EXPECT_EQ(copiaCuadrado->esquinas[0], Vector(-1, -2, 0));
    EXPECT_EQ(copiaCuadrado->esquinas[1], Vector(3, 4, 0));

    MPEsfera esfera;
    std::unique_ptr<MPrimitiva> otra(esfera.clonar());
    EXPECT_NE(dynamic_cast<MPEsfera*>(otra.get()), nullptr);
}

struct SinForma : APrimitiva {
    APrimitiva* clonar() const override { return new SinForma; }
    void dibujar(void*) override {}
};

TEST(APrimitiva, MakesItsMatchingCollisionShape) {
    // crearForma is not overridden in SinForma, so this is the base's answer: no shape.
    EXPECT_EQ(SinForma().crearForma(), nullptr);

    // The drawing is a temporary, gone by the next statement, so the shape must not depend on it.
    std::unique_ptr<MPrimitiva> deEsfera(APEsfera().crearForma());
    EXPECT_NE(dynamic_cast<MPEsfera*>(deEsfera.get()), nullptr);

    std::unique_ptr<MPrimitiva> deCuadrado(APCuadrado().crearForma());
    auto* cuadrado = dynamic_cast<MPCuadrado*>(deCuadrado.get());
    ASSERT_NE(cuadrado, nullptr);
    EXPECT_EQ(cuadrado->esquinas[0], Vector(-0.5, -0.5, 0));
    EXPECT_EQ(cuadrado->esquinas[1], Vector(0.5, 0.5, 0));
}

TEST(APrimitiva, ClonarGivesTheSameKind) {
    // As above, the clone has to outlive the temporary it was made from.
    std::unique_ptr<APrimitiva> esfera(APEsfera().clonar());
    std::unique_ptr<APrimitiva> cuadrado(APCuadrado().clonar());
    EXPECT_NE(dynamic_cast<APEsfera*>(esfera.get()), nullptr);
    EXPECT_NE(dynamic_cast<APCuadrado*>(cuadrado.get()), nullptr);
}

}  // namespace
