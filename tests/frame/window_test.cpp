// The display program's window, root and main loop, on real processes under the shared virtual
// display: a test program with its own root, driven by real X key events (xdotool).
#include "process.h"
#include "screen.h"
#include "temp_dir.h"
#include "xvfb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testsupport::Process;
using testsupport::ProcessOptions;
using testsupport::ProcessResult;
using testsupport::builtProgram;
using testsupport::runProcess;

ProcessOptions onDisplay() {
    ProcessOptions o;
    o.env["DISPLAY"] = testsupport::xvfbDisplay();
    o.timeout = 20s;
    return o;
}

// Runs xdotool with the given arguments on the virtual display; its standard output.
std::string xdotool(const std::vector<std::string>& args) {
    testsupport::XdotoolResult r = testsupport::xdotool(testsupport::xvfbDisplay(), args);
    EXPECT_TRUE(r.ok) << "xdotool failed: " << r.err;
    return r.out;
}

// The id of the program's window, once it is on the screen.
std::string windowOf(const Process& program) {
    std::string out = xdotool({"search", "--sync", "--onlyvisible", "--pid",
                               std::to_string(program.pid())});
    return out.substr(0, out.find('\n'));
}

void sendKeys(const std::string& windowId, const std::vector<std::string>& keys) {
    xdotool({"windowfocus", windowId});
    std::vector<std::string> args{"key", "--delay", "30"};
    args.insert(args.end(), keys.begin(), keys.end());
    xdotool(args);
}

bool has(const std::string& text, const std::string& line) {
    return ("\n" + text).find("\n" + line + "\n") != std::string::npos;
}

class WindowTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_FALSE(testsupport::xvfbDisplay().empty()) << "the test set-up starts a virtual display for this test";
    }
    std::filesystem::path program() const { return builtProgram(GetParam()); }
};

TEST_P(WindowTest, EscapeEndsTheProgramAndOtherKeysReachTheWorld) {
    Process p({program(), "uno", "dos  tres"}, onDisplay());
    std::string id = windowOf(p);
    // The window: "Ruzizo" of class "CDios", 1024 x 768 at the origin.
    EXPECT_EQ(xdotool({"getwindowname", id}), "Ruzizo\n");
    EXPECT_TRUE(has(xdotool({"search", "--class", "CDios"}), id)) << "not of class CDios";
    std::string geometry = xdotool({"getwindowgeometry", id});
    EXPECT_NE(geometry.find("Position: 0,0"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("Geometry: 1024x768"), std::string::npos) << geometry;

    sendKeys(id, {"a", "Up", "7", "minus", "F1", "alt+b", "F10", "Escape"});
    ProcessResult r = p.wait(20s);
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string& out = r.out;
    EXPECT_TRUE(has(out, "linea [uno dos  tres]")) << out;
    EXPECT_TRUE(has(out, "gl rojo 8 verde 8 azul 8 alfa 0 profundidad 32 estarcido 0 doble 1"))
        << out;
    // Full screen never sets the viewport; windowed sets it to the client size: both 1024 x 768.
    EXPECT_TRUE(has(out, "viewport 0 0 1024 768")) << out;
    for (const char* line : {"tecla 65 1", "tecla 65 0", "tecla 38 1", "tecla 38 0",
                             "tecla 55 1", "tecla 45 1", "tecla 0 1", "tecla 0 0"})
        EXPECT_TRUE(has(out, line)) << line << " missing in\n" << out;
    // Only F1 gives 0: F10, Alt and Alt+B belong to the window system; Escape goes nowhere.
    std::istringstream lines(out);
    int zeroDowns = 0;
    for (std::string line; std::getline(lines, line);) {
        zeroDowns += line == "tecla 0 1";
        EXPECT_NE(line, "tecla 66 1");
        EXPECT_NE(line, "tecla 27 1");
        EXPECT_NE(line, "tecla 27 0");
    }
    EXPECT_EQ(zeroDowns, 1) << out;
}

TEST_P(WindowTest, AHeldKeyRepeatsAsFurtherPresses) {
    Process p({program()}, onDisplay());
    std::string id = windowOf(p);
    xdotool({"windowfocus", id});
    xdotool({"keydown", "a"});
    std::this_thread::sleep_for(1200ms);  // past the display's auto-repeat delay
    xdotool({"keyup", "a"});
    sendKeys(id, {"Escape"});
    ProcessResult r = p.wait(20s);
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    int downs = 0, ups = 0;
    for (std::string line; std::getline(lines, line);) {
        downs += line == "tecla 65 1";
        ups += line == "tecla 65 0";
    }
    EXPECT_GT(downs, 1) << r.out;
    EXPECT_EQ(ups, 1) << r.out;
}

TEST_P(WindowTest, ARootThatCannotEndIgnoresEscape) {
    Process p({program(), "resiste"}, onDisplay());
    std::string id = windowOf(p);
    sendKeys(id, {"Escape"});
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(p.running());
    sendKeys(id, {"q"});  // the test program's own way out
    ProcessResult r = p.wait(20s);
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(has(r.out, "tecla 81 1")) << r.out;
    EXPECT_EQ(r.out.find("tecla 27"), std::string::npos) << r.out;
}

TEST_P(WindowTest, ACloseRequestEndsTheProgram) {
    // Even a root that will not let Escape end the program: closing is the window system's.
    Process p({program(), "resiste"}, onDisplay());
    std::string id = windowOf(p);
    ProcessResult closed = runProcess({builtProgram("frame_cerrar_ventana"), id}, onDisplay());
    EXPECT_EQ(closed.status, 0) << closed.err;
    ProcessResult r = p.wait(20s);
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_P(WindowTest, ATerminationSignalEndsTheProgramLikeACloseRequest) {
    Process p({program(), "resiste"}, onDisplay());
    windowOf(p);
    p.kill(SIGTERM);
    ProcessResult r = p.wait(20s);
    ASSERT_TRUE(r.exited) << "ended by signal " << r.signal;
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_P(WindowTest, TheProgramEndsByItselfAfterTheFrameThatClearsEncendido) {
    // 1: the first frame, drawn when the window is shown, already ends it; the loop makes none.
    for (long frames : {1, 30}) {
        testsupport::TempDir dir;
        ProcessOptions o = onDisplay();
        o.env["PUNTAL_FRAME_LOG"] = (dir / "frames.log").string();
        ProcessResult r = runProcess({program(), "cuadros=" + std::to_string(frames)}, o);
        ASSERT_TRUE(r.exited) << r.err;
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(has(r.out, "cuadros " + std::to_string(frames))) << r.out;
        // Every frame, the last included, was presented: one log line each, in time order.
        std::istringstream log(testsupport::readFile(dir / "frames.log"));
        long frame = 0, expected = 0;
        double seconds = 0, previous = 0;
        while (log >> frame >> seconds) {
            EXPECT_EQ(frame, expected++);
            EXPECT_GE(seconds, previous);
            previous = seconds;
        }
        EXPECT_EQ(expected, frames);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, WindowTest,
                         ::testing::Values("frame_prueba_ventana", "frame_prueba_pantalla"),
                         [](const auto& info) {
                             return std::string(info.param).substr(13);
                         });

TEST(WindowedMode, TheViewportFollowsTheClientSize) {
    ASSERT_FALSE(testsupport::xvfbDisplay().empty()) << "the test set-up starts a virtual display for this test";
    Process p({builtProgram("frame_prueba_ventana")}, onDisplay());
    std::string id = windowOf(p);
    xdotool({"windowsize", "--sync", id, "800", "600"});
    std::this_thread::sleep_for(300ms);
    sendKeys(id, {"q"});
    ProcessResult r = p.wait(20s);
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_TRUE(has(r.out, "viewport 0 0 1024 768")) << r.out;
    EXPECT_TRUE(has(r.out, "viewport 0 0 800 600")) << r.out;
}

// The colour of one pixel of a screenshot, as ImageMagick names it ("srgb(255,255,255)").
std::string pixel(const std::filesystem::path& png, int x, int y) {
    std::string at = "%[pixel:p{" + std::to_string(x) + "," + std::to_string(y) + "}]";
    ProcessResult r = runProcess({"/usr/bin/convert", png.string(), "-format", at, "info:"});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

TEST(FullScreen, WhereTheModeCannotBeHadThePictureIsScaledIntoTheScreenWithWhiteMargins) {
    // A virtual display of its own whose only mode is 1280 x 1024.
    int number = 180 + getpid() % 60;
    while (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) ++number;
    std::string name = ":" + std::to_string(number);
    Process xvfb({"/usr/bin/Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    std::filesystem::path socket = "/tmp/.X11-unix/X" + name.substr(1);
    for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(xvfb.running()) << "Xvfb " << name << " did not start";
    ProcessOptions o;
    o.env["DISPLAY"] = name;
    o.timeout = 20s;
    Process p({builtProgram("frame_prueba_pantalla"), "gris"}, o);
    std::string search = testsupport::xdotool(name, {"search", "--sync", "--onlyvisible", "--pid",
                                                     std::to_string(p.pid())}).out;
    std::string id = search.substr(0, search.find('\n'));
    std::string geometry = testsupport::xdotool(name, {"getwindowgeometry", id}).out;
    EXPECT_NE(geometry.find("Geometry: 1280x1024"), std::string::npos) << geometry;
    std::this_thread::sleep_for(300ms);
    testsupport::TempDir dir;
    ProcessResult shot = runProcess({"/usr/bin/import", "-window", "root",
                                     (dir / "screen.png").string()}, o);
    ASSERT_EQ(shot.status, 0) << shot.err;
    testsupport::pressKey(name, "Escape");
    ProcessResult r = p.wait(20s);
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(r.status, 0);
    // 1024 x 768 scaled to 1280 x 960, 32 rows of margin above and below.
    EXPECT_TRUE(has(r.out, "viewport 0 32 1280 960")) << r.out;
    EXPECT_EQ(pixel(dir / "screen.png", 5, 5), "srgb(255,255,255)");      // top margin
    EXPECT_EQ(pixel(dir / "screen.png", 1275, 1020), "srgb(255,255,255)"); // bottom margin
    EXPECT_EQ(pixel(dir / "screen.png", 5, 40), "srgb(102,102,102)");     // the picture's edge
    EXPECT_EQ(pixel(dir / "screen.png", 640, 512), "srgb(204,0,0)");      // its middle
}

TEST(Entry, WithoutARootTheProgramSaysSoAndEndsWithMinusOne) {
    ProcessOptions o;
    o.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
    ProcessResult r = runProcess({builtProgram("frame_sin_dios")}, o);
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(r.status, 255);
    EXPECT_NE(r.err.find("Error de programación"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Tienes que crear una instancia de Dios"), std::string::npos) << r.err;
}

TEST(Entry, WithoutAWindowSystemTheProgramSaysWhyAndEnds) {
    // Left to itself SDL would fall back to a driver that shows nothing; asked for X11 by
    // name, it finds no display.
    for (const char* driver : {"", "x11"}) {
        ProcessOptions o;
        o.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        if (*driver) o.env["SDL_VIDEODRIVER"] = driver;
        ProcessResult r = runProcess({builtProgram("frame_prueba_ventana")}, o);
        ASSERT_TRUE(r.exited) << driver;
        EXPECT_EQ(r.status, 1) << driver;
        EXPECT_NE(r.err.find("cannot open the window"), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("linea"), std::string::npos) << "crear ran without a window";
    }
}

}  // namespace
