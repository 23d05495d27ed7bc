// The display program as a user runs it: a real process on the virtual display, in a
// directory of its own with (or without) a settings file.
#include "common/launch_token.h"
#include "tests/support/frame_log.h"
#include "tests/support/process.h"
#include "tests/support/screen.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testsupport::Process;
using testsupport::ProcessResult;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

class Programa : public testing::Test {
protected:
    void SetUp() override {
        display = testsupport::xvfbDisplay();
        ASSERT_FALSE(display.empty()) << "the test set-up starts a virtual display for this test";
    }

    testsupport::ProcessOptions opciones() const {
        testsupport::ProcessOptions o;
        o.cwd = dir.path();
        o.env = {{"DISPLAY", display},
                 {"SDL_AUDIODRIVER", "dummy"},
                 {"PUNTAL_FRAME_LOG", (dir / "frames.log").string()}};
        return o;
    }
    std::vector<std::string> orden(bool conTestigo) const {
        std::vector<std::string> argv{testsupport::builtProgram("Puntal").string()};
        if (conTestigo) argv.push_back(common::kLaunchToken);
        return argv;
    }
    // The steps the lesson had run at its last present (the lesson's last step, once it ended).
    int cuadros() const { return static_cast<int>(testsupport::stepsShown(dir / "frames.log")); }
    // Waits until the program has run `n` steps.
    bool esperarCuadros(Process& p, int n) { return testsupport::waitForSteps(p, dir / "frames.log", n); }

    std::string display;
    TempDir dir;
};

TEST_F(Programa, WithoutSettingsShowsAnEmptyCardThenTheClosingOneAndWritesTheProgress) {
    ProcessResult r = testsupport::runProcess(orden(false), opciones());
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    // One card of 240 steps, then the closing card until step 481.
    EXPECT_EQ(cuadros(), 482);
    EXPECT_EQ(readFile(dir / "Tablero.ini"), "[General]\nLeccionActual=1\nPaseActual=1\n");
}

TEST_F(Programa, WithTheTokenThereIsNoClosingCard) {
    const std::string ajustes = "[General]\nTiempoBit=2\nPasesPorLeccion=2\n[Lecciones]\nLeccion1=1,2\n";
    writeFile(dir / "Tablero.ini", ajustes);
    ProcessResult r = testsupport::runProcess(orden(true), opciones());
    ASSERT_TRUE(r.exited && r.status == 0) << r.err;
    EXPECT_EQ(cuadros(), 2 * 12 + 2);
    EXPECT_EQ(readFile(dir / "Tablero.ini"),
              "[General]\nTiempoBit=2\nPasesPorLeccion=2\nPaseActual=2\n"
              "[Lecciones]\nLeccion1=1,2\n");

    // The same lesson started by hand ends with the closing card: one card's time more.
    ProcessResult aMano = testsupport::runProcess(orden(false), opciones());
    ASSERT_TRUE(aMano.exited && aMano.status == 0) << aMano.err;
    EXPECT_EQ(cuadros(), 3 * 12 + 2);
}

TEST_F(Programa, EscapeEndsWithoutTouchingTheProgress) {
    const std::string ajustes =
        "[General]\nTiempoBit=100\nLeccionActual=1\nPaseActual=1\n[Lecciones]\nLeccion1=3\n";
    writeFile(dir / "Tablero.ini", ajustes);
    Process p(orden(true), opciones());
    ASSERT_TRUE(esperarCuadros(p, 30));
    ASSERT_FALSE(testsupport::findWindow(display, "Ruzizo").empty());
    ASSERT_TRUE(testsupport::pressKey(display, "Escape"));
    ProcessResult r = p.wait(20s);
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(r.status, 0);
    EXPECT_LT(cuadros(), 600);
    EXPECT_EQ(readFile(dir / "Tablero.ini"), ajustes);
}

// On today's GL and on old drivers' (GL 1.4, which refuses a context that names a profile; GL
// 2.1 without framebuffer objects), the program starts and shows the card.
TEST_F(Programa, TheBallsOfACardAreSeenApartOnNewAndOldDrivers) {
    const std::map<std::string, std::string> drivers[] = {
        {},
        {{"MESA_GL_VERSION_OVERRIDE", "1.4"}},
        {{"MESA_GL_VERSION_OVERRIDE", "2.1"}, {"MESA_EXTENSION_OVERRIDE", "-GL_ARB_framebuffer_object"}},
    };
    for (const auto& driver : drivers) {
        SCOPED_TRACE(driver.empty() ? "today's GL" : driver.begin()->second);
        writeFile(dir / "Tablero.ini", "[General]\nTiempoBit=100\n[Lecciones]\nLeccion1=12\n");
        std::filesystem::remove(dir / "frames.log");
        testsupport::ProcessOptions o = opciones();
        o.env.insert(driver.begin(), driver.end());
        Process p(orden(true), o);
        ASSERT_TRUE(esperarCuadros(p, 30)) << p.wait(1s).err;
        testsupport::Image pantalla = testsupport::screenshot(display);
        p.kill(SIGTERM);
        p.wait(10s);
        ASSERT_EQ(pantalla.width, 1024);
        ASSERT_EQ(pantalla.height, 768);
        if (const char* guardar = std::getenv("PUNTAL_SAVE_SCREENSHOTS"))
            testsupport::savePng(pantalla, guardar);

        std::vector<testsupport::Blob> discos = testsupport::blobs(pantalla, testsupport::isBallRed);
        // A lone pixel of a disc's rim touches it only at a corner: not a ball of its own.
        std::erase_if(discos, [](const testsupport::Blob& b) { return b.pixels < 10; });
        ASSERT_EQ(discos.size(), 12u);
        // A ball has radius 1 unit = 25.6 pixels; its lit face is most of that disc.
        for (const auto& d : discos) {
            EXPECT_GT(d.pixels, 1000);
            EXPECT_LT(d.pixels, 2100);
        }
        for (size_t i = 0; i < discos.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                EXPECT_GE(std::hypot(discos[i].x - discos[j].x, discos[i].y - discos[j].y), 51.2 - 3.0);
        // Nothing but the balls on white.
        EXPECT_EQ(pantalla.at(0, 0)[0], 255);
    }
}

}  // namespace
