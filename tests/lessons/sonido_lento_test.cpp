// The number is heard with its card even when the sound device is slow to open: the display
// program on the virtual display, with the device's opening made 300 ms slow by an interposed
// library (abrir_lento), which also notes when the program first hands the device a sound; and
// with no device at all.
#include "common/launch_token.h"
#include "tests/support/frame_log.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>

namespace {

using namespace std::chrono_literals;

// The moments abrir_lento noted ("abierto", "suena", "listo", "cuadro"), in ns.
std::map<std::string, long long> momentos(const std::filesystem::path& log) {
    std::map<std::string, long long> momento;
    std::ifstream momentos(log);
    std::string que;
    long long ns = 0;
    while (momentos >> que >> ns) momento.emplace(que, ns);
    return momento;
}

// Puntal on the virtual display with one card of 1 ball for 1 s, started by Tablero (no closing
// card), its device's opening interposed by abrir_lento, which notes its moments in "momentos";
// `env` adds to or replaces that set-up.
testsupport::ProcessResult puntalConAperturaLenta(const testsupport::TempDir& dir,
                                                  const std::map<std::string, std::string>& env) {
    testsupport::writeFile(dir / "Tablero.ini", "[General]\nTiempoBit=10\n[Lecciones]\nLeccion1=1\n");
    testsupport::ProcessOptions o;
    o.cwd = dir.path();
    o.timeout = 60s;
    o.env = {{"DISPLAY", testsupport::xvfbDisplay()},
             {"SDL_AUDIODRIVER", "disk"},
             {"LD_PRELOAD", ABRIR_LENTO},
             {"ABRIR_LENTO_LOG", (dir / "momentos").string()}};
    for (const auto& [nombre, valor] : env) o.env[nombre] = valor;
    return testsupport::runProcess({testsupport::builtProgram("Puntal").string(), common::kLaunchToken}, o);
}

TEST(SonidoLento, TheFirstNumberStartsWithItsCardsFirstFrame) {
    ASSERT_FALSE(testsupport::xvfbDisplay().empty())
        << "the test set-up starts a virtual display for this test";
    testsupport::TempDir dir;
    testsupport::ProcessResult r = puntalConAperturaLenta(
        dir, {{"SDL_DISKAUDIOFILE", (dir / "sonido.raw").string()},
              {"PUNTAL_FRAME_LOG", (dir / "frames.log").string()},
              {"ABRIR_LENTO_MS", "300"}});
    ASSERT_TRUE(r.exited && r.status == 0) << r.err;

    std::map<std::string, long long> momento = momentos(dir / "momentos");
    ASSERT_TRUE(momento.count("suena") && momento.count("cuadro")) << testsupport::readFile(dir / "momentos");
    // The number goes to the device with its card's first frame: not the device's opening later.
    const double despues = double(momento["suena"] - momento["cuadro"]) / 1e6;
    EXPECT_NEAR(despues, 0, 30) << "the number starts " << despues << " ms after its card";

    // The wait for the device does not shorten the card: 60 steps from its first frame, and the
    // two of the lesson's end.
    std::vector<double> tiempos = testsupport::readFrameLog(dir / "frames.log");
    EXPECT_EQ(testsupport::stepsShown(dir / "frames.log"), 60 + 2);
    ASSERT_FALSE(tiempos.empty());
    EXPECT_GE(tiempos.back() - tiempos.front() + 1 / 60.0, 0.99);
}

TEST(SonidoLento, WithNoSoundDeviceTheFirstFrameIsNotHeld) {
    ASSERT_FALSE(testsupport::xvfbDisplay().empty())
        << "the test set-up starts a virtual display for this test";
    testsupport::TempDir dir;
    // The first card has a number to say, and there is no device to say it on: the disk driver's
    // file cannot be made, so opening the device fails at once, as with no sound card.
    testsupport::ProcessResult r = puntalConAperturaLenta(
        dir, {{"SDL_DISKAUDIOFILE", (dir / "no-such-folder" / "sonido.raw").string()}});
    ASSERT_TRUE(r.exited && r.status == 0) << r.err;

    std::map<std::string, long long> momento = momentos(dir / "momentos");
    ASSERT_TRUE(momento.count("abierto") && momento.count("listo") && momento.count("cuadro"))
        << testsupport::readFile(dir / "momentos");
    EXPECT_FALSE(momento.count("suena")) << "nothing can be heard";
    // The first frame goes to the screen as soon as it is drawn: it is not held for a device that
    // will never open (the hold would last until half a second after the card asked for its
    // number, some 300 ms past the drawing at least).
    const double retenido = double(momento["cuadro"] - momento["listo"]) / 1e6;
    EXPECT_LT(retenido, 150) << "the first frame was held " << retenido << " ms";
}

}  // namespace
