// The display program killed again and again while it writes the progress at the end of a
// lesson: a real process on the virtual display, a settings file large enough that every
// write of it takes a while.
#include "common/launch_token.h"
#include "common/profile.h"
#include "tests/support/file_watch.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using testsupport::TempDir;
using testsupport::writeFile;

// The temporary files that writes left beside the settings file.
std::vector<fs::path> temporales(const TempDir& dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind(".Tablero.ini.", 0) == 0) out.push_back(e.path());
    return out;
}

std::string leer(const TempDir& dir, const char* clave) {
    return common::ProfileSnapshot((dir / "Tablero.ini").c_str()).read("General", clave, "-", 16);
}

// Lesson 1 of 3 at its second and last pass: the end of the lesson moves both keys, from
// LeccionActual=1 / PaseActual=2 to LeccionActual=2 / PaseActual=1.
TEST(ProgresoInterrumpido, LessonAndPassChangeTogetherAndOldTemporaryFilesDoNotSurvive) {
    const std::string display = testsupport::xvfbDisplay();
    ASSERT_FALSE(display.empty()) << "the test set-up starts a virtual display for this test";
    TempDir dir;
    const std::string antes = "; " + std::string(4 << 20, '-') +
                              "\n[General]\nTiempoBit=1\nLecciones=3\nPasesPorLeccion=2\nLeccionActual=1\n"
                              "PaseActual=2\n[Lecciones]\nLeccion1=1\n";
    testsupport::ProcessOptions opciones;
    opciones.cwd = dir.path();
    opciones.env = {{"DISPLAY", display}, {"SDL_AUDIODRIVER", "dummy"}};
    const std::vector<std::string> orden{testsupport::builtProgram("Puntal").string(), common::kLaunchToken};

    // One whole run: how long from the first temporary file to the end of the program.
    writeFile(dir / "Tablero.ini", antes);
    std::chrono::microseconds escritura{};
    {
        testsupport::FileWatch vigilancia(dir / "Tablero.ini");
        testsupport::Process puntal(orden, opciones);
        ASSERT_TRUE(vigilancia.waitForCreated(".Tablero.ini.", 30000));
        const auto desde = std::chrono::steady_clock::now();
        ASSERT_TRUE(puntal.wait(30s).exited);
        escritura = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                          desde);
        ASSERT_EQ(leer(dir, "LeccionActual"), "2");
        ASSERT_EQ(leer(dir, "PaseActual"), "1");
    }

    std::mt19937 azar(20261216);
    std::vector<fs::path> abandonados;  // made old at the end of a round: the next start removes them
    int muertos = 0;
    for (int ronda = 0; ronda < 40; ++ronda) {
        SCOPED_TRACE("round " + std::to_string(ronda));
        writeFile(dir / "Tablero.ini", antes);
        testsupport::FileWatch vigilancia(dir / "Tablero.ini");
        testsupport::Process puntal(orden, opciones);
        ASSERT_TRUE(vigilancia.waitForCreated(".Tablero.ini.", 30000));
        std::this_thread::sleep_for(std::chrono::microseconds(azar() % (escritura.count() + 1)));
        puntal.kill(SIGKILL);
        if (puntal.wait(10s).signal == SIGKILL) ++muertos;

        const std::string leccion = leer(dir, "LeccionActual"), pase = leer(dir, "PaseActual");
        EXPECT_TRUE((leccion == "1" && pase == "2") || (leccion == "2" && pase == "1"))
            << "LeccionActual=" << leccion << " PaseActual=" << pase;
        for (const fs::path& viejo : abandonados) EXPECT_FALSE(fs::exists(viejo)) << viejo;

        // What this round left, and one more as a write killed long ago would leave it.
        writeFile(dir / (".Tablero.ini.Vj" + std::to_string(1000 + ronda)), "[General]\n");
        abandonados = temporales(dir);
        for (const fs::path& t : abandonados)
            fs::last_write_time(t, fs::file_time_type::clock::now() - 10min);
    }
    EXPECT_GT(muertos, 0);

    // The next start removes what the last round left; a whole run leaves nothing.
    ASSERT_TRUE(testsupport::runProcess(orden, opciones).exited);
    EXPECT_TRUE(temporales(dir).empty());
}

}  // namespace
