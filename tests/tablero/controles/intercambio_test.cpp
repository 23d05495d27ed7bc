// The data exchange that both dialogs share: how numbers are read, the order of the checks
// and what a failure leaves behind.
#include "tablero/controles/intercambio.h"

#include "tests/tablero/qt_prueba.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace tablero;

namespace {

TEST(LeerSinSigno, ReadsLikePercentU) {
    struct Caso {
        QString texto;
        std::optional<uint32_t> valor;
    };
    const Caso casos[] = {
        {"40", 40u},
        {"3x", 3u},
        {"  \t7", 7u},
        {"+5", 5u},
        {"007", 7u},
        {"0", 0u},
        {"-1", 4294967295u},
        {"-3", 4294967293u},
        {"4294967295", 4294967295u},
        {"99999999999999999999", 4294967295u},  // beyond 32 bits: the largest value
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"x3", std::nullopt},
        {"- 5", std::nullopt},
        {"+", std::nullopt},
        {QString(62, u' ') + "5", 5u},            // the 63rd character is still read
        {QString(63, u' ') + "5", std::nullopt},  // the 64th is not
        {"12" + QString(70, u'9'), 4294967295u},
        {QString::fromUtf8("٣"), std::nullopt},  // only ASCII digits count
    };
    for (const auto& c : casos) EXPECT_EQ(leerSinSigno(c.texto), c.valor) << c.texto.toStdString();
}

TEST(Mensajes, NameTheirField) {
    EXPECT_EQ(mensajeEntero("Pase Actual"), QString::fromUtf8("Pase Actual: escriba un número entero."));
    EXPECT_EQ(mensajeRango(QString::fromUtf8("Lección de hoy"), 1, 3),
              QString::fromUtf8("Lección de hoy: escriba un número entero entre 1 y 3."));
    EXPECT_EQ(mensajeRango("", 1, 4294967295u),
              QString::fromUtf8("escriba un número entero entre 1 y 4294967295."));
}

class IntercambioTest : public ::testing::Test {
protected:
    void SetUp() override {
        asegurarAplicacion();
        ventana.resize(200, 100);
        uno = new QLineEdit(&ventana);
        dos = new QLineEdit(&ventana);
        dos->move(0, 40);
        // A field is named by the label whose buddy it is, without its access key mark and colon.
        (new QLabel(QString::fromUtf8("&Uno && más: "), &ventana))->setBuddy(uno);
        (new QLabel("Dos", &ventana))->setBuddy(dos);
    }

    // The same order as a dialog: a number with its range, then another number.
    bool leer() {
        Intercambio dx(Sentido::leer);
        dx.numero(uno, a);
        dx.rango(a, 1, 3);
        dx.numero(dos, b);
        return dx.correcto();
    }

    QWidget ventana;
    QLineEdit* uno = nullptr;
    QLineEdit* dos = nullptr;
    uint32_t a = 100, b = 200;
    Avisos avisos;
};

TEST_F(IntercambioTest, ReadsEveryControlWhenAllPass) {
    uno->setText(" 2 lecciones");
    dos->setText("-1");
    EXPECT_TRUE(leer());
    EXPECT_EQ(a, 2u);
    EXPECT_EQ(b, 4294967295u);
    EXPECT_TRUE(avisos.mensajes.empty());
}

TEST_F(IntercambioTest, FirstFailureStopsWithItsMessageFocusAndSelection) {
    mostrarActiva(&ventana);
    uno->setText("abc");
    dos->setText("xyz");
    dos->setFocus();
    EXPECT_FALSE(leer());
    EXPECT_EQ(avisos.mensajes,
              std::vector<QString>{QString::fromUtf8("Uno & más: escriba un número entero.")});
    EXPECT_EQ(a, 100u);
    EXPECT_EQ(b, 200u);  // never reached
    EXPECT_EQ(QApplication::focusWidget(), uno);
    EXPECT_EQ(uno->selectedText(), "abc");
}

TEST_F(IntercambioTest, RangeFailureKeepsTheRejectedValueAndSkipsTheRest) {
    mostrarActiva(&ventana);
    uno->setText("-2");
    dos->setText("7");
    EXPECT_FALSE(leer());
    EXPECT_EQ(avisos.mensajes,
              std::vector<QString>{QString::fromUtf8("Uno & más: escriba un número entero entre 1 y 3.")});
    EXPECT_EQ(a, 4294967294u);  // a minus sign wraps, then fails the range as unsigned
    EXPECT_EQ(b, 200u);
    EXPECT_EQ(QApplication::focusWidget(), uno);
    EXPECT_EQ(uno->selectedText(), "-2");
}

TEST_F(IntercambioTest, CheckingQuietlyRecordsTheFailureWithoutABoxOrAMove) {
    mostrarActiva(&ventana);
    uno->setText("2");
    dos->setText("x");
    uno->setFocus();
    uno->setCursorPosition(1);
    Intercambio dx(Sentido::comprobar);
    dx.numero(uno, a);
    dx.rango(a, 1, 3);
    dx.numero(dos, b);
    EXPECT_FALSE(dx.correcto());
    EXPECT_EQ(dx.fallido(), dos);
    EXPECT_EQ(dx.mensaje(), QString::fromUtf8("Dos: escriba un número entero."));
    EXPECT_EQ(a, 2u);  // read as by leer
    EXPECT_TRUE(avisos.mensajes.empty());
    EXPECT_EQ(QApplication::focusWidget(), uno);
    EXPECT_FALSE(dos->hasSelectedText());

    dos->setText("5");
    Intercambio bien(Sentido::comprobar);
    bien.numero(uno, a);
    bien.numero(dos, b);
    EXPECT_TRUE(bien.correcto());
    EXPECT_EQ(bien.fallido(), nullptr);
    EXPECT_EQ(b, 5u);
}

TEST_F(IntercambioTest, RangeBounds) {
    for (const char* texto : {"0", "4"}) {
        uno->setText(texto);
        EXPECT_FALSE(leer()) << texto;
    }
    for (const char* texto : {"1", "3"}) {
        uno->setText(texto);
        dos->setText("0");
        EXPECT_TRUE(leer()) << texto;
    }
    EXPECT_EQ(avisos.mensajes.size(), 2u);
}

TEST_F(IntercambioTest, ShowingTouchesOnlyChangedControlsAndNotifiesNothing) {
    uno->setText("12");
    uno->setModified(true);  // the adult's own edit; it must survive a show of the same value
    dos->setText("1");
    QSignalSpy cambiosUno(uno, &QLineEdit::textChanged), cambiosDos(dos, &QLineEdit::textChanged);
    a = 12;
    b = 4294967295u;
    Intercambio dx(Sentido::mostrar);
    dx.numero(uno, a);
    dx.rango(a, 1, 3);  // never checked while showing
    dx.numero(dos, b);
    EXPECT_TRUE(dx.correcto());
    EXPECT_TRUE(uno->isModified());
    EXPECT_EQ(dos->text(), "4294967295");
    EXPECT_EQ(cambiosUno.count(), 0);
    EXPECT_EQ(cambiosDos.count(), 0);
    EXPECT_TRUE(avisos.mensajes.empty());
}

TEST_F(IntercambioTest, TextsAndRadioFlags) {
    QRadioButton si("si", &ventana), no("no", &ventana);
    QString texto = QString::fromUtf8("  1, 2,ñ ");
    bool marcaSi = false, marcaNo = true;
    {
        Intercambio dx(Sentido::mostrar);
        dx.texto(uno, texto);
        dx.marca(&si, marcaSi);
        dx.marca(&no, marcaNo);
    }
    EXPECT_EQ(uno->text(), texto);
    EXPECT_FALSE(si.isChecked());
    EXPECT_TRUE(no.isChecked());

    si.click();  // the exclusive pair: checking one unchecks the other
    uno->setText(" a ");
    Intercambio dx(Sentido::leer);
    dx.texto(uno, texto);
    dx.marca(&si, marcaSi);
    dx.marca(&no, marcaNo);
    EXPECT_TRUE(dx.correcto());
    EXPECT_EQ(texto, " a ");
    EXPECT_TRUE(marcaSi);
    EXPECT_FALSE(marcaNo);
}

// A message box that a test did not expect fails the test at once with the box's text, and is
// put away unanswered, so that the test goes on to its end instead of waiting for its time-out.
TEST(CajaInesperada, FailsTheTestAtOnceWithItsText) {
    asegurarAplicacion();
    QWidget ventana;
    mostrarActiva(&ventana);
    EXPECT_NONFATAL_FAILURE(avisar(&ventana, "Nadie espera este aviso."), "Nadie espera este aviso.");
    bool respuesta = true;
    EXPECT_NONFATAL_FAILURE(respuesta = preguntar(&ventana, QString::fromUtf8("¿Seguro?")), "¿Seguro?");
    EXPECT_FALSE(respuesta);
    EXPECT_NONFATAL_FAILURE(avisarConDetalles(&ventana, "Un fallo.", "Sus detalles."), "Un fallo.");
    // While a CerradorModal lives, the boxes are its own.
    CerradorModal cerrador;
    avisar(&ventana, "Esperado.");
    EXPECT_EQ(cerrador.titulos, std::vector<QString>{"Tablero"});
}

}  // namespace
