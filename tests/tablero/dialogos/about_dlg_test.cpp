// The About box: its icon, texts and the ways it closes.
#include "tablero/dialogos/about_dlg.h"

#include "tablero/controles/unidades.h"
#include "tests/tablero/qt_prueba.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tablero;

namespace {

TEST(CAboutDlg, ShowsTheIconTheVersionAndAceptar) {
    asegurarAplicacion();
    CAboutDlg caja;
    // The expected size is worked out from the box's own font, so the check holds whatever font
    // the test runs with.
    const Unidades u(caja.font());
    EXPECT_EQ(caja.windowTitle(), QString::fromUtf8("Acerca de Tablero y Puntal"));
    EXPECT_EQ(caja.size(), u.size(257, 97));
    const QPixmap icono = caja.findChild<QLabel*>("icono")->pixmap();
    // Stops the test here, since the size and colour checks below mean nothing on a null pixmap.
    ASSERT_FALSE(icono.isNull());
    EXPECT_EQ(icono.size(), QSize(32, 32));
    EXPECT_FALSE(icono.toImage().allGray());  // a real picture, not a blank square
    QStringList textos;
    for (auto* l : caja.findChildren<QLabel*>()) textos << l->text();
    EXPECT_TRUE(textos.contains(QString::fromUtf8("Tablero, Puntal versión 1.0")));
    auto* aceptar = caja.findChild<QPushButton*>("aceptar");
    EXPECT_EQ(aceptar->text(), "Aceptar");
    EXPECT_TRUE(aceptar->isDefault());
}

TEST(CAboutDlg, AceptarEnterEscapeAndCloseAllCloseIt) {
    asegurarAplicacion();
    // Return and Escape are sent to the dialog, not to the button: QDialog turns Return into a
    // click on its default button and Escape into a reject.
    const std::vector<std::function<void(CAboutDlg&)>> formas = {
        [](CAboutDlg& c) { QTest::mouseClick(c.findChild<QPushButton*>("aceptar"), Qt::LeftButton); },
        [](CAboutDlg& c) { QTest::keyClick(&c, Qt::Key_Return); },
        [](CAboutDlg& c) { QTest::keyClick(&c, Qt::Key_Escape); },
        [](CAboutDlg& c) { c.close(); },
    };
    for (size_t i = 0; i < formas.size(); ++i) {
        // A new box for each way, shown first: on one already hidden, the visibility check would
        // pass without proving anything.
        CAboutDlg caja;
        mostrarActiva(&caja);
        formas[i](caja);
        EXPECT_FALSE(caja.isVisible()) << i;
    }
}

}  // namespace
