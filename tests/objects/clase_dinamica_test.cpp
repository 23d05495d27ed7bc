/*
 * Reads the shared objetosVivos before and after each lifetime, so the checks hold whatever was
 * alive already.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "puntal/objects/clase_dinamica.h"
#include "puntal/objects/frase.h"

namespace {

TEST(ClaseDinamica, ReferencesAndLiveCount) {
    const int32_t antes = objetosVivos;
    ClaseDinamica* o = new ClaseDinamica;
    EXPECT_EQ(o->referencias, 1);
    EXPECT_EQ(objetosVivos, antes + 1);
    o->retener();
    EXPECT_EQ(o->referencias, 2);
    EXPECT_EQ(o->liberar(), 1);
    EXPECT_EQ(objetosVivos, antes + 1);
    // Dropping the last reference destroys the object, so o dangles from here and only the global
    // count can be checked.
    EXPECT_EQ(o->liberar(), 0);
    EXPECT_EQ(objetosVivos, antes);
}

TEST(ClaseDinamica, EveryDerivedClassIsCounted) {
    const int32_t antes = objetosVivos;
    {
        Frase enPila(5, true);
        TColeccion<int> numeros;
        TColeccionClaseDinamica<Frase> bandeja;
        // Frase plus two collections: an empty collection counts itself, and scope exit uncounts
        // all three without liberar.
        EXPECT_EQ(objetosVivos, antes + 3);
    }
    EXPECT_EQ(objetosVivos, antes);
    Frase* f = new Frase(7, false);
    EXPECT_EQ(objetosVivos, antes + 1);
    EXPECT_EQ(f->categoria, 0);
    EXPECT_EQ(f->codigo, 7);
    EXPECT_FALSE(f->soltada);
    f->liberar();
    EXPECT_EQ(objetosVivos, antes);
}

}  // namespace
