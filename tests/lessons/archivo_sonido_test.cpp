// Which file of the working directory a sound name stands for.
#include "puntal/lessons/sonido.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::writeFile;

TEST(ArchivoDeSonido, IsTheOneOfThatNameWhateverItsCase) {
    struct Caso {
        std::vector<const char*> archivos;
        const char* nombre;
        const char* hallado;  // "" for none
    };
    const Caso casos[] = {
        {{"101ingles.WAV"}, "101ingles.WAV", "101ingles.WAV"},
        {{"101INGLES.WAV"}, "101ingles.WAV", "101INGLES.WAV"},
        {{"101ingles.wav", "101INGLES.WAV", "101ingles.WAV"},
         "101ingles.WAV",
         "101ingles.WAV"},                                                       // exact first
        {{"101ingles.wav", "101INGLES.WAV"}, "101ingles.WAV", "101INGLES.WAV"},  // then byte order
        {{"101ingles.WAV"}, "101ingles.WA", ""},
        {{"101ingles.WAV"}, "101ingles.WAVE", ""},
        {{"7\xC3\xB1.WAV"}, "7\xC3\x91.WAV", ""},  // only ASCII letters match either case
        {{"x.WAV"}, "", ""},
    };
    for (const Caso& c : casos) {
        TempDir dir;
        ScopedCwd cwd(dir.path());
        for (const char* a : c.archivos) writeFile(dir / a, "x");
        EXPECT_EQ(lecciones::archivoDeSonido(c.nombre), c.hallado) << c.nombre;
    }
}

// Found in the directory's own listing: a folder of that name is found too (the player refuses
// it), a name that reaches elsewhere never.
TEST(ArchivoDeSonido, NeverOutsideTheDirectory) {
    TempDir dir;
    std::filesystem::create_directories(dir / "trabajo" / "sub");
    writeFile(dir / "x.WAV", "x");
    writeFile(dir / "trabajo" / "sub" / "x.WAV", "x");
    std::filesystem::create_directory(dir / "trabajo" / "Carpeta.WAV");
    ScopedCwd cwd(dir / "trabajo");
    const std::string absoluto = (dir / "x.WAV").string();
    for (const char* nombre :
         {"../x.WAV", "sub/x.WAV", "./sub", absoluto.c_str(), ".", "..", "sub/", "x.WAV"})
        EXPECT_EQ(lecciones::archivoDeSonido(nombre), "") << nombre;
    EXPECT_EQ(lecciones::archivoDeSonido("carpeta.wav"), "Carpeta.WAV");
    EXPECT_EQ(lecciones::archivoDeSonido("SUB"), "sub");
}

}  // namespace
