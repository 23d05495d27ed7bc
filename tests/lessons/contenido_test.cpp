/*
 * Checks how a lesson's content text becomes a list of entries, each a single number or a range.
 * Every row pairs a text with its expected entries, and one parameterised test compares them; a
 * null text is checked apart.
 */
#include "puntal/lessons/contenido.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// A single number carries its value in both fields, so the comparison covers both.
EntradaContenido n(int32_t v) { return {false, v, v}; }
EntradaContenido r(int32_t a, int32_t b) { return {true, a, b}; }

struct Caso {
    std::string texto;
    std::vector<EntradaContenido> entradas;
    // Lets a failed case show its text instead of the bytes of the struct.
    friend void PrintTo(const Caso& c, std::ostream* os) { *os << '"' << c.texto << '"'; }
};

class Contenido : public testing::TestWithParam<Caso> {};

TEST_P(Contenido, SeLeeEnSusEntradas) {
    EXPECT_EQ(leerContenido(GetParam().texto.c_str()), GetParam().entradas) << "\"" << GetParam().texto << "\"";
}

// An empty piece between commas still counts as an entry of 0, and so does a missing side of a
// hyphen. Spaces do not end a number, so "1 0" is 10. In "1-2-3" the second hyphen makes 2 the
// start, giving 2 to 3.
INSTANTIATE_TEST_SUITE_P(
    Reglas, Contenido,
    testing::Values(Caso{"", {n(0)}}, Caso{"5", {n(5)}}, Caso{"1,2,3", {n(1), n(2), n(3)}},
                    Caso{"1, 2, 3", {n(1), n(2), n(3)}}, Caso{"1,2,", {n(1), n(2), n(0)}},
                    Caso{"3,,4", {n(3), n(0), n(4)}}, Caso{"1 0", {n(10)}}, Caso{"a", {n(0)}},
                    Caso{"1-10", {r(1, 10)}}, Caso{"-5", {r(0, 5)}}, Caso{"5-", {r(5, 0)}},
                    Caso{"1-2-3", {r(2, 3)}}, Caso{"3,1-5,8", {n(3), r(1, 5), n(8)}},
                    Caso{"10,20,5-7", {n(10), n(20), r(5, 7)}},
                    // Bytes of 128 and above are skipped like letters.
                    Caso{"4\xC3\xB1" "2", {n(42)}},
                    // Digits beyond the 32-bit range saturate instead of overflowing.
                    Caso{"99999999999", {n(2147483647)}},
                    Caso{"1-99999999999", {r(1, 2147483647)}}));

TEST(ContenidoNulo, EsElContenidoVacio) { EXPECT_EQ(leerContenido(nullptr), std::vector<EntradaContenido>{n(0)}); }

}  // namespace
