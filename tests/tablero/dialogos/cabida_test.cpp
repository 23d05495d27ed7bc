// Every dialog fits the screen it opens on: on a desktop of a 1024 × 768 and a 1366 × 768 screen,
// at the resolution the run gives (QT_FONT_DPI: 96 here, 120 and 144 again in CMakeLists.txt),
// in both languages, Advanced (with and without a plan), the help page, the diary and the voice
// dialog lie inside their screen's available area with the buttons that close them, and every
// frame in them is drawn whole.
#include "tablero/dialogos/avanzado.h"
#include "tablero/dialogos/ayuda.h"
#include "tablero/dialogos/diario_dlg.h"
#include "tablero/dialogos/traducciones.h"
#include "tablero/dialogos/voz_dlg.h"
#include "tests/support/temp_dir.h"
#include "tests/tablero/qt_prueba.h"

#include <QAbstractScrollArea>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// Qt's offscreen platform with the two smallest screens a family may have, side by side.
const bool dosPantallas = [] {
    static TempDir dir;
    writeFile(dir / "pantallas.json",
              R"({"screens": [)"
              R"({"name": "portatil", "x": 0, "y": 0, "width": 1024, "height": 768},)"
              R"({"name": "ancha", "x": 1024, "y": 0, "width": 1366, "height": 768}]})");
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + (dir / "pantallas.json").string()).c_str());
    return true;
}();

// Whether `w` lies inside a scrolled view (its content, which may be out of sight by design).
bool desplazado(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* vista = qobject_cast<const QAbstractScrollArea*>(p);
            vista && vista->viewport()->isAncestorOf(w))
            return true;
    return false;
}

std::string nombre(const QWidget* w) {
    if (auto* boton = qobject_cast<const QAbstractButton*>(w)) return boton->text().toStdString();
    if (auto* grupo = qobject_cast<const QGroupBox*>(w)) return grupo->title().toStdString();
    return (w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName())
        .toStdString();
}

// The shown `dialogo` inside `pantalla`'s available area, with each of `cierres` whole inside
// it, and every frame (a group, a list, a label, a scrolled area) whole inside its parent.
void comprobarCabida(QWidget* dialogo, const QScreen* pantalla,
                     const std::vector<QAbstractButton*>& cierres) {
    const QRect libre = pantalla->availableGeometry();
    EXPECT_TRUE(libre.contains(dialogo->frameGeometry()))
        << nombre(dialogo) << " " << dialogo->frameGeometry().width() << " x "
        << dialogo->frameGeometry().height() << " on " << libre.width() << " x " << libre.height();
    ASSERT_FALSE(cierres.empty());
    for (QAbstractButton* b : cierres) {
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible()) << nombre(b);
        EXPECT_EQ(b->visibleRegion(), QRegion(b->rect())) << nombre(b) << " cut by what holds it";
        const QRect enDialogo(b->mapTo(dialogo, QPoint(0, 0)), b->size());
        EXPECT_TRUE(dialogo->rect().contains(enDialogo)) << nombre(b);
        EXPECT_TRUE(libre.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << nombre(b);
    }
    for (QWidget* w : dialogo->findChildren<QWidget*>()) {
        if (!w->isVisible() || desplazado(w) || !(qobject_cast<QFrame*>(w) || qobject_cast<QGroupBox*>(w)))
            continue;
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
            << nombre(w) << " in " << nombre(w->parentWidget());
    }
}

class Cabida : public ::testing::Test {
protected:
    void SetUp() override {
        asegurarAplicacion();
        ASSERT_EQ(QGuiApplication::screens().size(), 2);
        writeFile(dir / "client.conf", "autospawn = no\n");
        setenv("PULSE_CLIENTCONFIG", (dir / "client.conf").c_str(), 1);
        setenv("PULSE_SERVER", ("unix:" + (dir / "ninguno").string()).c_str(), 1);
    }
    // `probar` for each screen, in each language, with a window in the middle of that screen
    // for the dialogs' parent.
    void enCadaPantalla(const std::function<void(QWidget* padre, const QScreen* pantalla)>& probar) {
        for (const char* idioma : {"es-ES", "en-GB"}) {
            const tablero::Traducciones traducciones({QString::fromLatin1(idioma)});
            for (QScreen* pantalla : QGuiApplication::screens()) {
                SCOPED_TRACE(std::string(idioma) + " on " + pantalla->name().toStdString());
                QWidget padre;
                padre.setScreen(pantalla);
                padre.setGeometry(QRect(QPoint(0, 0), QSize(300, 200))
                                      .translated(pantalla->availableGeometry().center() - QPoint(150, 100)));
                probar(&padre, pantalla);
            }
        }
    }

    TempDir dir;
    ScopedCwd cwd{dir.path()};
    Avisos avisos;
};

TEST_F(Cabida, Advanced) {
    for (const char* plan :
         {"", "[General]\nLecciones=3\n[Lecciones]\nLeccion1=1-5\nLeccion2=6,7\nLeccion3=8\n"}) {
        writeFile(dir / "Tablero.ini", plan);
        SCOPED_TRACE(*plan ? "a plan" : "no plan");
        enCadaPantalla([](QWidget* padre, const QScreen* pantalla) {
            Avanzado dlg(padre);
            dlg.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
            std::vector<QAbstractButton*> cierres = {dlg.findChild<QPushButton*>("guardar"),
                                                     dlg.findChild<QPushButton*>("cancelar")};
            if (auto* inicio = dlg.findChild<QPushButton*>("planDeInicio")) cierres.push_back(inicio);
            comprobarCabida(&dlg, pantalla, cierres);
        });
    }
}

TEST_F(Cabida, TheHelpPage) {
    enCadaPantalla([](QWidget* padre, const QScreen* pantalla) {
        CerradorModal cerrador([pantalla](QWidget* ayuda) {
            auto* botones = ayuda->findChild<QDialogButtonBox*>();
            ASSERT_NE(botones, nullptr);
            comprobarCabida(ayuda, pantalla, {botones->button(QDialogButtonBox::Close)});
            QTest::keyClick(ayuda, Qt::Key_Escape);
        });
        tablero::mostrarAyuda(padre);
        EXPECT_EQ(cerrador.titulos.size(), 1u);
    });
}

TEST_F(Cabida, TheDiary) {
    enCadaPantalla([](QWidget* padre, const QScreen* pantalla) {
        DiarioDlg dlg(padre, QDate(2026, 3, 1));
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        comprobarCabida(&dlg, pantalla, {dlg.findChild<QDialogButtonBox*>()->buttons().value(0)});
    });
}

TEST_F(Cabida, TheVoiceDialog) {
    enCadaPantalla([](QWidget* padre, const QScreen* pantalla) {
        // Its longest texts: a voice with nothing recorded yet, a plan with equations' words.
        VozDlg dlg({"1-20", "21-40", "3+2=,6:2="}, "mama", padre);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        comprobarCabida(&dlg, pantalla,
                        {dlg.findChild<QPushButton*>("usar"), dlg.findChild<QPushButton*>("cerrar")});
    });
}

}  // namespace
