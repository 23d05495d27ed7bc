// The dialogs' access to a settings file that no program of ours wrote: what the adult is told
// when it is read, why a save fails, and the file's bytes kept as they were.
#include "tablero/plan/ajustes.h"

#include "tests/support/temp_dir.h"

#include <QDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace tablero;
using testsupport::readFile;
using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::writeFile;
namespace fs = std::filesystem;

namespace {

// The cases share one folder: hacer puts a Tablero.ini there, the read is checked, then a save
// must fail with motivo and leave the bytes alone. The file is removed last, so the next case
// starts without one.
TEST(Ajustes, AFileThatCannotBeTheSettingsIsSaidAndNeverWritten) {
    TempDir dir;
    ScopedCwd cwd(dir.path());
    struct Caso {
        const char* que;
        std::function<void()> hacer;
        QString motivo;
        bool seLee;  // the file is there to read, but it is not ours: said when read
    };
    // Used when the test runs as root, to give the link an owner other than the test's user.
    const uid_t otro = 65534;
    const Caso casos[] = {
        {"a folder", [] { fs::create_directory("Tablero.ini"); },
         "Tablero.ini no es un archivo (es una carpeta u otra cosa)", true},
        {"a FIFO", [] { ASSERT_EQ(::mkfifo("Tablero.ini", 0600), 0); },
         "Tablero.ini no es un archivo (es una carpeta u otra cosa)", true},
        {"a link to /dev/zero", [] { fs::create_symlink("/dev/zero", "Tablero.ini"); },
         "Tablero.ini no es un archivo (es una carpeta u otra cosa)", true},
        {"UTF-16", [] { writeFile("Tablero.ini", std::string("\xFF\xFE[\0G\0]\0\n\0", 10)); },
         "Tablero.ini no es un archivo de texto", true},
        {"binary",
         [] {
             // The literal is split after \x7F because a hex escape takes every hex digit that
             // follows, and E is one. The length 8 is given because the bytes include NULs, where
             // a plain C string would end.
             writeFile("Tablero.ini", std::string("\x7F"
                                                  "ELF\x02\x01\0\0",
                                                  8));
         },
         "Tablero.ini no es un archivo de texto", true},
        {"a link planted by another user",
         [&] {
             writeFile("suyo.ini", "[General]\n");
             fs::create_symlink("suyo.ini", "Tablero.ini");
             if (::geteuid() == 0) {
                 // lchown changes the link itself and does not follow it, so suyo.ini keeps its
                 // owner and the link alone is foreign.
                 ASSERT_EQ(::lchown("Tablero.ini", otro, otro), 0);
             }
         },
         "Tablero.ini es un enlace de otro usuario o a un archivo de otro usuario", false},
        {"read-only",
         [] {
             writeFile("Tablero.ini", "[General]\n");
             // Reading stays allowed, so the read reports no problem and the refusal appears at
             // the save.
             fs::permissions("Tablero.ini", fs::perms::owner_read);
         },
         "el archivo Tablero.ini es de solo lectura", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        c.hacer();
        // Only root can give a link away.
        if (std::string(c.que) == "a link planted by another user" && ::geteuid() != 0) {
            fs::remove("Tablero.ini");
            continue;
        }
        // is_regular_file follows links, so a link to suyo.ini is compared by its target's bytes.
        // Folders, FIFOs and /dev/zero are left out: a FIFO without a writer would block the read
        // and /dev/zero has no end.
        const std::string antes = fs::is_regular_file("Tablero.ini") ? readFile("Tablero.ini") : "";
        const std::optional<QString> problema = LecturaAjustes().problema();
        EXPECT_EQ(problema.has_value(), c.seLee);
        if (c.seLee) {
            EXPECT_TRUE(problema->startsWith("No se puede leer el plan: " + c.motivo + "."))
                << problema->toStdString();
        }
        EscrituraAjustes escritura;
        escritura.numero(common::settings::kTodayPass, 2);
        // The save gives the bare reason, without the "No se puede leer el plan" that the read
        // puts before it.
        EXPECT_EQ(escritura.escribir(), std::optional<QString>(c.motivo));
        if (fs::is_regular_file("Tablero.ini")) {
            EXPECT_EQ(readFile("Tablero.ini"), antes);
        }
        fs::remove("Tablero.ini");
    }
}

}  // namespace
