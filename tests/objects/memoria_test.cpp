#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <new>

#include "puntal/objects/coleccion.h"
#include "puntal/objects/texto.h"

// Under AddressSanitizer a failed allocation must come back as null, as it does from the
// plain allocator, and anything above 1 GiB fails, so these cases run the same everywhere.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1:max_allocation_size_mb=1024";
}

namespace {

TEST(SinMemoria, GrowingACollectionThrowsAndKeepsItsElements) {
    TColeccion<Vector> puestos;
    puestos.agregar(Vector(1, 2, 3));
    Vector* antes = puestos.elementos;
    // About 100 GB.
    try {
        puestos.redimensionar(UINT32_MAX);
    } catch (const std::bad_alloc&) {
        EXPECT_EQ(puestos.cuenta, 1u);
        EXPECT_EQ(puestos.elementos, antes);
        EXPECT_TRUE(puestos.elementos[0] == Vector(1, 2, 3));
        return;
    }
    GTEST_SKIP() << "the system granted the allocation";
}

TEST(SinMemoria, GrowingATextoThrowsAndKeepsItsText) {
    // A source that claims a 2 GiB buffer holding a short text.
    char corto[] = "x";
    Texto fuente;
    char* propio = fuente.cadena;
    fuente.cadena = corto;
    fuente.longitud = INT32_MAX;

    Texto t("abc");
    bool lanzada = false;
    try {
        t = fuente;
    } catch (const std::bad_alloc&) {
        lanzada = true;
    }
    fuente.cadena = propio;
    fuente.longitud = 1;
    if (!lanzada) GTEST_SKIP() << "the system granted the allocation";
    EXPECT_EQ(t.longitud, 4);
    EXPECT_STREQ(t.cadena, "abc");
}

}  // namespace
