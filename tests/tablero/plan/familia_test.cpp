// One plan for each child: the names a child's folder may have, the first start of a family
// folder (an earlier plan becomes the first child's), adding and remembering a child.
#include "tablero/plan/familia.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tablero;
using testsupport::readFile;
using testsupport::writeFile;
namespace fs = std::filesystem;

// The validity check looks only at the string and touches no disk. Accents, digits and inner
// spaces pass; dots, slashes and control characters do not.
TEST(Familia, ANameIsLettersDigitsAndSpacesNeverAPath) {
    for (const char* bien : {"Ana", "Niño 1", "José María", "Zoë 2", "ß"})
        EXPECT_TRUE(nombreDeNinoValido(QString::fromUtf8(bien))) << bien;
    // The last name has 41 characters, so length alone refuses it. "Ana." and ".Ana" fail for a
    // dot at either end, and "Tablero.ini" would clash with the settings file that sits beside the
    // children's folders.
    for (const char* mal : {"", "   ", "../Ana", "Ana/Luis", "..", ".Ana", ".", "Ana.", "a\\b", "Ana\n",
                            "Ana:1", "Tablero.ini", "01234567890123456789012345678901234567890"})
        EXPECT_FALSE(nombreDeNinoValido(QString::fromUtf8(mal))) << mal;
}

TEST(Familia, TheFirstChildTakesTheEarlierPlanAndEachChildIsItsOwnFolder) {
    testsupport::TempDir dir;
    const fs::path f = dir.path();
    writeFile(f / "Tablero.ini", "[General]\nLecciones=1\n");
    writeFile(f / "Diario.csv", "fecha\n");
    writeFile(f / "mama_3.WAV", "RIFF");
    writeFile(f / "notas.txt", "other things stay");
    fs::create_directories(f / ".oculta");
    const Familia familia(QString::fromStdString(f.string()));
    EXPECT_TRUE(familia.ninos().isEmpty()) << "a hidden folder is no child";
    EXPECT_TRUE(familia.ultimo().isEmpty());

    // A false result means success, for empezar as for anadir.
    ASSERT_FALSE(familia.empezar(QString::fromUtf8("Niño 1")));
    const fs::path primero = f / "Niño 1";
    EXPECT_EQ(readFile(primero / "Tablero.ini"), "[General]\nLecciones=1\n");
    EXPECT_EQ(readFile(primero / "Diario.csv"), "fecha\n");
    EXPECT_EQ(readFile(primero / "mama_3.WAV"), "RIFF");
    EXPECT_FALSE(fs::exists(f / "Tablero.ini"));
    EXPECT_EQ(readFile(f / "notas.txt"), "other things stay");
    // False comes back here too, although no folder is made, so the list of children has to be
    // checked as well.
    EXPECT_FALSE(familia.empezar(QStringLiteral("Otro"))) << "with children, nothing happens";
    EXPECT_EQ(familia.ninos(), QStringList{QString::fromUtf8("Niño 1")});

    // The spaces around the name are trimmed before the folder is made.
    EXPECT_FALSE(familia.anadir(QStringLiteral("  Ana ")));
    EXPECT_TRUE(fs::is_directory(f / "Ana"));
    EXPECT_TRUE(familia.anadir(QStringLiteral("ana"))) << "the same name in other case";
    EXPECT_TRUE(familia.anadir(QStringLiteral("../fuera")));
    // Had the path been followed, the folder would lie beside the temporary one, not inside it.
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "fuera"));
    EXPECT_EQ(familia.ninos(), (QStringList{QStringLiteral("Ana"), QString::fromUtf8("Niño 1")}));

    EXPECT_EQ(familia.ultimo(), "Ana") << "without a memory, the first in order";
    ASSERT_TRUE(familia.recordar(QString::fromUtf8("Niño 1")));
    EXPECT_EQ(familia.ultimo(), QString::fromUtf8("Niño 1"));
    // The earlier Tablero.ini moved into the first child's folder, so recordar starts a new one
    // that holds only the remembered name.
    EXPECT_EQ(readFile(f / "Tablero.ini"), "[General]\nNino=Niño 1\n");
    // The memory still names this child; ultimo must notice that the folder is gone.
    fs::remove_all(primero);
    EXPECT_EQ(familia.ultimo(), "Ana") << "a child whose folder went";
}
