// The try-out's card and Puntal's command line for it.
#include "tablero/plan/prueba.h"

#include <gtest/gtest.h>

namespace {

TEST(Prueba, TheTypedNumberOrTheLessonsFirstCard) {
    struct Caso {
        const char* escrito;
        const char* contenido;
        std::optional<int32_t> numero;
    };
    const Caso casos[] = {
        {"7", "1,2,3", 7},
        {" 12 ", "1", 12},
        {"-3", "", -3},
        {"", "4,1-3", 4},
        {"", "10-20,5", 10},
        {"", "", 0},  // an empty lesson shows an empty card
        {"", "5-3,8", 8},
        {"", "5-3", std::nullopt},  // a range from high to low has no card
        {"siete", "1", std::nullopt},
        {"7x", "1", std::nullopt},
        {"07", "1", std::nullopt},
        {"99999999999", "1", std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(tablero::numeroAProbar(QString::fromUtf8(c.escrito), QString::fromUtf8(c.contenido)),
                  c.numero)
            << "\"" << c.escrito << "\" over \"" << c.contenido << "\"";
    EXPECT_EQ(tablero::argumentosDePrueba(-12), (std::vector<std::string>{"Puntal", "--probar", "-12"}));
}

}  // namespace
