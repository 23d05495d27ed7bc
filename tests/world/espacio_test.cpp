/*
 * Puts objects into a Universo and checks what steps, copies and removals do to them. The fixture
 * holds one world and one log; a Cosa appends a line to the log when it collides or is destroyed,
 * so comparing the log with an expected list checks both which events happened and in what order.
 * The parameterized suites build a world from a short description, call avanzar once and compare
 * the log with the prediction. The world deletes the objects left in it, so tests create them with
 * new and rarely delete one themselves.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "puntal/objects/clase_dinamica.h"
#include "puntal/world/apariencia.h"
#include "puntal/world/aprimitiva.h"
#include "puntal/world/mprimitiva.h"
#include "tests/world/universo_prueba.h"

namespace {

using Sucesos = std::vector<std::string>;

// An object that writes down its collisions and its destruction.
class Cosa : public Apariencia {
public:
    std::string nombre;
    Sucesos* sucesos;

    Cosa(Universo* universo, std::string nombre_, Sucesos* sucesos_)
        : Apariencia(universo), nombre(std::move(nombre_)), sucesos(sucesos_) {}
    // The copy logs to its source's log but takes a name of its own, so its events can be told
    // from the source's.
    Cosa(const Cosa* fuente, const Vector& desplazamiento, std::string nombre_)
        : Apariencia(fuente, desplazamiento), nombre(std::move(nombre_)), sucesos(fuente->sucesos) {}
    ~Cosa() override { sucesos->push_back("fin " + nombre); }
    // The cast is unchecked, so whatever collides with a Cosa here must be a Cosa too. A plain
    // Apariencia may share the world only as long as it never takes part in a collision.
    void chocar(Materia* otra) override {
        sucesos->push_back(nombre + ">" + static_cast<Cosa*>(otra)->nombre);
    }
};

class EspacioTest : public ::testing::Test {
protected:
    Sucesos sucesos;  // outlives the world, whose objects write to it as they go
    // Members are destroyed in reverse order of declaration, so this must stay below sucesos: the
    // objects' destructors still write to the log while the world goes.
    std::unique_ptr<Universo> universo = std::make_unique<Universo>();

    // The returned pointer is only borrowed: the constructor enters the object in the world's
    // list, and the world deletes it.
    Cosa* cosa(const std::string& nombre) { return new Cosa(universo.get(), nombre, &sucesos); }

    // Copies the list into a vector, so that one comparison covers its length, its order and the
    // identity of its objects.
    std::vector<Materia*> lista() const {
        const auto& m = universo->materias;
        return std::vector<Materia*>(m.elementos, m.elementos + m.cuenta);
    }
};

TEST_F(EspacioTest, FreshAparienciaIsAppendedWithItsDefaults) {
    Cosa* primera = cosa("a");
    Apariencia* fresca = new Apariencia(universo.get());
    EXPECT_EQ(fresca->universo, universo.get());
    EXPECT_EQ(fresca->posicion, Vector(0, 0, 0));
    EXPECT_EQ(fresca->velocidad, Vector(0, 0, 0));
    EXPECT_EQ(fresca->escala, Vector(1, 1, 1));
    EXPECT_EQ(fresca->rotacion, Vector(0, 0, 0));
    EXPECT_EQ(fresca->masa, 0.0);
    EXPECT_EQ(fresca->forma, nullptr);
    EXPECT_FALSE(fresca->muerta);
    EXPECT_EQ(fresca->dibujo, nullptr);
    EXPECT_EQ(fresca->datosDibujo, nullptr);
    EXPECT_EQ(fresca->textura, nullptr);
    EXPECT_EQ(fresca->color[0], 1.0);
    EXPECT_EQ(fresca->color[1], 1.0);
    EXPECT_EQ(fresca->color[2], 1.0);
    EXPECT_EQ(fresca->color[3], 0.0);
    EXPECT_EQ(lista(), (std::vector<Materia*>{primera, fresca}));

    // Deleting an object directly must also take it out of the world's list; a stale entry would
    // be deleted again when the fixture's world goes.
    delete fresca;
    EXPECT_EQ(lista(), (std::vector<Materia*>{primera}));
}

TEST_F(EspacioTest, CopyIsDisplacedAndKeepsMotionButNotTheFlag) {
    Cosa* fuente = cosa("fuente");
    fuente->posicion = Vector(10, 0, 0);
    fuente->velocidad = Vector(0.5, 0, -1);
    fuente->escala = Vector(2, 3, 4);
    fuente->rotacion = Vector(0, 0, 90);
    fuente->masa = 7.0;
    const double rojo[4] = {0.8, 0.0, 0.0, 0.0};
    fuente->ponerColor(rojo);
    // Not null on purpose: had the copy taken over the pointer, the null check on its datosDibujo
    // would fail.
    fuente->datosDibujo = std::malloc(8);
    fuente->muerta = true;
    // Stands between source and copy in the list, to show that a copy goes to the end and not next
    // to its source.
    Cosa* otra = cosa("otra");

    Cosa* copia = new Cosa(fuente, Vector(1, 2, 3), "copia");
    EXPECT_EQ(copia->universo, universo.get());
    EXPECT_EQ(copia->posicion, Vector(11, 2, 3));
    EXPECT_EQ(copia->velocidad, Vector(0.5, 0, -1));
    EXPECT_EQ(copia->escala, Vector(2, 3, 4));
    EXPECT_EQ(copia->rotacion, Vector(0, 0, 90));
    EXPECT_EQ(copia->masa, 7.0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(copia->color[i], rojo[i]);
    EXPECT_FALSE(copia->muerta);
    EXPECT_EQ(copia->datosDibujo, nullptr);
    EXPECT_EQ(copia->textura, nullptr);
    EXPECT_EQ(copia->forma, nullptr);
    EXPECT_EQ(copia->dibujo, nullptr);
    EXPECT_EQ(lista(), (std::vector<Materia*>{fuente, otra, copia}));
}

TEST_F(EspacioTest, CopyTakesTheCollisionShapeOfItsClonedDrawing) {
    Cosa* fuente = cosa("fuente");
    fuente->ponerDibujo(new APEsfera);
    // Swaps the sphere shape that ponerDibujo made for a square, so drawing and shape disagree.
    // The copy's sphere can then only come from its drawing, not from the source's forma.
    delete fuente->forma;
    fuente->forma = new MPCuadrado;

    Cosa* copia = new Cosa(fuente, Vector(0, 0, 0), "copia");
    EXPECT_NE(dynamic_cast<APEsfera*>(copia->dibujo), nullptr);
    EXPECT_NE(copia->dibujo, fuente->dibujo);
    EXPECT_NE(dynamic_cast<MPEsfera*>(copia->forma), nullptr);
}

TEST_F(EspacioTest, CopyWithoutDrawingClonesTheCollisionShape) {
    Cosa* fuente = cosa("fuente");
    auto* cuadrado = new MPCuadrado;
    // Moved off the default corner (0.5, 0.5, 0), so a clone that merely built a fresh square
    // would be noticed.
    cuadrado->esquinas[1] = Vector(2, 2, 0);
    fuente->forma = cuadrado;

    Cosa* copia = new Cosa(fuente, Vector(0, 0, 0), "copia");
    auto* clon = dynamic_cast<MPCuadrado*>(copia->forma);
    ASSERT_NE(clon, nullptr);
    EXPECT_NE(clon, cuadrado);
    EXPECT_EQ(clon->esquinas[1], Vector(2, 2, 0));
}

// A drawn shape with no collision shape of its own.
struct SinForma : APrimitiva {
    APrimitiva* clonar() const override { return new SinForma; }
    void dibujar(void*) override {}
};

TEST_F(EspacioTest, PonerDibujo) {
    Cosa* objeto = cosa("a");
    objeto->ponerDibujo(new APEsfera);
    auto* esfera = dynamic_cast<MPEsfera*>(objeto->forma);
    ASSERT_NE(esfera, nullptr);

    objeto->ponerDibujo(nullptr);  // the drawing goes, the shape stays
    EXPECT_EQ(objeto->dibujo, nullptr);
    EXPECT_EQ(objeto->forma, esfera);

    objeto->ponerDibujo(new SinForma);  // makes no shape: the old one stays
    EXPECT_EQ(objeto->forma, esfera);

    objeto->ponerDibujo(new APCuadrado);
    EXPECT_NE(dynamic_cast<APCuadrado*>(objeto->dibujo), nullptr);
    EXPECT_NE(dynamic_cast<MPCuadrado*>(objeto->forma), nullptr);
}

TEST_F(EspacioTest, PonerColorCopiesExactly) {
    Cosa* objeto = cosa("a");
    const double rojo[4] = {0.8, 0.0, 0.0, 0.0};
    objeto->ponerColor(rojo);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(objeto->color[i], rojo[i]);
}

// Which objects carry muerta before a step: 'x' flagged, '.' not.
class Retirada : public EspacioTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(Retirada, FlaggedObjectsGoAndTheOthersMove) {
    const std::string marcas = GetParam();
    std::vector<Cosa*> cosas;
    Sucesos esperados;
    std::vector<Materia*> quedan;
    for (size_t i = 0; i < marcas.size(); ++i) {
        Cosa* c = cosa(std::string(1, char('a' + i)));
        c->velocidad = Vector(1, 0, 0);
        c->muerta = marcas[i] == 'x';
        // Both lists are filled in list order. For "x.x" the log must read "fin a", "fin c", and
        // only b stays.
        if (c->muerta) esperados.push_back("fin " + c->nombre);
        else quedan.push_back(c);
        cosas.push_back(c);
    }

    universo->avanzar();
    EXPECT_EQ(sucesos, esperados);
    EXPECT_EQ(lista(), quedan);
    // One velocity exactly: an object skipped, or moved twice, because a neighbour left the list
    // during the step would end at 0 or 2.
    for (Materia* m : quedan) EXPECT_EQ(m->posicion, Vector(1, 0, 0));
}

// Covers an empty world, flags at the start, middle and end, neighbours flagged together, and a
// world that loses everything.
INSTANTIATE_TEST_SUITE_P(Marcas, Retirada,
                         ::testing::Values("", ".", "x", "xx.", "x.x", ".xx", "xxx", ".x.x."));

TEST_F(EspacioTest, MotionAddsTheVelocityEveryStep) {
    Cosa* objeto = cosa("a");
    objeto->velocidad = Vector(1, 0, 0);
    universo->avanzar();
    EXPECT_EQ(objeto->posicion, Vector(1, 0, 0));
    universo->avanzar();
    EXPECT_EQ(objeto->posicion, Vector(2, 0, 0));
}

// One object of a collision case: its masa, its shape ('c' square, 'e' sphere, '-' none),
// where it is and its escala.
struct Objeto {
    double masa;
    char forma;
    Vector posicion;
    Vector escala = Vector(1, 1, 1);
};

struct CasoColision {
    const char* nombre;
    std::vector<Objeto> objetos;  // named a, b, c... in list order
    // "a>b" means that chocar was called on a with b as the other object.
    Sucesos choques;
    friend void PrintTo(const CasoColision& caso, std::ostream* os) { *os << caso.nombre; }
};

class Colision : public EspacioTest, public ::testing::WithParamInterface<CasoColision> {};

TEST_P(Colision, PairsAreToldInListOrder) {
    const CasoColision& caso = GetParam();
    // Velocities stay at zero, so the step tests the objects exactly where the case puts them.
    for (size_t i = 0; i < caso.objetos.size(); ++i) {
        const Objeto& o = caso.objetos[i];
        Cosa* c = cosa(std::string(1, char('a' + i)));
        c->masa = o.masa;
        c->posicion = o.posicion;
        c->escala = o.escala;
        // The shape is set without a drawing; '-' leaves forma null.
        if (o.forma == 'c') c->forma = new MPCuadrado;
        else if (o.forma == 'e') c->forma = new MPEsfera;
    }
    // Counted after the objects are built, so any difference after the step comes from the step
    // itself.
    const int32_t vivos = objetosVivos;
    universo->avanzar();
    EXPECT_EQ(sucesos, caso.choques);
    EXPECT_EQ(objetosVivos, vivos);  // the step's own list is gone again
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Squares reach 0.5 times their escala from the centre, and touching edges count. In biggerNear a
// spans -1 to 1 and b, at 1.4, starts at 0.9: a hit. In biggerFar b starts at 1.1: a miss. Both
// objects need a masa other than zero and a shape, and a sphere on either side prevents the hit.
// Each hit is told both ways, earlier object first; in threeInOrder b has no masa and drops out,
// leaving the pairs a-c, a-d and c-d.
INSTANTIATE_TEST_SUITE_P(
    Casos, Colision,
    ::testing::Values(
        CasoColision{"touching", {{1, 'c', {0, 0, 0}}, {1, 'c', {1, 0, 0}}}, {"a>b", "b>a"}},
        CasoColision{"apart", {{1, 'c', {0, 0, 0}}, {1, 'c', {1.01, 0, 0}}}, {}},
        CasoColision{"biggerNear", {{1, 'c', {0, 0, 0}, {2, 2, 2}}, {1, 'c', {1.4, 0, 0}}}, {"a>b", "b>a"}},
        CasoColision{"biggerFar", {{1, 'c', {0, 0, 0}, {2, 2, 2}}, {1, 'c', {1.6, 0, 0}}}, {}},
        CasoColision{"noMass", {{0, 'c', {0, 0, 0}}, {0, 'c', {0, 0, 0}}}, {}},
        CasoColision{"oneWithoutMass", {{1, 'c', {0, 0, 0}}, {0, 'c', {0, 0, 0}}}, {}},
        CasoColision{"massWithoutShape", {{1, 'c', {0, 0, 0}}, {1, '-', {0, 0, 0}}}, {}},
        CasoColision{"nanMassCounts", {{kNaN, 'c', {0, 0, 0}}, {kNaN, 'c', {0, 0, 0}}}, {"a>b", "b>a"}},
        CasoColision{"earlierSphere", {{1, 'e', {0, 0, 0}}, {1, 'c', {0, 0, 0}}}, {}},
        CasoColision{"laterSphere", {{1, 'c', {0, 0, 0}}, {1, 'e', {0, 0, 0}}}, {}},
        // A zero escala makes the frame infinite or NaN; NaN rejects nothing.
        CasoColision{"zeroScale", {{1, 'c', {0, 0, 0}, {0, 0, 0}}, {1, 'c', {0, 0, 0}}}, {"a>b", "b>a"}},
        CasoColision{"threeInOrder",
                     {{1, 'c', {0, 0, 0}}, {0, 'c', {0, 0, 0}}, {1, 'c', {0.5, 0, 0}}, {1, 'c', {0, 0.5, 0}}},
                     {"a>c", "c>a", "a>d", "d>a", "c>d", "d>c"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(EspacioTest, QuitarAndAgregarTakeTheListAsItIs) {
    Cosa* a = cosa("a");
    Cosa* b = cosa("b");
    // Destroyed at the end of the test body together with ajena, which can still log because the
    // fixture's sucesos lives longer.
    Universo otro;
    Cosa* ajena = new Cosa(&otro, "ajena", &sucesos);

    universo->quitar(ajena);
    EXPECT_EQ(lista(), (std::vector<Materia*>{a, b}));

    universo->agregar(a);
    EXPECT_EQ(lista(), (std::vector<Materia*>{a, b, a}));
    // This also leaves a listed just once, so the world deletes it only once at the end.
    universo->quitar(a);  // the first entry only
    EXPECT_EQ(lista(), (std::vector<Materia*>{b, a}));
}

TEST_F(EspacioTest, DestroyingTheSpaceDestroysEveryObjectFirstToLast) {
    // Compared relatively, because the fixture's own world is already alive. An empty Universo
    // adds exactly one to the count.
    const int32_t antes = objetosVivos;
    auto* espacio = new Universo;
    EXPECT_EQ(objetosVivos, antes + 1);
    new Cosa(espacio, "a", &sucesos);
    new Cosa(espacio, "b", &sucesos);
    new Cosa(espacio, "c", &sucesos);
    delete espacio;
    EXPECT_EQ(sucesos, (Sucesos{"fin a", "fin b", "fin c"}));
    EXPECT_EQ(objetosVivos, antes);
}

}  // namespace
