/*
 * Checks a string class that owns its buffer and records the buffer's size in longitud. The tests
 * go through construction, copying and assignment from another Texto or from a plain text, then
 * the harder cases where the source is the target itself or points into its buffer. A Texto can
 * also have no buffer at all, which is a different state from holding an empty text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "puntal/objects/texto.h"

namespace {

// What a Texto holds: the buffer size and, when there is a buffer, its text.
void esperar(const Texto& t, int32_t longitud, const char* texto) {
    // longitud includes the terminator: "abc" gives 4, "" gives 1, and 0 means there is no buffer.
    EXPECT_EQ(t.longitud, longitud);
    if (!texto) {
        EXPECT_EQ(t.cadena, nullptr);
        return;
    }
    ASSERT_NE(t.cadena, nullptr);
    EXPECT_STREQ(t.cadena, texto);
}

TEST(Texto, Construction) {
    esperar(Texto(), 1, "");
    esperar(Texto("abc"), 4, "abc");
    esperar(Texto(""), 1, "");
    esperar(Texto(static_cast<const char*>(nullptr)), 0, nullptr);
}

TEST(Texto, CopyOwnsItsBuffer) {
    Texto a("hola");
    Texto b(a);
    esperar(b, 5, "hola");
    EXPECT_NE(b.cadena, a.cadena);
    // Changing the original after the copy would show through in b if the two shared a buffer.
    a = "x";
    esperar(b, 5, "hola");
}

struct CasoAsignacion {
    const char* nombre;
    const char* antes;   // null: a Texto without buffer
    const char* fuente;  // null: a Texto without buffer
    int32_t longitud;
    friend void PrintTo(const CasoAsignacion& c, std::ostream* os) { *os << c.nombre; }
};

class AsignacionTexto : public ::testing::TestWithParam<CasoAsignacion> {};

// Assigning another Texto and assigning a plain text end in the same state.
TEST_P(AsignacionTexto, FromTextoAndFromPlainText) {
    const CasoAsignacion& c = GetParam();
    const Texto fuente(c.fuente);

    Texto deTexto(c.antes);
    deTexto = fuente;
    esperar(deTexto, c.longitud, c.fuente);
    // Without a buffer both pointers are null and therefore equal, so the ownership check would
    // fail for no reason.
    if (fuente.cadena) {
        EXPECT_NE(deTexto.cadena, fuente.cadena);
    }

    Texto deCadena(c.antes);
    deCadena = c.fuente;
    esperar(deCadena, c.longitud, c.fuente);
}

INSTANTIATE_TEST_SUITE_P(Casos, AsignacionTexto,
                         ::testing::Values(CasoAsignacion{"Shorter", "abcdef", "es", 3},
                                           CasoAsignacion{"Longer", "es", "INGLES", 7},
                                           CasoAsignacion{"SameSize", "ab", "cd", 3},
                                           CasoAsignacion{"IntoNoBuffer", nullptr, "es", 3},
                                           CasoAsignacion{"Empty", "abc", "", 1},
                                           CasoAsignacion{"NoBufferOverText", "abc", nullptr, 0},
                                           CasoAsignacion{"NoBufferOverNoBuffer", nullptr, nullptr, 0}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Texto, SourceBufferLargerThanItsText) {
    // The copy stops at the source's first terminator; the size is the source's size.
    Texto fuente("abcdef");
    // Cuts the text to "ab" while the buffer stays at 7 bytes, so longitud is no measure of the
    // text's length here.
    fuente.cadena[2] = '\0';
    Texto t("x");
    t = fuente;
    EXPECT_EQ(t.longitud, 7);
    EXPECT_STREQ(t.cadena, "ab");
}

TEST(Texto, SelfAssignment) {
    Texto t("abc");
    const Texto& mismo = t;
    t = mismo;
    esperar(t, 4, "abc");
    // The source is the target's own buffer, so its text must not be lost before it has been
    // copied.
    t = t.cadena;
    esperar(t, 4, "abc");
}

TEST(Texto, AssignmentFromInsideItsOwnBuffer) {
    Texto t("abcdef");
    // The source starts at "ef" inside a 7 byte buffer and the result needs 3, so the old buffer
    // must stay readable until those bytes are copied.
    t = t.cadena + 4;
    esperar(t, 3, "ef");
}

}  // namespace
