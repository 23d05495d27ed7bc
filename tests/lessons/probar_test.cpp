// The try-out command line of the display program: one card shown and spoken in the lesson's
// language, then the end, with nothing written: every file of the folder keeps its bytes and
// its modification time, and no file appears.
#include "common/launch_token.h"
#include "tests/support/audio_recording.h"
#include "tests/support/frame_log.h"
#include "tests/support/process.h"
#include "tests/support/screen.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <thread>
#include <utime.h>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

// Every entry of a folder: its bytes and its modification time in nanoseconds.
std::map<std::string, std::pair<std::string, int64_t>> contenido(const TempDir& dir) {
    std::map<std::string, std::pair<std::string, int64_t>> out;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        struct stat st {};
        EXPECT_EQ(::lstat(e.path().c_str(), &st), 0);
        out[e.path().filename().string()] = {readFile(e.path()),
                                             int64_t{st.st_mtim.tv_sec} * 1000000000 + st.st_mtim.tv_nsec};
    }
    return out;
}

TEST(Probar, OneCardShownAndSpokenAndNothingWritten) {
    const std::string display = testsupport::xvfbDisplay();
    ASSERT_FALSE(display.empty()) << "the test set-up starts a virtual display for this test";
    TempDir dir, fuera;
    // A lesson at its last pass (a whole lesson would write the progress), a diary, and a
    // write's temporary file old enough that a lesson's start would remove it.
    writeFile(dir / "Tablero.ini",
              "[General]\nTiempoBit=10\nIdioma=INGLES\nLecciones=2\nPaseActual=1\n"
              "[Lecciones]\nLeccion1=1-3\n");
    writeFile(dir / "Diario.csv",
              "fecha,hora,leccion,pase,tarjetas_mostradas,tarjetas,segundos,final\n"
              "2026-12-01,09:10:00,1,1,3,3,20,completa\n");
    writeFile(dir / ".Tablero.ini.a1B2c3", "[General]\n");
    const struct utimbuf antiguo { 0, std::time(nullptr) - 3600 };
    ASSERT_EQ(::utime((dir / ".Tablero.ini.a1B2c3").c_str(), &antiguo), 0);
    const auto antes = contenido(dir);

    testsupport::ProcessOptions o;
    o.cwd = dir.path();
    o.env = {{"DISPLAY", display},
             {"SDL_AUDIODRIVER", "disk"},
             {"SDL_DISKAUDIOFILE", (fuera / "audio.raw").string()},
             {"PUNTAL_FRAME_LOG", (fuera / "frames.log").string()}};
    testsupport::Process p({testsupport::builtProgram("Puntal").string(), "--probar", "7"}, o);
    // The card as the child sees it: seven balls.
    testsupport::waitForSteps(p, fuera / "frames.log", 20);
    testsupport::Image pantalla = testsupport::screenshot(display);
    testsupport::ProcessResult r = p.wait(30s);
    ASSERT_TRUE(r.exited && r.status == 0) << r.err;
    EXPECT_EQ(testsupport::blobs(pantalla, testsupport::isBallRed).size(), 7u);
    // One card of 60 steps and no closing card.
    EXPECT_EQ(testsupport::readFrameLines(fuera / "frames.log").back().step, 10 * 6 + 1);
    // Its number, in the lesson's language.
    const std::string_view siete = audiorecording::builtIn("7INGLES.WAV");
    ASSERT_FALSE(siete.empty());
    EXPECT_NE(readFile(fuera / "audio.raw").find(siete), std::string::npos);

    EXPECT_EQ(contenido(dir), antes);
}

// Any other line than "--probar" and one "%d" number is not a try-out: the lesson runs.
TEST(Probar, OnlyTheExactLineIsATryOut) {
    const std::string display = testsupport::xvfbDisplay();
    ASSERT_FALSE(display.empty());
    TempDir dir;
    for (const char* otro : {"--probar 07", "--probar 7 8", "--probar 3 + 2", "--probar 3+2,4"}) {
        writeFile(dir / "Tablero.ini", "[General]\nTiempoBit=1\n[Lecciones]\nLeccion1=2\n");
        testsupport::ProcessOptions o;
        o.cwd = dir.path();
        o.env = {{"DISPLAY", display}, {"SDL_AUDIODRIVER", "dummy"}};
        std::vector<std::string> orden{testsupport::builtProgram("Puntal").string()};
        for (std::string_view resto = otro; !resto.empty();) {
            const size_t blanco = resto.find(' ');
            orden.emplace_back(resto.substr(0, blanco));
            resto = blanco == std::string_view::npos ? std::string_view() : resto.substr(blanco + 1);
        }
        testsupport::ProcessResult r = testsupport::runProcess(orden, o);
        ASSERT_TRUE(r.exited && r.status == 0) << r.err;
        EXPECT_NE(readFile(dir / "Tablero.ini").find("PaseActual=1"), std::string::npos) << otro;
        EXPECT_TRUE(fs::exists(dir / "Diario.csv")) << otro;
        fs::remove(dir / "Diario.csv");
    }
}

// An equation tried out: its three cards, at the lesson's time each (longer than its phrases),
// and nothing written.
TEST(Probar, AnEquationShowsItsThreeCardsAndNothingIsWritten) {
    const std::string display = testsupport::xvfbDisplay();
    ASSERT_FALSE(display.empty());
    TempDir dir, fuera;
    writeFile(dir / "Tablero.ini", "[General]\nTiempoBit=20\nLecciones=1\n[Lecciones]\nLeccion1=1\n");
    const auto antes = contenido(dir);
    testsupport::ProcessOptions o;
    o.cwd = dir.path();
    o.env = {{"DISPLAY", display},
             {"SDL_AUDIODRIVER", "dummy"},
             {"PUNTAL_FRAME_LOG", (fuera / "frames.log").string()}};
    testsupport::ProcessResult r = testsupport::runProcess(
        {testsupport::builtProgram("Puntal").string(), "--probar", "3+2="}, o);
    ASSERT_TRUE(r.exited && r.status == 0) << r.err;
    EXPECT_EQ(testsupport::readFrameLines(fuera / "frames.log").back().step, 3 * 120 + 1);
    EXPECT_EQ(contenido(dir), antes);
}

}  // namespace
