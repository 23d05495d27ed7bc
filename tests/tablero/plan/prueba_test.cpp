// The try-out's card and Puntal's command line for it.
#include "tablero/plan/prueba.h"

#include <gtest/gtest.h>

namespace {

using tablero::ItemAProbar;

ItemAProbar n(int32_t v) { return {std::to_string(v), v}; }
ItemAProbar i(const char* item) { return {item, std::nullopt}; }

TEST(Prueba, TheTypedItemOrTheLessonsFirstCard) {
    struct Caso {
        const char* escrito;
        const char* contenido;
        std::optional<ItemAProbar> numero;
    };
    const Caso casos[] = {
        {"7", "1,2,3", n(7)},
        {" 12 ", "1", n(12)},
        {"-3", "", n(-3)},
        {"", "4,1-3", n(4)},
        {"", "10-20,5", n(10)},
        {"", "", n(0)},  // an empty lesson shows an empty card
        {"", "5-3,8", n(8)},
        // Equations and written numbers, typed or first in the lesson, as Puntal is given them.
        {" 3 + 2 = ", "1", i("3+2=")},
        {"2*3", "1", i("2x3=")},
        {"#7", "1", i("#7")},
        {"", "10:3,#1-10", i("#1")},
        {"", "1-5+1-5=6", i("1-5+1-5=6")},
        {"10:3", "1", std::nullopt},
        {"3++2", "1", std::nullopt},
        {"3+2,4", "1", std::nullopt},
        {"", "2-5=", std::nullopt},
        {"", "5-3", std::nullopt},  // a range from high to low has no card
        {"siete", "1", std::nullopt},
        {"7x", "1", std::nullopt},
        {"07", "1", std::nullopt},
        {"99999999999", "1", std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(tablero::itemAProbar(QString::fromUtf8(c.escrito), QString::fromUtf8(c.contenido)),
                  c.numero)
            << "\"" << c.escrito << "\" over \"" << c.contenido << "\"";
    EXPECT_EQ(tablero::argumentosDePrueba("3+2="), (std::vector<std::string>{"Puntal", "--probar", "3+2="}));
}

}  // namespace
