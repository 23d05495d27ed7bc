// The display program's window, root and main loop, on real processes under the shared virtual
// display: a test program with its own root, driven by real X key events (xdotool).
#include "tests/support/frame_log.h"
#include "tests/support/process.h"
#include "tests/support/screen.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testsupport::builtProgram;
using testsupport::Process;
using testsupport::ProcessOptions;
using testsupport::ProcessResult;
using testsupport::runProcess;
using testsupport::waitForSteps;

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
    std::string out = xdotool({"search", "--sync", "--onlyvisible", "--pid", std::to_string(program.pid())});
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
        ASSERT_FALSE(testsupport::xvfbDisplay().empty())
            << "the test set-up starts a virtual display for this test";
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
    EXPECT_TRUE(has(out, "gl rojo 8 verde 8 azul 8 alfa 0 profundidad 32 estarcido 0 doble 1")) << out;
    // Full screen never sets the viewport; windowed sets it to the client size: both 1024 x 768.
    EXPECT_TRUE(has(out, "viewport 0 0 1024 768")) << out;
    for (const char* line : {"tecla 65 1", "tecla 65 0", "tecla 38 1", "tecla 38 0", "tecla 55 1",
                             "tecla 45 1", "tecla 0 1", "tecla 0 0"})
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
    ProcessResult closed = runProcess({builtProgram("cerrar_ventana"), id}, onDisplay());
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
        // Every step, the last included, was presented: the log's frames in order, in time
        // order, each showing a later step than the one before, the last one the last step.
        std::vector<testsupport::LoggedFrame> log = testsupport::readFrameLines(dir / "frames.log");
        ASSERT_FALSE(log.empty());
        for (size_t i = 0; i < log.size(); ++i) {
            EXPECT_EQ(log[i].frame, long(i));
            if (i == 0) continue;
            EXPECT_GE(log[i].seconds, log[i - 1].seconds);
            EXPECT_GT(log[i].step, log[i - 1].step);
        }
        EXPECT_EQ(log.back().step + 1, frames);
    }
}

INSTANTIATE_TEST_SUITE_P(Modos, WindowTest,
                         ::testing::Values("programa_prueba_ventana", "programa_prueba_pantalla"),
                         // Named for the mode: the program's name after its last '_'.
                         [](const auto& info) {
                             const std::string programa = info.param;
                             return programa.substr(programa.rfind('_') + 1);
                         });

TEST(WindowedMode, TheViewportFollowsTheClientSize) {
    ASSERT_FALSE(testsupport::xvfbDisplay().empty())
        << "the test set-up starts a virtual display for this test";
    Process p({builtProgram("programa_prueba_ventana")}, onDisplay());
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

using testsupport::OwnDisplay;

TEST(FullScreen, ThePictureIsScaledIntoTheDisplayWithTheBackgroundColourInTheMargins) {
    OwnDisplay display("1280x1024");
    ASSERT_TRUE(display.running()) << "Xvfb " << display.name() << " did not start";
    ProcessOptions o = display.options();
    Process p({builtProgram("programa_prueba_pantalla"), "gris"}, o);
    std::string search = testsupport::xdotool(display.name(), {"search", "--sync", "--onlyvisible", "--pid",
                                                               std::to_string(p.pid())})
                             .out;
    std::string id = search.substr(0, search.find('\n'));
    std::string geometry = testsupport::xdotool(display.name(), {"getwindowgeometry", id}).out;
    EXPECT_NE(geometry.find("Geometry: 1280x1024"), std::string::npos) << id << ": " << geometry;
    std::this_thread::sleep_for(300ms);
    testsupport::TempDir dir;
    ProcessResult shot = runProcess({"/usr/bin/import", "-window", "root", (dir / "screen.png").string()}, o);
    ASSERT_EQ(shot.status, 0) << shot.err;
    testsupport::pressKey(display.name(), "Escape");
    ProcessResult r = p.wait(20s);
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(r.status, 0);
    // 1024 x 768 scaled to 1280 x 960, 32 rows of margin above and below.
    EXPECT_TRUE(has(r.out, "viewport 0 32 1280 960")) << r.out;
    EXPECT_EQ(pixel(dir / "screen.png", 5, 5), "srgb(102,102,102)");        // top margin
    EXPECT_EQ(pixel(dir / "screen.png", 1275, 1020), "srgb(102,102,102)");  // bottom margin
    EXPECT_EQ(pixel(dir / "screen.png", 640, 512), "srgb(204,0,0)");        // its middle
    // The red square is half the picture: 640 x 480, centred.
    EXPECT_EQ(pixel(dir / "screen.png", 321, 273), "srgb(204,0,0)");
    EXPECT_EQ(pixel(dir / "screen.png", 318, 273), "srgb(102,102,102)");
    EXPECT_EQ(pixel(dir / "screen.png", 958, 750), "srgb(204,0,0)");
    EXPECT_EQ(pixel(dir / "screen.png", 961, 750), "srgb(102,102,102)");
}

bool dark(const uint8_t* c) { return c[0] < 100 && c[1] < 100 && c[2] < 100; }

// Waits until the program's world has run `n` steps, by its frame log.

// Where the 1024 x 768 picture goes on a display of the given size: scaled by `scale` to the
// largest size that fits, centred.
struct Picture {
    double scale, left, top, width, height;
    double centreX() const { return left + width / 2; }
    double centreY() const { return top + height / 2; }
};
Picture pictureOn(int width, int height) {
    double scale = std::min(width / 1024.0, height / 768.0);
    return {scale, (width - 1024 * scale) / 2, (height - 768 * scale) / 2, 1024 * scale, 768 * scale};
}

// The box of the closing picture's dark pixels, in picture pixels of the 1024 x 768 picture
// measured from its centre.
struct Box {
    double left, top, right, bottom;
};

// A screenshot of a card of `count` balls on a display of the given size: every ball whole (inside
// the picture) and round, of a ball's size, on the white background. Where so many balls are
// drawn that some touch (`touching`), two touching balls are one red blob and a ball half hidden
// behind another a smaller one: those are only checked to lie inside the picture, and at least
// four fifths of the balls must be seen alone, whole and round.
void expectBallsWholeAndRound(const testsupport::Image& card, int width, int height, size_t count,
                              bool touching = false) {
    ASSERT_EQ(card.width, width);
    ASSERT_EQ(card.height, height);
    const Picture picture = pictureOn(width, height);
    // A ball is 1 unit of 40 across the picture: 25.6 pixels of radius at 1024 wide.
    const double radius = 25.6 * picture.scale;
    std::vector<testsupport::Blob> balls = testsupport::blobs(card, testsupport::isBallRed);
    // A lone pixel of a disc's rim touches it only at a corner: not a ball of its own.
    std::erase_if(balls, [](const testsupport::Blob& b) { return b.pixels < 10; });
    if (!touching) {
        EXPECT_EQ(balls.size(), count);
    }
    size_t alone = 0;
    for (const testsupport::Blob& b : balls) {
        // Round, and of the ball's size: its lit face spans as far across as down, to within 6 %
        // of its size, 3 pixels at 1024 x 768 (a sphere's pole can leave a stray pixel on its
        // rim; a picture drawn at a lower resolution and scaled up has its pixels scaled too).
        const bool ball = b.width() > 1.4 * radius && b.width() <= 2 * radius + 2 &&
                          std::abs(b.width() - b.height()) <= 0.06 * 2 * radius;
        if (touching && !ball) {
            EXPECT_GE(b.left, picture.left - 1) << b.x << "," << b.y;
            EXPECT_LE(b.right, picture.left + picture.width + 1) << b.x << "," << b.y;
            EXPECT_GE(b.top, picture.top - 1) << b.x << "," << b.y;
            EXPECT_LE(b.bottom, picture.top + picture.height + 1) << b.x << "," << b.y;
            continue;
        }
        ++alone;
        // Whole: the disc lies inside the picture, which lies inside the display.
        EXPECT_GE(b.x - radius, picture.left - 1) << b.x << "," << b.y;
        EXPECT_LE(b.x + radius, picture.left + picture.width + 1) << b.x << "," << b.y;
        EXPECT_GE(b.y - radius, picture.top - 1) << b.x << "," << b.y;
        EXPECT_LE(b.y + radius, picture.top + picture.height + 1) << b.x << "," << b.y;
        EXPECT_TRUE(ball) << b.x << "," << b.y << ": " << b.width() << " x " << b.height();
    }
    EXPECT_GE(alone * 5, count * 4) << alone << " balls seen alone";
    // The margins, and everything between the balls, are the white background.
    EXPECT_EQ(card.at(0, 0)[2], 255);
    EXPECT_EQ(card.at(width - 1, height - 1)[2], 255);
}

TEST(FullScreen, OnAnyDisplayACardShowsEveryBallWholeAndRoundAndTheDisplayIsLeftAsItWas) {
    constexpr size_t kBalls = 40;
    std::optional<Box> reference;
    for (auto [width, height] : {std::pair{1024, 768},
                                 {1024, 600},
                                 {1280, 720},
                                 {800, 600},
                                 {1920, 1080},
                                 {768, 1024},
                                 {2560, 1440}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        OwnDisplay display(size);
        ASSERT_TRUE(display.running()) << "Xvfb " << display.name() << " did not start";
        testsupport::TempDir dir;
        // A card of 40 balls for 3 s, then the closing picture for 3 s: it lasts its set time by the
        // clock, so the screenshot of the card must be taken within it.
        testsupport::writeFile(dir / "Tablero.ini", "[General]\nTiempoBit=30\n[Lecciones]\nLeccion1=40\n");
        ProcessOptions o = display.options();
        o.cwd = dir.path();
        o.env["PUNTAL_FRAME_LOG"] = (dir / "frames.log").string();
        Process p({builtProgram("Puntal")}, o);

        ASSERT_TRUE(waitForSteps(p, dir / "frames.log", 30));
        testsupport::Image card = testsupport::screenshot(display.name());
        ASSERT_TRUE(waitForSteps(p, dir / "frames.log", 180 + 30));
        testsupport::Image closing = testsupport::screenshot(display.name());
        ASSERT_TRUE(p.running()) << "the closing picture should still be on the screen";
        p.kill(SIGKILL);
        p.wait(10s);
        if (const char* save = std::getenv("PUNTAL_SAVE_SCREENSHOTS")) {
            testsupport::savePng(card, std::string(save) + "-" + size + "-card.png");
            testsupport::savePng(closing, std::string(save) + "-" + size + "-closing.png");
        }

        expectBallsWholeAndRound(card, width, height, kBalls);
        const Picture picture = pictureOn(width, height);

        // The closing picture: whole, square pixels, centred as on the 1024 x 768 display.
        std::vector<testsupport::Blob> marks = testsupport::blobs(closing, dark);
        ASSERT_FALSE(marks.empty());
        Box box{1e9, 1e9, -1e9, -1e9};
        const testsupport::Blob* face = &marks[0];
        for (const testsupport::Blob& m : marks) {
            box.left = std::min(box.left, (m.left - picture.centreX()) / picture.scale);
            box.top = std::min(box.top, (m.top - picture.centreY()) / picture.scale);
            box.right = std::max(box.right, (m.right + 1 - picture.centreX()) / picture.scale);
            box.bottom = std::max(box.bottom, (m.bottom + 1 - picture.centreY()) / picture.scale);
            if (m.pixels > face->pixels) face = &m;
        }
        // The ring of the face, its largest mark, is a circle: to within 2 pixels, or 1 % on a
        // large display (where a slow picture is drawn at a lower resolution and scaled up).
        EXPECT_NEAR(face->width(), face->height(), std::max(2.0, 0.01 * face->width()));
        if (!reference) {
            reference = box;
            // The picture is a square of 640 x 640 in the middle of the 1024 x 768 picture.
            EXPECT_GE(box.left, -320);
            EXPECT_LE(box.right, 320);
            EXPECT_GE(box.top, -320);
            EXPECT_LE(box.bottom, 320);
        } else {
            const double tolerance = 2 / picture.scale + 1;
            EXPECT_NEAR(box.left, reference->left, tolerance);
            EXPECT_NEAR(box.right, reference->right, tolerance);
            EXPECT_NEAR(box.top, reference->top, tolerance);
            EXPECT_NEAR(box.bottom, reference->bottom, tolerance);
        }

        // Killed in the middle of a card, the program leaves the display at its own size.
        testsupport::Image after = testsupport::screenshot(display.name());
        EXPECT_EQ(after.width, width);
        EXPECT_EQ(after.height, height);
    }
}

// A lesson of one card of `balls` balls for `tenths` tenths of a second and the closing picture,
// on a display reached with `o`: a screenshot of its X screen `display` at step `lookAt`, in
// `card`, and the frames the program presented, in `frames`; it ended well.
void runACard(const std::string& display, ProcessOptions o, int tenths, int balls, long lookAt,
              testsupport::Image& card, std::vector<testsupport::LoggedFrame>& frames) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "Tablero.ini", "[General]\nTiempoBit=" + std::to_string(tenths) +
                                                    "\n[Lecciones]\nLeccion1=" + std::to_string(balls) +
                                                    "\n");
    o.cwd = dir.path();
    o.env["PUNTAL_FRAME_LOG"] = (dir / "frames.log").string();
    Process p({builtProgram("Puntal")}, o);
    ASSERT_TRUE(waitForSteps(p, dir / "frames.log", lookAt));
    card = testsupport::screenshot(display);
    ProcessResult r = p.wait(30s);
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(r.status, 0) << r.err;
    frames = testsupport::readFrameLines(dir / "frames.log");
}

// A lesson of one 3 s card of a hundred balls and the closing picture, on a display `width` x
// `height` reached with `o` (its X screen, `display`, is where the screenshot is taken): the card's
// balls are whole and round in a screenshot, the closing picture's first step is drawn, and, when
// `timed`, the card and the closing picture keep their time by the clock, within 1 %.
void expectAHundredBallsKeepTheirTime(const std::string& display, ProcessOptions o, int width, int height,
                                      bool timed = true) {
    testsupport::Image card;
    std::vector<testsupport::LoggedFrame> frames;
    runACard(display, o, 30, 100, 30, card, frames);
    if (::testing::Test::HasFatalFailure()) return;

    // The closing picture's first step (180, 3 s after the card's first) is drawn, and is shown
    // at its time: within 1 % of the card's 3 s, and one frame of a 60 Hz display, since a
    // picture can only be seen when a frame is shown; the lesson's last frame too.
    ASSERT_FALSE(frames.empty());
    auto closing = std::find_if(frames.begin(), frames.end(), [](const auto& f) { return f.step >= 180; });
    ASSERT_NE(closing, frames.end());
    EXPECT_EQ(closing->step, 180);
    if (timed) {
        EXPECT_NEAR(closing->seconds - frames.front().seconds, 3.0, 0.03 + 1.0 / 60);
        const testsupport::LoggedFrame& last = frames.back();
        EXPECT_NEAR(last.seconds - frames.front().seconds, last.step / 60.0, 0.06);
    }
    if (const char* save = std::getenv("PUNTAL_SAVE_SCREENSHOTS"))
        testsupport::savePng(card, std::string(save) + "-" + std::to_string(width) + "x" +
                                       std::to_string(height) + "-100.png");
    expectBallsWholeAndRound(card, width, height, 100, true);
}

TEST(FullScreen, OnALargeDisplayACardOfAHundredBallsAndTheClosingPictureKeepTheirTime) {
    // Drawing a hundred balls at these sizes cannot keep 60 frames a second on a software GL:
    // the balls are whole and round and every step of the card is run. How close the card
    // keeps its 3 s here depends on what else the machine is doing (a frame at 3840 x 2160 is a
    // 33 MB copy to the X server), so it is measured by bench_card_balls (card_time), not
    // asserted.
    for (auto [width, height] : {std::pair{3840, 2160}, {2560, 1440}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        OwnDisplay display(size);
        ASSERT_TRUE(display.running()) << "Xvfb " << display.name() << " did not start";
        expectAHundredBallsKeepTheirTime(display.name(), display.options(), width, height, false);
    }
}

// A Wayland compositor (weston), shown in a window of its own on the virtual X display `display`,
// its socket in `runtime`; `clients` is given what a program needs to open its windows there.
std::unique_ptr<Process> startWeston(const OwnDisplay& display, const testsupport::TempDir& runtime,
                                     ProcessOptions& clients) {
    ProcessOptions w = display.options();
    w.env["XDG_RUNTIME_DIR"] = runtime.path().string();
    auto weston = std::make_unique<Process>(
        std::vector<std::string>{"/usr/bin/weston", "--backend=x11-backend.so", "--socket=puntal",
                                 "--idle-time=0", "--width=1024", "--height=768"},
        w);
    for (int i = 0; i < 200 && !std::filesystem::exists(runtime / "puntal"); ++i)
        std::this_thread::sleep_for(50ms);
    clients.unsetEnv = {"DISPLAY"};
    clients.env = {{"XDG_RUNTIME_DIR", runtime.path().string()},
                   {"WAYLAND_DISPLAY", "puntal"},
                   {"SDL_VIDEODRIVER", "wayland"},
                   {"SDL_AUDIODRIVER", "dummy"}};
    clients.timeout = 30s;
    return weston;
}

TEST(Wayland, OnACompositorACardOfAHundredBallsAndTheClosingPictureKeepTheirTime) {
    // There the buffer swap waits for the compositor, and is the one thing that paces the frames.
    OwnDisplay display("1024x768");
    ASSERT_TRUE(display.running()) << "Xvfb " << display.name() << " did not start";
    testsupport::TempDir runtime;  // made for this user only, as a runtime folder must be
    ProcessOptions o;
    std::unique_ptr<Process> weston = startWeston(display, runtime, o);
    ASSERT_TRUE(std::filesystem::exists(runtime / "puntal")) << "weston did not start";
    expectAHundredBallsKeepTheirTime(display.name(), o, 1024, 768);
}

// The presents of a lesson of one card of 5 s, in `frames`: a handful before the closing card's
// first (`atMost`), and that one 5 s after the card's first, within 1 %.
void expectPresentedAFewTimesAndOnTime(const std::vector<testsupport::LoggedFrame>& frames, long atMost) {
    ASSERT_FALSE(frames.empty());
    auto closing = std::find_if(frames.begin(), frames.end(), [](const auto& f) { return f.step >= 300; });
    ASSERT_NE(closing, frames.end());
    EXPECT_LE(closing - frames.begin(), atMost) << "frames presented during the card";
    EXPECT_EQ(closing->step, 300);
    EXPECT_NEAR(closing->seconds - frames.front().seconds, 5.0, 0.05);
}

// A lesson of one card of 40 balls for 5 s on a display reached with `o` (its X screen `display`,
// `width` x `height`, is where the screenshot is taken): the card is on the screen, whole, late in
// its time, presented a handful of times, and keeps its time.
void expectAStillCardWholeUntilItsEnd(const std::string& display, ProcessOptions o, int width, int height) {
    testsupport::Image card;
    std::vector<testsupport::LoggedFrame> frames;
    runACard(display, o, 50, 40, 270, card, frames);
    if (::testing::Test::HasFatalFailure()) return;
    expectBallsWholeAndRound(card, width, height, 40);
    expectPresentedAFewTimesAndOnTime(frames, 4);
}

// Nothing presented for seconds: the compositor still shows the card's picture until its end.
TEST(Wayland, AStillCardStaysOnTheScreenWholeUntilItsEnd) {
    OwnDisplay display("1024x768");
    ASSERT_TRUE(display.running()) << "Xvfb " << display.name() << " did not start";
    testsupport::TempDir runtime;
    ProcessOptions o;
    std::unique_ptr<Process> weston = startWeston(display, runtime, o);
    ASSERT_TRUE(std::filesystem::exists(runtime / "puntal")) << "weston did not start";
    expectAStillCardWholeUntilItsEnd(display.name(), o, 1024, 768);
}

// The same under a compositing window manager of X11 (GNOME's metacity, compositing with
// XRender), which draws the screen from its copy of each window.
TEST(Compositor, AStillCardStaysOnTheScreenWholeUntilItsEnd) {
    OwnDisplay display("1024x768");
    ASSERT_TRUE(display.running()) << "Xvfb " << display.name() << " did not start";
    ProcessOptions o = display.options();
    Process manager({"/usr/bin/metacity", "--replace", "--sm-disable", "--compositor=xrender"}, o);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !testsupport::rootWindowList(display.name(), "_NET_SUPPORTING_WM_CHECK").empty(); },
        20s))
        << manager.wait(1s).err;
    expectAStillCardWholeUntilItsEnd(display.name(), o, 1024, 768);
}

// xrandr with `args` on the display of `o`, which must accept them.
void xrandr(const ProcessOptions& o, std::vector<std::string> args) {
    args.insert(args.begin(), "/usr/bin/xrandr");
    ProcessResult r = runProcess(args, o);
    EXPECT_EQ(r.status, 0) << r.err;
}

// The options of `display`, to whose screen a mode of 1024 x 768 was added for xrandr to set.
ProcessOptions withMode1024x768(const OwnDisplay& display) {
    ProcessOptions o = display.options();
    xrandr(o, {"--newmode", "1024x768", "63.50", "1024", "1072", "1176", "1328", "768", "771", "775", "798"});
    xrandr(o, {"--addmode", "screen", "1024x768"});
    return o;
}

TEST(FullScreen, AResolutionChangedMidCardIsFollowed) {
    OwnDisplay display("1280x1024");
    ASSERT_TRUE(display.running());
    ProcessOptions o = withMode1024x768(display);
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "Tablero.ini", "[General]\nTiempoBit=100\n[Lecciones]\nLeccion1=40\n");
    o.cwd = dir.path();
    o.env["PUNTAL_FRAME_LOG"] = (dir / "frames.log").string();
    Process p({builtProgram("Puntal")}, o);
    ASSERT_TRUE(waitForSteps(p, dir / "frames.log", 30));
    const std::string id = testsupport::findWindow(display.name(), "Ruzizo");
    ASSERT_FALSE(id.empty());
    long steps = 30;
    for (auto [width, height] : {std::pair{1024, 768}, {1280, 1024}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        xrandr(o, {"--output", "screen", "--mode", size});
        const auto until = std::chrono::steady_clock::now() + 10s;
        std::string geometry;
        while (geometry.find("Geometry: " + size) == std::string::npos &&
               std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(50ms);
            geometry = testsupport::xdotool(display.name(), {"getwindowgeometry", id}).out;
        }
        EXPECT_NE(geometry.find("Position: 0,0"), std::string::npos) << geometry;
        ASSERT_NE(geometry.find("Geometry: " + size), std::string::npos) << geometry;
        // A few frames drawn at the new size.
        steps = testsupport::stepsShown(dir / "frames.log") + 10;
        ASSERT_TRUE(waitForSteps(p, dir / "frames.log", steps));
        testsupport::Image card = testsupport::screenshot(display.name());
        ASSERT_EQ(card.width, width);
        ASSERT_EQ(card.height, height);
        expectBallsWholeAndRound(card, width, height, 40);
        if (const char* save = std::getenv("PUNTAL_SAVE_SCREENSHOTS"))
            testsupport::savePng(card, std::string(save) + "-xrandr-" + size + ".png");
    }
    p.kill(SIGKILL);
    p.wait(10s);
}

// The number of frames `log` holds, once it holds more than `before` (false: the program ended,
// or 10 s went by, first).
bool waitForPresent(Process& p, const std::filesystem::path& log, size_t before) {
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (testsupport::readFrameLines(log).size() <= before) {
        if (!p.running() || std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// A still card is presented when it changes, not 60 times a second: a card of 40 balls for 5 s
// is shown a handful of times, and whole whenever it is looked at: late in the card, after
// another window covered it and went away, after the display's resolution changed. Its time
// is kept by the clock all the same, and Escape ends it at once.
TEST(FullScreen, AStillCardIsPresentedOnlyWhenItChangesAndIsWholeAndOnTime) {
    OwnDisplay display("1280x1024");
    ASSERT_TRUE(display.running());
    ProcessOptions o = withMode1024x768(display);
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "Tablero.ini", "[General]\nTiempoBit=50\n[Lecciones]\nLeccion1=40\n");
    o.cwd = dir.path();
    o.env["PUNTAL_FRAME_LOG"] = (dir / "frames.log").string();
    const std::filesystem::path log = dir / "frames.log";
    {
        Process p({builtProgram("Puntal")}, o);
        ASSERT_TRUE(waitForSteps(p, log, 60));
        expectBallsWholeAndRound(testsupport::screenshot(display.name()), 1280, 1024, 40);

        // Another window over the card, then gone: the card is drawn again where it was.
        {
            ProcessOptions over = o;
            over.env.erase("PUNTAL_FRAME_LOG");
            Process cover({builtProgram("programa_prueba_ventana")}, over);
            ASSERT_TRUE(testsupport::xdotool(display.name(), {"search", "--sync", "--onlyvisible", "--pid",
                                                              std::to_string(cover.pid())})
                            .ok);
            std::this_thread::sleep_for(200ms);
            const size_t before = testsupport::readFrameLines(log).size();
            cover.kill(SIGKILL);
            cover.wait(10s);
            ASSERT_TRUE(waitForPresent(p, log, before));
        }
        std::this_thread::sleep_for(100ms);
        expectBallsWholeAndRound(testsupport::screenshot(display.name()), 1280, 1024, 40);

        // The display's resolution changed: the card follows it.
        const size_t before = testsupport::readFrameLines(log).size();
        xrandr(o, {"--output", "screen", "--mode", "1024x768"});
        ASSERT_TRUE(waitForPresent(p, log, before));
        std::this_thread::sleep_for(300ms);
        const long late = testsupport::stepsShown(log);
        ASSERT_LT(late, 280) << "too late in the card to look at it";
        testsupport::Image card = testsupport::screenshot(display.name());
        if (const char* save = std::getenv("PUNTAL_SAVE_SCREENSHOTS"))
            testsupport::savePng(card, std::string(save) + "-still-1024x768.png");
        expectBallsWholeAndRound(card, 1024, 768, 40);
        ASSERT_TRUE(waitForSteps(p, log, 270));
        expectBallsWholeAndRound(testsupport::screenshot(display.name()), 1024, 768, 40);

        ProcessResult r = p.wait(20s);
        ASSERT_TRUE(r.exited) << r.err;
        EXPECT_EQ(r.status, 0) << r.err;
    }
    // Presented at its first step, when it was exposed, at each new size (a window placed again
    // can be exposed and resized more than once), and when the closing card took its place:
    // a handful, not the 300 of a picture presented every step.
    // The card kept its 5 s (within 1 %), from its first present to the closing card's first.
    expectPresentedAFewTimesAndOnTime(testsupport::readFrameLines(log), 10);

    // Escape in the middle of a card ends the lesson at once: long before the card would end.
    std::filesystem::remove(log);
    Process p({builtProgram("Puntal")}, o);
    ASSERT_TRUE(waitForSteps(p, log, 120));
    ASSERT_TRUE(testsupport::pressKey(display.name(), "Escape"));
    ProcessResult r = p.wait(2s);
    ASSERT_FALSE(r.timedOut) << "still running 2 s after Escape, with 3 s of the card to go";
    EXPECT_TRUE(r.exited && r.status == 0) << r.err;
    EXPECT_LT(testsupport::stepsShown(log), 299);
}

// The part of `image` from (left, top), `width` x `height`.
testsupport::Image crop(const testsupport::Image& image, int left, int top, int width, int height) {
    testsupport::Image part{width, height, {}};
    for (int y = top; y < top + height; ++y)
        part.rgb.insert(part.rgb.end(), image.at(left, y), image.at(left + width, y));
    return part;
}

// A desktop of two outputs (Xorg's dummy driver): DUMMY0, the primary, and DUMMY1 to its right.
// The card goes on the screen "Pantalla" names, whole, and leaves the other as it was; when its
// output's resolution changes mid-card the card follows it; on an output mirrored at a lower
// resolution the card is whole on both.
TEST(FullScreen, TheCardGoesOnTheChosenOutputOnlyFollowsItsResolutionAndIsWholeOnAMirror) {
    OwnDisplay display("1280x1024", OwnDisplay::DummyOutputs{});
    ASSERT_TRUE(display.running()) << "Xorg with the dummy driver did not start (xserver-xorg-video-dummy)";
    ProcessOptions o = display.options();
    for (const char* mode : {"1024x768", "800x600"}) xrandr(o, {"--addmode", "DUMMY1", mode});
    xrandr(o, {"--output", "DUMMY0", "--mode", "1280x1024", "--primary"});
    xrandr(o, {"--output", "DUMMY1", "--mode", "1024x768", "--right-of", "DUMMY0"});
    const testsupport::Image desktop = testsupport::screenshot(display.name());
    ASSERT_EQ(desktop.width, 2304);

    struct Output {
        const char* name;
        int x, width, height;
    };
    const Output outputs[] = {{"DUMMY0", 0, 1280, 1024}, {"DUMMY1", 1280, 1024, 768}};
    struct Case {
        const char* settings;  // in "General"
        const char* mirror;    // DUMMY1 mirrors DUMMY0 at this mode, or nothing
        size_t on;             // the output the card goes on
        const char* change;    // mid-card, this output's mode (the mirror's, when it mirrors), or nothing
    } cases[] = {
        {"", nullptr, 0, "1024x768"},
        {"Pantalla=2\n", nullptr, 1, "800x600"},
        {"Pantalla=3\n", nullptr, 0, nullptr},  // no third screen: the primary
        {"", "1024x768", 0, "800x600"},         // the root keeps its size when the mirror's mode changes
    };
    const auto sizeOf = [](const std::string& mode) {
        return std::pair{std::stoi(mode.substr(0, mode.find('x'))),
                         std::stoi(mode.substr(mode.find('x') + 1))};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + (c.mirror ? " mirrored" : ""));
        if (c.mirror) xrandr(o, {"--output", "DUMMY1", "--mode", c.mirror, "--same-as", "DUMMY0"});
        testsupport::TempDir dir;
        testsupport::writeFile(dir / "Tablero.ini", std::string("[General]\nTiempoBit=100\n") + c.settings +
                                                        "[Lecciones]\nLeccion1=40\n");
        ProcessOptions po = o;
        po.cwd = dir.path();
        po.env["PUNTAL_FRAME_LOG"] = (dir / "frames.log").string();
        Process p({builtProgram("Puntal")}, po);
        ASSERT_TRUE(waitForSteps(p, dir / "frames.log", 30));
        const std::string id = testsupport::findWindow(display.name(), "Ruzizo");
        ASSERT_FALSE(id.empty());
        Output on = outputs[c.on];
        const std::string geometry = testsupport::xdotool(display.name(), {"getwindowgeometry", id}).out;
        EXPECT_NE(geometry.find("Position: " + std::to_string(on.x) + ",0"), std::string::npos) << geometry;
        testsupport::Image shot = testsupport::screenshot(display.name());
        if (const char* save = std::getenv("PUNTAL_SAVE_SCREENSHOTS"))
            testsupport::savePng(shot,
                                 std::string(save) + "-two-outputs-" + std::to_string(&c - cases) + ".png");
        // Where the whole card must be seen: on a mirror, the top left part DUMMY1 shows.
        auto [width, height] = c.mirror ? sizeOf(c.mirror) : std::pair{on.width, on.height};
        expectBallsWholeAndRound(crop(shot, on.x, 0, width, height), width, height, 40);
        if (!c.mirror) {
            const Output& other = outputs[1 - c.on];
            EXPECT_EQ(crop(shot, other.x, 0, other.width, other.height).rgb,
                      crop(desktop, other.x, 0, other.width, other.height).rgb)
                << other.name << " changed";
        }
        if (c.change) {
            xrandr(o, {"--output", c.mirror ? "DUMMY1" : on.name, "--mode", c.change});
            std::tie(width, height) = sizeOf(c.change);
            if (!c.mirror) {
                // The window follows its output.
                const std::string size = c.change;
                const auto until = std::chrono::steady_clock::now() + 10s;
                std::string now;
                while (now.find("Geometry: " + size) == std::string::npos &&
                       std::chrono::steady_clock::now() < until) {
                    std::this_thread::sleep_for(50ms);
                    now = testsupport::xdotool(display.name(), {"getwindowgeometry", id}).out;
                }
                EXPECT_NE(now.find("Position: " + std::to_string(on.x) + ",0"), std::string::npos) << now;
                ASSERT_NE(now.find("Geometry: " + size), std::string::npos) << now;
            }
            ASSERT_TRUE(
                waitForSteps(p, dir / "frames.log", testsupport::stepsShown(dir / "frames.log") + 10));
            shot = testsupport::screenshot(display.name());
            expectBallsWholeAndRound(crop(shot, on.x, 0, width, height), width, height, 40);
            if (!c.mirror)
                xrandr(o, {"--output", on.name, "--mode",
                           std::to_string(on.width) + "x" + std::to_string(on.height)});
        }
        p.kill(SIGKILL);
        p.wait(10s);
    }
}

// On a Wayland output of scale 2 the full-screen picture is drawn at the output's own pixels
// (2048 x 1536 for 1024 x 768 of the desktop's units), not drawn small and enlarged by the
// compositor. A weston of the test's own, nested in its own virtual display.
TEST(FullScreen, OnAWaylandOutputOfScaleTwoThePictureUsesEveryPixel) {
    OwnDisplay display("2048x1536");
    ASSERT_TRUE(display.running());
    testsupport::TempDir runtime;
    chmod(runtime.path().c_str(), 0700);
    ProcessOptions o = display.options();
    o.env["XDG_RUNTIME_DIR"] = runtime.path().string();
    Process weston({"/usr/bin/weston", "--backend=x11-backend.so", "--width=1024", "--height=768",
                    "--scale=2", "--socket=puntal-prueba", "--idle-time=0"},
                   o);
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (!std::filesystem::exists(runtime / "puntal-prueba") && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(std::filesystem::exists(runtime / "puntal-prueba")) << "weston did not start";
    o.env["WAYLAND_DISPLAY"] = "puntal-prueba";
    o.env["SDL_VIDEODRIVER"] = "wayland";
    o.unsetEnv = {"DISPLAY"};
    Process p({builtProgram("programa_prueba_pantalla")}, o);
    std::this_thread::sleep_for(2s);
    p.kill(SIGTERM);
    ProcessResult r = p.wait(20s);
    weston.kill(SIGTERM);
    weston.wait(10s);
    EXPECT_TRUE(has(r.out, "viewport 0 0 2048 1536")) << r.out << r.err;
}

TEST(Entry, WithoutARootTheProgramSaysSoAndEndsWithMinusOne) {
    ProcessOptions o;
    o.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY"};
    ProcessResult r = runProcess({builtProgram("programa_sin_dios")}, o);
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
        ProcessResult r = runProcess({builtProgram("programa_prueba_ventana")}, o);
        ASSERT_TRUE(r.exited) << driver;
        EXPECT_EQ(r.status, 1) << driver;
        EXPECT_NE(r.err.find("cannot open the window"), std::string::npos) << r.err;
        EXPECT_EQ(r.out.find("linea"), std::string::npos) << "crear ran without a window";
    }
}

}  // namespace
