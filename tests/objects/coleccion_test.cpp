/*
 * Checks the plain collection with ints, vectors and bare pointers. Most cases are rows of a
 * table: fill a collection, run one operation, then compare the elements and confirm that the
 * array pointer is null exactly when cuenta is 0. The other tests cover what buscar reports, which
 * operations go through virtual calls, how equality treats NaN, and release through liberar.
 * Several build on each other: quitar relies on buscar to find a position and on quitarEn to close
 * the gap.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "puntal/objects/coleccion.h"

namespace {

template <typename T>
std::vector<T> contenido(const TColeccion<T>& c) {
    // Also works for an empty collection: a null elementos plus a cuenta of 0 is an empty range.
    return std::vector<T>(c.elementos, c.elementos + c.cuenta);
}

template <typename T>
void llenar(TColeccion<T>& c, const std::vector<T>& valores) {
    // Each agregar grows the array by one through redimensionar, so filling with three values
    // resizes three times.
    for (const T& v : valores) c.agregar(v);
}

struct CasoEnteros {
    const char* nombre;
    std::vector<int> inicial;
    std::function<void(TColeccion<int>&)> operacion;
    std::vector<int> esperado;
    friend void PrintTo(const CasoEnteros& c, std::ostream* os) { *os << c.nombre; }
};

class OperacionesEnteros : public ::testing::TestWithParam<CasoEnteros> {};

TEST_P(OperacionesEnteros, LeaveTheExpectedElements) {
    const CasoEnteros& c = GetParam();
    TColeccion<int> numeros;
    llenar(numeros, c.inicial);
    c.operacion(numeros);
    EXPECT_EQ(contenido(numeros), c.esperado);
    ASSERT_EQ(numeros.cuenta, c.esperado.size());
    // The array exists exactly while there are elements.
    EXPECT_EQ(numeros.elementos == nullptr, numeros.cuenta == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, OperacionesEnteros,
    ::testing::Values(
        CasoEnteros{"AgregarOnEmpty", {}, [](auto& c) { c.agregar(42); }, {42}},
        CasoEnteros{"AgregarAppends", {1, 2}, [](auto& c) { c.agregar(3); }, {1, 2, 3}},
        CasoEnteros{"QuitarEnMiddleKeepsOrder", {10, 20, 30}, [](auto& c) { c.quitarEn(1); }, {10, 30}},
        CasoEnteros{"QuitarEnFirst", {10, 20, 30}, [](auto& c) { c.quitarEn(0); }, {20, 30}},
        CasoEnteros{"QuitarEnLast", {10, 20, 30}, [](auto& c) { c.quitarEn(2); }, {10, 20}},
        CasoEnteros{"QuitarEnOnly", {10}, [](auto& c) { c.quitarEn(0); }, {}},
        CasoEnteros{"QuitarTakesTheFirstMatchOnly", {20, 5, 20}, [](auto& c) { c.quitar(20); }, {5, 20}},
        CasoEnteros{"QuitarAbsentChangesNothing", {20, 5, 20}, [](auto& c) { c.quitar(7); }, {20, 5, 20}},
        CasoEnteros{"QuitarOnEmpty", {}, [](auto& c) { c.quitar(7); }, {}},
        CasoEnteros{"Vaciar", {1, 2, 3}, [](auto& c) { c.vaciar(); }, {}},
        CasoEnteros{"VaciarEmpty", {}, [](auto& c) { c.vaciar(); }, {}},
        CasoEnteros{
            "RedimensionarShrinkKeepsTheFront", {1, 2, 3, 4}, [](auto& c) { c.redimensionar(2); }, {1, 2}},
        CasoEnteros{"RedimensionarZero", {1, 2}, [](auto& c) { c.redimensionar(0); }, {}},
        CasoEnteros{"GrowKeepsElements",
                    {1, 2},
                    [](auto& c) {
                        // The two new slots are assigned before the comparison, so the case does
                        // not depend on what growing leaves in them.
                        c.redimensionar(4);
                        c.elementos[2] = 3;
                        c.elementos[3] = 4;
                    },
                    {1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(TColeccion, BuscarReportsTheFirstMatch) {
    TColeccion<int> numeros;
    // No search here can yield 99, so the value shows whether buscar wrote to indice.
    uint32_t indice = 99;
    EXPECT_FALSE(numeros.buscar(1, &indice));
    llenar(numeros, {4, 8, 4, 8});
    EXPECT_TRUE(numeros.buscar(8, &indice));
    EXPECT_EQ(indice, 1u);
    // The index pointer may be null when the caller just wants to know whether the value is
    // present.
    EXPECT_TRUE(numeros.buscar(4, nullptr));
    indice = 99;
    EXPECT_FALSE(numeros.buscar(5, &indice));
    EXPECT_EQ(indice, 99u);  // untouched when nothing matches
    EXPECT_FALSE(numeros.buscar(5, nullptr));
}

// quitar reaches buscar and quitarEn through the virtual table.
class ColeccionVigilada : public TColeccion<int> {
public:
    std::vector<std::string> llamadas;
    bool buscar(int valor, uint32_t* indice) override {
        llamadas.push_back("buscar " + std::to_string(valor));
        return TColeccion<int>::buscar(valor, indice);
    }
    void quitarEn(uint32_t indice) override {
        llamadas.push_back("quitarEn " + std::to_string(indice));
        TColeccion<int>::quitarEn(indice);
    }
    void redimensionar(uint32_t n) override {
        llamadas.push_back("redimensionar " + std::to_string(n));
        TColeccion<int>::redimensionar(n);
    }
};

TEST(TColeccion, OperationsCallEachOtherVirtually) {
    ColeccionVigilada c;
    c.agregar(1);
    c.agregar(2);
    c.quitar(2);
    c.quitar(9);
    c.vaciar();
    // quitar(2) finds position 1, calls quitarEn(1), and that shrinks the array to 1. quitar(9)
    // ends after the failed search, and vaciar is a resize to 0. An override of redimensionar
    // therefore sees every change of size made here.
    EXPECT_EQ(c.llamadas,
              (std::vector<std::string>{"redimensionar 1", "redimensionar 2", "buscar 2", "quitarEn 1",
                                        "redimensionar 1", "buscar 9", "redimensionar 0"}));
}

TEST(TColeccion, VectorsMatchOnlyWhenEveryComponentIsEqual) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TColeccion<Vector> puestos;
    // The first two entries differ from (1, 2, 3) in the last component alone, so a search that
    // skipped that component would stop at 0 or 1 instead of 2.
    llenar(puestos, {Vector(1, 2, nan), Vector(1, 2, 4), Vector(1, 2, 3), Vector(1, 2, 3)});
    uint32_t indice = 99;
    EXPECT_TRUE(puestos.buscar(Vector(1, 2, 3), &indice));
    EXPECT_EQ(indice, 2u);
    EXPECT_FALSE(puestos.buscar(Vector(1, 2, 3.5), nullptr));
    EXPECT_FALSE(puestos.buscar(Vector(0, 2, 3), nullptr));
    EXPECT_FALSE(puestos.buscar(Vector(1, 0, 3), nullptr));
    // A stored NaN is never found, not even with the same bits.
    EXPECT_FALSE(puestos.buscar(puestos.elementos[0], &indice));
    // Still 2 from the successful search above, since a failed one leaves the index as it was.
    EXPECT_EQ(indice, 2u);
    // quitar depends on buscar, so it cannot match the NaN entry and all four remain.
    puestos.quitar(Vector(1, 2, nan));
    EXPECT_EQ(puestos.cuenta, 4u);
    // The NaN entry has to go by position. It must also be gone before the next comparison,
    // because a vector holding NaN does not compare equal even to a copy of itself.
    puestos.quitarEn(0);
    EXPECT_EQ(contenido(puestos), (std::vector<Vector>{Vector(1, 2, 4), Vector(1, 2, 3), Vector(1, 2, 3)}));
}

TEST(TColeccion, PointerCollectionsHoldBarePointers) {
    // Materia is only declared here: the collection compares the pointers and never touches
    // what they point to.
    int a = 0, b = 0, c = 0;
    Materia* pa = reinterpret_cast<Materia*>(&a);
    Materia* pb = reinterpret_cast<Materia*>(&b);
    Materia* pc = reinterpret_cast<Materia*>(&c);
    TColeccion<Materia*> materias;
    llenar(materias, {pa, pb, pc, pb});
    // Takes out the first pb, at position 1, and leaves the later one, which moves from position 3
    // to 2.
    materias.quitar(pb);
    EXPECT_EQ(contenido(materias), (std::vector<Materia*>{pa, pc, pb}));
    uint32_t indice = 99;
    EXPECT_TRUE(materias.buscar(pb, &indice));
    EXPECT_EQ(indice, 2u);
    EXPECT_FALSE(materias.buscar(nullptr, nullptr));
}

TEST(TColeccion, ReleasedThroughLiberarWhenMadeWithNew) {
    const int32_t antes = objetosVivos;
    auto* lista = new TColeccion<int>;
    // The collection counts as one live object; its int elements add nothing.
    EXPECT_EQ(objetosVivos, antes + 1);
    llenar(*lista, {1, 2, 3});
    // The collection is released with its three elements still inside, without a vaciar first.
    EXPECT_EQ(lista->liberar(), 0);
    EXPECT_EQ(objetosVivos, antes);
}

}  // namespace
