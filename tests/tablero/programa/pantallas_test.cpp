// The "Pantalla" choice: the screens Qt lists, numbered as Puntal numbers them, and the key the
// Advanced dialog reads and writes, on an offscreen desktop of three screens.
#include "tablero/programa/pantallas.h"

#include "common/profile.h"
#include "tablero/dialogos/avanzado.h"
#include "tablero/dialogos/traducciones.h"
#include "tests/support/temp_dir.h"
#include "tests/tablero/qt_prueba.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace tablero;
using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// Qt's offscreen platform with three screens, which it lists by name (the first is the primary),
// an order that is not Puntal's: the primary, one to its right, one to its left.
const bool tresPantallas = [] {
    static TempDir dir;
    writeFile(dir / "pantallas.json",
              R"({"screens": [)"
              R"({"name": "dp", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96},)"
              R"({"name": "hdmi", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96},)"
              R"({"name": "vga", "x": -1024, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96}]})");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + (dir / "pantallas.json").string()).c_str());
    return true;
}();

TEST(Pantallas, TheEntriesAreThePrimaryThenTheOthersByNumberNameAndSize) {
    asegurarAplicacion();
    ASSERT_EQ(QGuiApplication::screens().size(), 3);
    EXPECT_EQ(QGuiApplication::screens().at(1)->name(), "hdmi");
    const std::vector<common::Screen> pantallas = common::orderScreens(pantallasDelEscritorio());
    EXPECT_EQ(entradasPantalla(pantallas), QStringList({"principal", QString::fromUtf8("2 (vga, 1024 × 768)"),
                                                        QString::fromUtf8("3 (hdmi, 1920 × 1080)")}));
    {
        const Traducciones ingles({"en-GB"});
        EXPECT_EQ(entradasPantalla(pantallas).first(), "primary");
    }
    // A screen without a name, and a desktop Qt tells nothing of.
    EXPECT_EQ(entradasPantalla({{0, 0, 800, 600, true, ""}, {800, 0, 640, 480, false, ""}}),
              QStringList({"principal", QString::fromUtf8("2 (640 × 480)")}));
    EXPECT_EQ(entradasPantalla({}), QStringList({"principal"}));
}

class PantallaAvanzado : public ::testing::Test {
protected:
    void SetUp() override {
        asegurarAplicacion();
        cwd.emplace(dir.path());
    }
    std::string leer() {
        return common::ProfileSnapshot(common::kSettingsFile).read("General", "Pantalla", "<none>", 1024);
    }

    TempDir dir;
    std::optional<ScopedCwd> cwd;
    Avisos avisos;
};

// The entry shown for the file's value, and the value written after choosing another entry or
// none (while the time per card changes, so that "Guardar" writes something).
TEST_F(PantallaAvanzado, OpensOnTheFilesScreenAndWritesOnlyAChangedChoice) {
    struct Caso {
        const char* linea;  // in "General", or nothing
        int mostrada;       // the entry shown
        int elegida;        // the entry chosen, -1 none
        const char* escrito;
    } casos[] = {
        {nullptr, 0, -1, "<none>"},  // the primary, as always: nothing written
        {nullptr, 0, 2, "3"},
        {"Pantalla=3", 2, 0, "1"},
        {"Pantalla=2abc", 1, -1, "2abc"},  // read as "%d"
        {"Pantalla=9", 0, -1, "9"},        // not connected today: shown as the primary, kept
        {"Pantalla=0", 0, -1, "0"},
        {"Pantalla=tele", 0, 1, "2"},
        {"Pantalla=", 0, -1, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linea ? c.linea : "(no key)");
        writeFile(dir / "Tablero.ini", std::string("[General]\nTiempoBit=40\n") + (c.linea ? c.linea : "") +
                                           "\n[Lecciones]\nLeccion1=1\n");
        Avanzado dlg;
        mostrarActiva(&dlg);
        auto* pantalla = dlg.findChild<QComboBox*>("pantalla");
        ASSERT_NE(pantalla, nullptr);
        ASSERT_EQ(pantalla->count(), 3);
        EXPECT_EQ(pantalla->currentIndex(), c.mostrada);
        EXPECT_FALSE(dlg.hayCambios());
        if (c.elegida >= 0) {
            pantalla->setCurrentIndex(c.elegida);
            EXPECT_EQ(dlg.hayCambios(), c.elegida != c.mostrada);
        }
        teclear(dlg.findChild<QLineEdit*>("tiempoBit"), "30");
        CerradorModal cerrador;
        QTest::mouseClick(dlg.findChild<QPushButton*>("guardar"), Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(leer(), c.escrito);
    }
}

// Chosen back to the entry it opened on, an unknown value stays as the file has it.
TEST_F(PantallaAvanzado, AChoiceMadeAndUndoneKeepsTheFilesValue) {
    writeFile(dir / "Tablero.ini", "[General]\nPantalla=7\n");
    Avanzado dlg;
    mostrarActiva(&dlg);
    auto* pantalla = dlg.findChild<QComboBox*>("pantalla");
    pantalla->setCurrentIndex(1);
    pantalla->setCurrentIndex(0);
    teclear(dlg.findChild<QLineEdit*>("tiempoBit"), "30");
    CerradorModal cerrador;
    QTest::mouseClick(dlg.findChild<QPushButton*>("guardar"), Qt::LeftButton);
    EXPECT_EQ(leer(), "7");
}

}  // namespace
