// The main dialog's choice of child in process: none for a Tablero started by hand; from the
// menu, the children and "Añadir un niño…", each choice the child's folder and title, and a name
// that would be a path refused.
#include "tablero/dialogos/eleccion_nino.h"

#include "tablero/dialogos/tablero_dlg.h"
#include "tests/support/temp_dir.h"
#include "tests/tablero/qt_prueba.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

using testsupport::readFile;
using testsupport::writeFile;
namespace fs = std::filesystem;

// One dialog is walked through a chain of states: Ana open, Luis chosen, a bad name refused, Eva
// added. Each step starts from the child the step before left current, so the order matters. A
// choice is checked by its effects: the working directory, the title, the lesson shown and the
// family folder's Tablero.ini.
TEST(EleccionNino, OnlyFromTheMenuAndEachChildIsItsOwnFolder) {
    asegurarAplicacion();
    testsupport::TempDir dir;
    const fs::path f = dir.path();
    fs::create_directories(f / "Ana");
    fs::create_directories(f / "Luis");
    writeFile(f / "Ana" / "Tablero.ini", "[General]\nLecciones=3\nLeccionActual=2\n");
    // The working directory is what makes Ana the current child: the family below is given only
    // the parent folder.
    testsupport::ScopedCwd cwd(f / "Ana");
    {
        CTableroDlg aMano;
        EXPECT_EQ(aMano.findChild<QComboBox*>(QStringLiteral("nino")), nullptr);
        EXPECT_EQ(aMano.windowTitle(), "Tablero");
    }
    CTableroDlg dlg;
    dlg.usarFamilia(tablero::Familia(QString::fromStdString(f.string())));
    mostrarActiva(&dlg);
    auto* lista = dlg.findChild<QComboBox*>(QStringLiteral("nino"));
    ASSERT_NE(lista, nullptr);
    QStringList nombres;
    for (int i = 0; i < lista->count(); ++i) nombres << lista->itemText(i);
    EXPECT_EQ(nombres, (QStringList{"Ana", "Luis", QString::fromUtf8("Añadir un niño…")}));
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Tablero — Ana"));
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("leccion"))->text(), "2");

    lista->setFocus();
    // A key press, since setting the index from code would not emit "activated".
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(QDir::currentPath().toStdString(), (f / "Luis").string());
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Tablero — Luis"));
    // Luis has no Tablero.ini, so the lesson falls back to 1, where Ana's file gave 2.
    EXPECT_EQ(dlg.findChild<QLineEdit*>(QStringLiteral("leccion"))->text(), "1");
    EXPECT_EQ(readFile(f / "Tablero.ini"), "[General]\nNino=Luis\n");

    auto* eleccion = dlg.findChild<EleccionNino*>();
    Avisos avisos;
    QString nombre = QStringLiteral("../fuera");
    // Stands in for asking the user; `nombre` is captured by reference, so assigning it later
    // changes the next answer.
    eleccion->pedirNombre = [&](QWidget*) { return std::optional<QString>(nombre); };
    QTest::keyClick(lista, Qt::Key_End);
    ASSERT_EQ(avisos.mensajes.size(), 1u);
    // From the family folder "../fuera" would land beside it, hence the parent path.
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "fuera"));
    EXPECT_EQ(lista->currentText(), "Luis");
    EXPECT_EQ(QDir::currentPath().toStdString(), (f / "Luis").string());

    nombre = QStringLiteral("Eva");
    // End chooses the adding entry again only because the refusal put the list back on Luis.
    QTest::keyClick(lista, Qt::Key_End);
    EXPECT_EQ(QDir::currentPath().toStdString(), (f / "Eva").string());
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("Tablero — Eva"));
    EXPECT_EQ(readFile(f / "Tablero.ini"), "[General]\nNino=Eva\n");
}
