// The preview of a lesson and its warnings, over contents a parent types: plain lists, ranges,
// blanks, letters, empty items, numbers too large for a card, lessons too long to show,
// characters outside ASCII.
#include "tablero/plan/vista_previa.h"

#include "tests/tablero/qt_prueba.h"

#include <gtest/gtest.h>

using namespace tablero;

namespace {

// Names no item, since an empty one has no text to quote; kNoCaben, in contrast, follows the
// quoted item.
const QString kVacio = "un elemento vacío: Puntal muestra una tarjeta sin bolas";
const QString kNoCaben = "en una tarjeta caben unas 150 bolas; Puntal muestra las que caben";

TEST(VistaPrevia, SaysWhatPuntalShowsAndFlagsWhatItReadsOtherwise) {
    struct Caso {
        QString contenido;
        // Time per card in tenths of a second: 40 is 4 s.
        uint32_t decimas;
        int64_t tarjetas;
        QString linea;
        QStringList avisos;
    };
    // Read whole, this would give at least 600 cards, so a count of 512 shows where the reading
    // stops.
    const QString a1000 = QString("1,").repeated(600);  // 1200 characters
    // The time is cards by tenths, rounded: 3 cards of 25 make 7.5 s, shown as 8, and 1000 cards
    // of 40 make 4000 s, shown as 67 min. Eleven ranges of 100 give 1100 cards, cut to 1000, and
    // the line lists eight of them before the ellipsis. A wholly empty lesson says so in its line
    // and has no warning, while an empty item within a list has one. 150 balls still fit; 151
    // brings the warning.
    const Caso casos[] = {
        {"1,2,3,4,5", 40, 5, "5 tarjetas: 1, 2, 3, 4, 5 (unos 20 s)", {}},
        {"1-5", 40, 5, "5 tarjetas: del 1 al 5 en orden al azar (unos 20 s)", {}},
        {"3,1-5,8", 40, 7, "7 tarjetas: 3, del 1 al 5 en orden al azar, 8 (unos 28 s)", {}},
        {"7", 40, 1, "1 tarjeta: 7 (unos 4 s)", {}},
        {" 1, 2 ,3 - 4 ", 40, 4, "4 tarjetas: 1, 2, del 3 al 4 en orden al azar (unos 16 s)", {}},
        {"0,150", 25, 2, "2 tarjetas: 0, 150 (unos 5 s)", {}},
        {"1,2,3", 25, 3, "3 tarjetas: 1, 2, 3 (unos 8 s)", {}},
        {"1-5", 0, 5, "5 tarjetas: del 1 al 5 en orden al azar (termina al instante)", {}},
        {"", 40, 1, "Lección vacía: Puntal mostraría una tarjeta sin bolas", {}},
        {"  ", 40, 1, "Lección vacía: Puntal mostraría una tarjeta sin bolas", {}},
        {"5 6 7",
         40,
         1,
         "1 tarjeta: 567 (unos 4 s)",
         {"«5 6 7»: los espacios no separan números; Puntal lo lee como 567"}},
        {"dos,tres",
         40,
         2,
         "2 tarjetas: 0, 0 (unos 8 s)",
         {"«dos» no es un número: Puntal lo lee como 0", "«tres» no es un número: Puntal lo lee como 0"}},
        {"2s,4", 40, 2, "2 tarjetas: 2, 4 (unos 8 s)", {"«2s» no es un número: Puntal lo lee como 2"}},
        {"1,,2", 40, 3, "3 tarjetas: 1, 0, 2 (unos 12 s)", {kVacio}},
        {"1,2,", 40, 3, "3 tarjetas: 1, 2, 0 (unos 12 s)", {kVacio}},
        {"150,151", 40, 2, "2 tarjetas: 150, 151 (unos 8 s)", {"«151»: " + kNoCaben}},
        {"99999999999", 40, 1, "1 tarjeta: 2147483647 (unos 4 s)", {"«99999999999»: " + kNoCaben}},
        {"5-1",
         40,
         0,
         "0 tarjetas: ninguna (del 5 al 1) (unos 0 s)",
         {"«5-1»: del mayor al menor no da ninguna tarjeta (escriba 1-5)"}},
        {"1-2-3",
         40,
         2,
         "2 tarjetas: del 2 al 3 en orden al azar (unos 8 s)",
         {"«1-2-3»: Puntal lo lee como del 2 al 3 en orden al azar"}},
        {"-5",
         40,
         6,
         "6 tarjetas: del 0 al 5 en orden al azar (unos 24 s)",
         {"«-5»: Puntal lo lee como del 0 al 5 en orden al azar"}},
        {"1-1000",
         40,
         1000,
         "1000 tarjetas: del 1 al 1000 en orden al azar (unos 67 min)",
         {"«1-1000»: " + kNoCaben}},
        {"1-100,1-100,1-100,1-100,1-100,1-100,1-100,1-100,1-100,1-100,1-100",
         10,
         1000,
         "1000 tarjetas: del 1 al 100 en orden al azar, del 1 al 100 en orden al azar, del 1 al 100 en orden "
         "al "
         "azar, del 1 al 100 en orden al azar, del 1 al 100 en orden al azar, del 1 al 100 en orden al azar, "
         "del 1 "
         "al 100 en orden al azar, del 1 al 100 en orden al azar, … (unos 17 min)",
         {"1100 tarjetas: Puntal muestra solo las 1000 primeras"}},
        // Outside ASCII: a dash that is not '-' joins the digits, a full-width digit is no digit.
        {"1–5", 40, 1, "1 tarjeta: 15 (unos 4 s)", {"«1–5» no es un número: Puntal lo lee como 15"}},
        {"３,ñ4",
         40,
         2,
         "2 tarjetas: 0, 4 (unos 8 s)",
         {"«３» no es un número: Puntal lo lee como 0", "«ñ4» no es un número: Puntal lo lee como 4"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contenido.toStdString());
        const VistaPrevia v = vistaPrevia(c.contenido, c.decimas);
        EXPECT_EQ(v.tarjetas, c.tarjetas);
        EXPECT_EQ(v.linea, c.linea);
        EXPECT_EQ(v.avisos, c.avisos);
        // A lesson is flagged exactly when it has warnings.
        EXPECT_EQ(v.marcada(), !c.avisos.isEmpty());
    }

    // Puntal reads the first 1023 characters of a lesson: "1,1,...,1", 512 ones.
    const VistaPrevia larga = vistaPrevia(a1000, 40);
    // 511 times "1," fills 1022 characters and the next "1" is the 1023rd, which makes 512 ones.
    EXPECT_EQ(larga.tarjetas, 512);
    EXPECT_EQ(larga.avisos, QStringList{"el texto pasa de 1023 caracteres: Puntal lee solo los primeros"});
}

// Equations and written numbers: what each shows, and the flags of those that show nothing.
TEST(VistaPrevia, SaysWhatEquationsAndWrittenNumbersShowAndWhyOneShowsNothing) {
    struct Caso {
        QString contenido;
        int64_t tarjetas;
        QString linea;
        QStringList avisos;
    };
    // An equation gives three cards, with or without its "=". A dash between two numbers is a
    // range unless "=" follows: "5-3=" subtracts, while in "5-1+2" the part "5-1" is a range from
    // high to low and gives nothing. "1-2+1-2=9" fails because two numbers of at most 2 add up to
    // 4 at most. 100+100 needs 200 balls and is warned about; with "#" the numbers are written, so
    // the limit on balls does not apply.
    const Caso casos[] = {
        {"3+2=", 3, "3 tarjetas: 3 + 2 = 5: 3 tarjetas (unos 12 s)", {}},
        {"3 + 2", 3, "3 tarjetas: 3 + 2 = 5: 3 tarjetas (unos 12 s)", {}},
        {"5-3=,2x3,6:2",
         9,
         "9 tarjetas: 5 − 3 = 2: 3 tarjetas, 2 × 3 = 6: 3 tarjetas, 6 : 2 = 3: 3 tarjetas (unos 36 s)",
         {}},
        {"1-5+1-5", 3, "3 tarjetas: (1 a 5) + (1 a 5): 3 tarjetas, números al azar (unos 12 s)", {}},
        {"#7", 1, "1 tarjeta: #7: el número 7 escrito (unos 4 s)", {}},
        {"#1-10", 10, "10 tarjetas: #1-10: los números del 1 al 10 escritos, al azar (unos 40 s)", {}},
        {"#3+2=", 3, "3 tarjetas: #3 + 2 = 5: 3 tarjetas con los números escritos (unos 12 s)", {}},
        {"#500", 1, "1 tarjeta: #500: el número 500 escrito (unos 4 s)", {}},
        {"10:3", 0, "0 tarjetas: ninguna (unos 0 s)", {"10:3 no da un número entero"}},
        {"2-5=", 0, "0 tarjetas: ninguna (unos 0 s)", {"2-5= da menos de cero"}},
        {"3+2=6", 0, "0 tarjetas: ninguna (unos 0 s)", {"3+2=6: la cuenta da 5, no 6"}},
        {"1-2+1-2=9",
         0,
         "0 tarjetas: ninguna (unos 0 s)",
         {"1-2+1-2=9: ninguna cuenta de esos números da 9"}},
        {"99999x99999",
         0,
         "0 tarjetas: ninguna (unos 0 s)",
         {"99999x99999: en una cuenta los números llegan hasta 1000"}},
        {"5-1+2",
         0,
         "0 tarjetas: ninguna (unos 0 s)",
         {"«5-1+2»: del mayor al menor no da ningún número; Puntal no lo muestra"}},
        {"100+100", 3, "3 tarjetas: 100 + 100 = 200: 3 tarjetas (unos 12 s)", {"«100+100»: " + kNoCaben}},
        {"#100+100", 3, "3 tarjetas: #100 + 100 = 200: 3 tarjetas con los números escritos (unos 12 s)", {}},
        {"3++2,#,#x",
         0,
         "0 tarjetas: ninguna, ninguna, ninguna (unos 0 s)",
         {"«3++2» no se entiende: escriba un número (7), un rango (1-5), una cuenta (3+2=) o # y un número "
          "(#7); "
          "Puntal no lo muestra",
          "«#» no se entiende: escriba un número (7), un rango (1-5), una cuenta (3+2=) o # y un número "
          "(#7); "
          "Puntal no lo muestra",
          "«#x» no se entiende: escriba un número (7), un rango (1-5), una cuenta (3+2=) o # y un número "
          "(#7); "
          "Puntal no lo muestra"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contenido.toStdString());
        // The time stays at 40 throughout, so 3 cards read as 12 s.
        const VistaPrevia v = vistaPrevia(c.contenido, 40);
        EXPECT_EQ(v.tarjetas, c.tarjetas);
        EXPECT_EQ(v.linea, c.linea);
        EXPECT_EQ(v.avisos, c.avisos);
    }
}

// With no time per card the lesson is over at once, but for an equation's cards, which stay
// until their words have been said (one that is left out, or shows nothing, keeps nothing up);
// with a short time, they may stay longer than it.
TEST(VistaPrevia, AnEquationsCardsWaitForTheirWordsHoweverShortTheTime) {
    const QString alInstante = "(termina al instante)";
    const QString cuentas = "(termina en cuanto se han dicho sus cuentas)";
    // The last two cases sit on either side of the limit of 1000 cards: 997 and an equation's 3
    // make exactly 1000, so its words hold the lesson; 998 and 3 would make 1001, so the equation
    // no longer counts. "10:3" has no whole result and no cards, so it does not hold the lesson
    // either.
    const std::pair<QString, QString> casos[] = {
        {"3+2=", "3 tarjetas: 3 + 2 = 5: 3 tarjetas " + cuentas},
        {"7,#3+2=", "4 tarjetas: 7, #3 + 2 = 5: 3 tarjetas con los números escritos " + cuentas},
        {"1-5+1-5", "3 tarjetas: (1 a 5) + (1 a 5): 3 tarjetas, números al azar " + cuentas},
        {"10:3,7", "1 tarjeta: ninguna, 7 " + alInstante},
        {"1-5", "5 tarjetas: del 1 al 5 en orden al azar " + alInstante},
        {"1-997,1+1", "1000 tarjetas: del 1 al 997 en orden al azar, 1 + 1 = 2: 3 tarjetas " + cuentas},
        {"1-998,1+1", "1000 tarjetas: del 1 al 998 en orden al azar, 1 + 1 = 2: 3 tarjetas " + alInstante},
    };
    for (const auto& [contenido, linea] : casos) {
        EXPECT_EQ(vistaPrevia(contenido, 0).linea, linea);
        // conCuentas answers the same question apart from the line, and the two must agree: it is
        // true just where the line ends with the words about equations.
        EXPECT_EQ(conCuentas(contenido), linea.endsWith(cuentas)) << contenido.toStdString();
    }
    // A card shorter than the longest phrase may be kept longer by its words; one of 3 s never is.
    EXPECT_EQ(vistaPrevia("3+2=", 5).linea,
              "3 tarjetas: 3 + 2 = 5: 3 tarjetas (unos 2 s o más: las cuentas esperan a sus palabras)");
    // 29 tenths is the last time with the "o más" ending. Three such cards make 8.7 s, shown as 9,
    // the same figure as for 30 tenths, so only the ending tells the two apart.
    EXPECT_EQ(vistaPrevia("3+2=", 29).linea,
              "3 tarjetas: 3 + 2 = 5: 3 tarjetas (unos 9 s o más: las cuentas esperan a sus palabras)");
    EXPECT_EQ(vistaPrevia("3+2=", 30).linea, "3 tarjetas: 3 + 2 = 5: 3 tarjetas (unos 9 s)");
    // The same short time without an equation has no such ending; 2.5 s is shown as 3.
    EXPECT_EQ(vistaPrevia("1-5", 5).linea, "5 tarjetas: del 1 al 5 en orden al azar (unos 3 s)");
    // The second argument says that there are equations. It changes the text for 0 and leaves the
    // one for 40 as it is.
    EXPECT_EQ(textoTiempoBit(0, true), "0: cada lección termina en cuanto se han dicho sus cuentas");
    EXPECT_EQ(textoTiempoBit(40, true), "4 s por tarjeta");
}

TEST(VistaPrevia, TheTextShowsTheLineThenTheFirstWarnings) {
    // None of the three letters is a number, so there are three warnings to cut from.
    const VistaPrevia v = vistaPrevia("a,b,c", 40);
    // The argument limits how many warnings are written out; the others are only counted, in a
    // last line.
    EXPECT_EQ(v.texto(1),
              "3 tarjetas: 0, 0, 0 (unos 12 s)\n«a» no es un número: Puntal lo lee como 0\n(y 2 avisos más)");
    // With room for all three there is no counting line.
    EXPECT_EQ(v.texto(3),
              "3 tarjetas: 0, 0, 0 (unos 12 s)\n«a» no es un número: Puntal lo lee como 0\n"
              "«b» no es un número: Puntal lo lee como 0\n«c» no es un número: Puntal lo lee como 0");
}

TEST(VistaPrevia, TheTimePerCardReadsInSeconds) {
    EXPECT_EQ(textoTiempoBit(40), "4 s por tarjeta");
    // The decimal sign is a comma, and whole seconds are written without decimals.
    EXPECT_EQ(textoTiempoBit(25), "2,5 s por tarjeta");
    EXPECT_EQ(textoTiempoBit(5), "0,5 s por tarjeta");
    // 600 tenths is exactly a minute and has no remark; 601, below, is the first that does. At the
    // other end, 5 tenths has none and 1 has.
    EXPECT_EQ(textoTiempoBit(600), "60 s por tarjeta");
    EXPECT_EQ(textoTiempoBit(1),
              "0,1 s por tarjeta: menos de medio segundo, el niño apenas verá cada tarjeta");
    EXPECT_EQ(textoTiempoBit(601), "60,1 s por tarjeta: más de un minuto por tarjeta");
    // Without the second argument the lesson is taken to have no equations, so it ends at once.
    EXPECT_EQ(textoTiempoBit(0), "0: cada lección termina al instante");
}

TEST(VistaPrevia, ATimeWithDecimalsSaysWhatToType) {
    // Comma and point both count as the decimal sign, and the text is quoted as typed but without
    // the spaces around it. Half a tenth rounds up: 2.25 s is 22.5 tenths, so 23, and 0,05 s
    // becomes 1 rather than 0. A whole number needs no advice, and a lone comma or a trailing
    // letter gets none.
    const std::pair<QString, QString> casos[] = {
        {"1,5", "1,5 → escriba 15 (décimas de segundo)"},
        {" 2.25 ", "2.25 → escriba 23 (décimas de segundo)"},
        {"0,05", "0,05 → escriba 1 (décimas de segundo)"},
        {",", ""},
        {"15", ""},
        {"1,5s", ""},
    };
    for (const auto& [tecleado, dicho] : casos)
        EXPECT_EQ(tiempoConDecimales(tecleado), dicho) << tecleado.toStdString();
}

}  // namespace
