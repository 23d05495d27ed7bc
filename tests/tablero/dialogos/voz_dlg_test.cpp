// The voice dialog without a sound server (none is reachable from this test program: the
// server address leads nowhere and no client may start one): the rows, the files, the names,
// and the message when there is no microphone. Recording itself is tried in voz_sonido_test.
#include "tablero/dialogos/voz_dlg.h"

#include "common/profile.h"
#include "tablero/dialogos/avanzado.h"
#include "tablero/sonido/toma.h"
#include "tablero/sonido/voz.h"
#include "tests/support/temp_dir.h"
#include "tests/tablero/qt_prueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace tablero;

using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

class VozDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeFile(dir / "client.conf", "autospawn = no\n");
        setenv("PULSE_CLIENTCONFIG", (dir / "client.conf").c_str(), 1);
        setenv("PULSE_SERVER", ("unix:" + (dir / "ninguno").string()).c_str(), 1);
        asegurarAplicacion();
    }
    void abrir(const QStringList& lecciones, const QString& voz) {
        dlg = std::make_unique<VozDlg>(lecciones, voz);
        mostrarActiva(dlg.get());
    }
    template <class T>
    T* control(const QString& nombre) {
        return dlg->findChild<T*>(nombre);
    }
    QString faltanTexto() { return control<QLabel>("faltan")->text(); }
    // The "Grabado" column of `numero`.
    QString estado(int numero) {
        auto* tabla = control<QTableWidget>("numeros");
        for (int fila = 0; fila < tabla->rowCount(); ++fila)
            if (tabla->item(fila, 0)->text() == QString::number(numero)) return tabla->item(fila, 1)->text();
        return {};
    }
    // The rows' sounds as they read: numbers, then words.
    QStringList filas() {
        auto* tabla = control<QTableWidget>("numeros");
        QStringList r;
        for (int fila = 0; fila < tabla->rowCount(); ++fila) r << tabla->item(fila, 0)->text();
        return r;
    }
    std::vector<int> numeros() {
        std::vector<int> r;
        for (const QString& f : filas())
            if (bool esNumero = false; f.toInt(&esNumero), esNumero) r.push_back(f.toInt());
        return r;
    }

    TempDir dir;
    ScopedCwd cwd{dir.path()};
    Avisos avisos;
    std::unique_ptr<VozDlg> dlg;
};

TEST_F(VozDlgTest, ThePlansNumbersComeFirstAndTheMissingOnesAreCountedAsRecordingsComeAndGo) {
    const std::string toma = imagenWave(std::vector<int16_t>{1, 2, 3});
    writeFile(dir / "3MAMA.WAV", toma);
    writeFile(dir / "50mama.WAV", toma);
    writeFile(dir / "2mama.WAV", "");  // no take: there, but it cannot be used
    abrir({"1-3", "12, 3"}, "mama");
    const std::vector<int> orden = numeros();
    ASSERT_EQ(orden.size(), 101u);
    EXPECT_EQ(std::vector<int>(orden.begin(), orden.begin() + 5), std::vector<int>({1, 2, 3, 12, 0}));
    EXPECT_EQ(faltanTexto(), "faltan 3 de los números del plan");
    EXPECT_TRUE(control<QPushButton>("escuchar3")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("escuchar1")->isEnabled());
    EXPECT_EQ(estado(2), "no se puede usar: no es una grabación de Tablero (vacía o de otro formato)");
    EXPECT_FALSE(control<QPushButton>("escuchar2")->isEnabled());
    EXPECT_TRUE(control<QPushButton>("borrar2")->isEnabled());
    EXPECT_EQ(estado(3), "Sí");
    EXPECT_EQ(estado(1), "No");
    QTest::mouseClick(control<QPushButton>("borrar2"), Qt::LeftButton);

    QTest::mouseClick(control<QPushButton>("borrar3"), Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(dir / "3MAMA.WAV"));
    EXPECT_EQ(faltanTexto(), "faltan 4 de los números del plan");
    EXPECT_FALSE(control<QPushButton>("borrar3")->isEnabled());

    // Another name is another voice: its own files.
    writeFile(dir / "1papa.WAV", toma);
    teclear(control<QLineEdit>("nombre"), "papa");
    EXPECT_EQ(faltanTexto(), "faltan 3 de los números del plan");
    EXPECT_TRUE(control<QPushButton>("borrar1")->isEnabled());
    EXPECT_TRUE(avisos.mensajes.empty());
    // The words of an equation after the numbers, none of them the plan's.
    EXPECT_EQ(filas().mid(101), (QStringList{"más", "menos", "por", "entre", "es igual a"}));
}

// An equation's numbers and words are the plan's: listed first and counted in "faltan".
TEST_F(VozDlgTest, AnEquationsNumbersAndWordsAreThePlans) {
    const std::string toma = imagenWave(std::vector<int16_t>{1, 2, 3});
    writeFile(dir / "5mama.WAV", toma);
    abrir({"3+2=", "1-2x2"}, "mama");
    EXPECT_EQ(filas().mid(0, 9), (QStringList{"1", "2", "3", "4", "5", "más", "por", "es igual a", "0"}));
    EXPECT_EQ(faltanTexto(), "faltan 7 de los números y palabras del plan");
    writeFile(dir / "MASMAMA.WAV", toma);
    teclear(control<QLineEdit>("nombre"), "mama");
    EXPECT_EQ(faltanTexto(), "faltan 6 de los números y palabras del plan");
    EXPECT_TRUE(control<QPushButton>("borrarMAS")->isEnabled());
    QTest::mouseClick(control<QPushButton>("borrarMAS"), Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(dir / "MASMAMA.WAV"));
    EXPECT_EQ(faltanTexto(), "faltan 7 de los números y palabras del plan");
}

TEST_F(VozDlgTest, WithoutAMicrophoneOrAValidNameNothingIsRecorded) {
    abrir({"5"}, "");
    for (const char* nombre : {"", "mi/voz", "..", "ingles", "2a"}) {
        teclear(control<QLineEdit>("nombre"), nombre);
        QTest::mouseClick(control<QPushButton>("grabar5"), Qt::LeftButton);
        ASSERT_EQ(avisos.mensajes.size(), 1u) << nombre;
        EXPECT_FALSE(avisos.mensajes[0].contains("micrófono")) << nombre;
        avisos.mensajes.clear();
    }
    teclear(control<QLineEdit>("nombre"), "mama");
    QTest::mouseClick(control<QPushButton>("grabar5"), Qt::LeftButton);
    ASSERT_EQ(avisos.mensajes.size(), 1u);
    EXPECT_TRUE(avisos.mensajes[0].startsWith("No hay micrófono")) << avisos.mensajes[0].toStdString();
    EXPECT_EQ(control<QPushButton>("grabar5")->text(), "Grabar");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // client.conf alone
}

// The voice chosen in the dialog is the one Advanced then saves as "Idioma".
TEST_F(VozDlgTest, TheVoiceChosenBecomesAdvancedsLanguage) {
    writeFile(dir / "Tablero.ini", "[General]\nLecciones=1\nIdioma=ingles\n[Lecciones]\nLeccion1=4-6\n");
    Avanzado avanzado;
    mostrarActiva(&avanzado);
    CerradorModal cerrador([](QWidget* w) {
        auto* voz = qobject_cast<VozDlg*>(w);
        ASSERT_NE(voz, nullptr);
        EXPECT_EQ(voz->findChild<QLabel*>("faltan")->text(), "faltan 3 de los números del plan");
        teclear(voz->findChild<QLineEdit*>("nombre"), "abuela");
        QTest::mouseClick(voz->findChild<QPushButton*>("usar"), Qt::LeftButton);
    });
    QTest::mouseClick(avanzado.findChild<QPushButton*>("voz"), Qt::LeftButton);
    ASSERT_EQ(cerrador.titulos.size(), 1u);
    EXPECT_TRUE(avanzado.findChild<QRadioButton*>("otraVoz")->isChecked());
    QTest::mouseClick(avanzado.findChild<QPushButton*>("guardar"), Qt::LeftButton);
    EXPECT_EQ(common::ProfileSnapshot(common::kSettingsFile).read("General", "Idioma", "", 64), "abuela");
}

}  // namespace
