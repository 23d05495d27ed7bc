// The window layer's own rules, in process: the letterbox, the frame schedule and the keys.
#include "puntal/platform/draw_scale.h"
#include "puntal/platform/frame_pacing.h"
#include "puntal/platform/key_map.h"
#include "puntal/platform/letterbox.h"
#include "puntal/platform/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = window::FramePacer::Clock;

TEST(Letterbox, FitsThePictureCentredAtItsOwnAspect) {
    struct Case {
        int32_t width, height;
        window::Rect expected;
    } cases[] = {
        {1024, 768, {0, 0, 1024, 768}},      // the mode itself: no margins
        {1280, 1024, {0, 32, 1280, 960}},    // taller: bands above and below
        {1920, 1080, {240, 0, 1440, 1080}},  // wider: bands left and right
        {1366, 768, {171, 0, 1024, 768}},    // even margins of 171
        {1365, 768, {170, 0, 1024, 768}},    // odd margin: the extra pixel on the right
        {800, 600, {0, 0, 800, 600}},        // smaller, same aspect
    };
    for (const Case& c : cases)
        EXPECT_EQ(window::fitPicture(c.width, c.height, 1024, 768), c.expected) << c.width << "x" << c.height;
}

TEST(Letterbox, OnAMirrorThePictureKeepsToThePartBothScreensShow) {
    const common::Screen main{0, 0, 1920, 1080, true, "main"};
    const common::Screen tv{0, 0, 1024, 768, false, "tv"};
    const common::Screen beside{1920, 0, 1280, 1024, false, "beside"};
    struct Case {
        const char* what;
        common::Screen on;
        std::vector<common::Screen> screens;
        window::Rect expected;
    } cases[] = {
        {"alone", main, {main}, {0, 0, 1920, 1080}},
        {"side by side", main, {main, beside}, {0, 0, 1920, 1080}},
        {"mirrored at a lower resolution", main, {main, tv, beside}, {0, 0, 1024, 768}},
        {"the mirror itself", tv, {main, tv}, {0, 0, 1024, 768}},
        {"a screen partly over it",
         beside,
         {main, beside, {2000, 100, 2000, 2000, false, "x"}},
         {80, 100, 1200, 924}},
    };
    for (const Case& c : cases) EXPECT_EQ(window::sharedArea(c.on, c.screens), c.expected) << c.what;
}

TEST(Letterbox, TheSharedPartGoesToTheDrawableFromItsLowerLeftAndWithinIt) {
    struct Case {
        const char* what;
        window::Rect shared;
        int32_t windowWidth, windowHeight, drawableWidth, drawableHeight;
        window::Rect expected;
    } cases[] = {
        {"nothing shared: all of it", {}, 1920, 1080, 1920, 1080, {0, 0, 1920, 1080}},
        {"a mirror's top left", {0, 0, 1024, 768}, 1920, 1080, 1920, 1080, {0, 312, 1024, 768}},
        {"on a drawable of twice the pixels",
         {0, 0, 1024, 768},
         1920,
         1080,
         3840,
         2160,
         {0, 624, 2048, 1536}},
        {"rounded to the nearest pixel", {1, 1, 3, 3}, 4, 4, 6, 6, {2, 0, 4, 4}},
        {"cut to the drawable", {100, 50, 5000, 5000}, 1280, 1024, 1280, 1024, {100, 0, 1180, 974}},
        {"outside it: all of it", {2000, 0, 100, 100}, 1280, 1024, 1280, 1024, {0, 0, 1280, 1024}},
        {"a window of no size yet", {0, 0, 1024, 768}, 0, 0, 1920, 1080, {0, 0, 1920, 1080}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window::sharedInDrawable(c.shared, c.windowWidth, c.windowHeight, c.drawableWidth,
                                           c.drawableHeight),
                  c.expected)
            << c.what;
}

TEST(Letterbox, TheChosenScreenAndWhatAMirrorOfItShows) {
    const common::Screen left{0, 0, 1280, 1024, false, "left"};
    const common::Screen main{1280, 0, 1920, 1080, true, "main"};
    const common::Screen tv{1280, 0, 1024, 768, false, "tv"};
    window::Rect bounds, shared;
    EXPECT_FALSE(window::chosenScreen({}, 1, bounds, shared));
    ASSERT_TRUE(window::chosenScreen({left, main, tv}, 1, bounds, shared));
    EXPECT_EQ(bounds, (window::Rect{1280, 0, 1920, 1080})) << "1: the primary";
    EXPECT_EQ(shared, (window::Rect{0, 0, 1024, 768}));
    ASSERT_TRUE(window::chosenScreen({left, main}, 9, bounds, shared));
    EXPECT_EQ(bounds, (window::Rect{1280, 0, 1920, 1080})) << "a number naming none: the primary";
    EXPECT_EQ(shared, (window::Rect{0, 0, 1920, 1080}));
}

// One frame as the window layer makes it: begun at `begin` (ms from the first frame), it runs
// the steps the pacer gives (or `run` of them, when not negative: a step that asks to be seen
// ends a catch-up early), is presented at its deadline or, when that has passed, at once.
struct Frame {
    double begin;
    int32_t steps;    // expected from the pacer
    double deadline;  // expected, ms
    int32_t run = -1;
};

Clock::time_point at(double ms) {
    return Clock::time_point{} +
           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(ms));
}
double ms(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(t - Clock::time_point{}).count();
}

void expectFrames(std::initializer_list<Frame> frames, bool swapWaits = false) {
    window::FramePacer pacer;
    int n = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE("frame " + std::to_string(n++) + " begun at " + std::to_string(f.begin) + " ms");
        const int32_t steps = pacer.steps(at(f.begin), swapWaits);
        EXPECT_EQ(steps, f.steps);
        const Clock::time_point deadline = pacer.deadline(f.run >= 0 ? f.run : steps);
        EXPECT_NEAR(ms(deadline), f.deadline, 1e-3);
        pacer.presented(std::max(deadline, at(f.begin)));
    }
}

constexpr double kStep = 1000.0 / 60;

TEST(FramePacer, AMachineThatKeepsUpRunsOneStepAFrameOnASixtyHertzSchedule) {
    expectFrames({{0, 1, 0}, {1, 1, kStep}, {kStep + 1, 1, 2 * kStep}, {2 * kStep + 2, 1, 3 * kStep}});
    // A frame late by less than a step is shown at once, and the next ones keep the schedule.
    expectFrames({{0, 1, 0}, {1, 1, kStep}, {kStep + 15, 1, 2 * kStep}, {2 * kStep + 1, 1, 3 * kStep}});
}

TEST(FramePacer, CountsFromWhenTheFirstFrameAppeared) {
    // The first present of a window is slow: the schedule starts when it is on the screen.
    window::FramePacer pacer;
    EXPECT_EQ(pacer.steps(at(0)), 1);
    pacer.deadline(1);
    pacer.presented(at(65));
    EXPECT_EQ(pacer.steps(at(66)), 1);
    EXPECT_NEAR(ms(pacer.deadline(1)), 65 + kStep, 1e-3);
    pacer.presented(at(90));  // later presents do not move the schedule
    EXPECT_EQ(pacer.steps(at(91)), 1);
    EXPECT_NEAR(ms(pacer.deadline(1)), 65 + 2 * kStep, 1e-3);
}

TEST(FramePacer, HasNoDriftOverALongLesson) {
    window::FramePacer pacer;
    Clock::time_point last;
    for (int i = 0; i <= 60 * 600; ++i) {  // ten minutes
        int32_t steps = pacer.steps(at(i * kStep));
        ASSERT_EQ(steps, 1) << i;
        last = pacer.deadline(steps);
        pacer.presented(last);
    }
    EXPECT_EQ(last - Clock::time_point{}, std::chrono::seconds(600));
}

TEST(FramePacer, SlowFramesRunTheStepsTheyMissedSoTheScheduleHolds) {
    // Each frame takes 50 ms (three steps): it runs the steps whose time has passed, and is
    // shown at once, at the time of its last step or just after.
    expectFrames({{0, 1, 0}, {50, 3, 3 * kStep}, {100, 3, 6 * kStep}, {150, 3, 9 * kStep}});
    // A step that asks to be seen ends a catch-up: the steps it left are run by the next frame.
    expectFrames({{0, 1, 0}, {50, 3, kStep, 1}, {51, 2, 3 * kStep}, {67, 1, 4 * kStep}});
}

TEST(FramePacer, AfterASlowFrameAtMostFifteenStepsAFrameCatchUp) {
    // Half a second's frame: 15 steps, the next frame the other 14 (up to step 30, due at 500
    // ms), then one a frame again.
    expectFrames(
        {{0, 1, 0}, {1, 1, kStep}, {501, 15, 16 * kStep}, {502, 14, 30 * kStep}, {503, 1, 31 * kStep}});
}

TEST(FramePacer, AfterAStallTheScheduleMovesOnAndNothingIsFastForwarded) {
    // A two seconds' stall: its last second (60 steps) is run, 15 a frame; the rest is lost and
    // the schedule moves on by as much.
    expectFrames({{0, 1, 0},
                  {1, 1, kStep},
                  {2001, 15, 2000 - 45 * kStep},
                  {2002, 15, 2000 - 30 * kStep},
                  {2003, 15, 2000 - 15 * kStep},
                  {2004, 15, 2000},
                  {2005, 1, 2000 + kStep}});
}

TEST(FramePacer, WhereTheSwapWaitsForTheDisplayItPacesTheFrames) {
    // A frame begins as the swap before it returns, and is shown at the next refresh. A 60 Hz
    // display, with a few ms of jitter: one step a frame.
    expectFrames({{0, 1, 0}, {1, 1, kStep}, {kStep - 2, 1, 2 * kStep}, {2 * kStep + 3, 1, 3 * kStep}}, true);
    // A 120 Hz display: a step every other frame; a 30 Hz one: two steps a frame.
    expectFrames({{0, 1, 0},
                  {0.5, 1, kStep},
                  {8.83, 1, 2 * kStep},
                  {17.17, 0, 2 * kStep},
                  {25.5, 1, 3 * kStep},
                  {33.83, 0, 3 * kStep}},
                 true);
    expectFrames({{0, 1, 0}, {0.5, 1, kStep}, {33.8, 2, 3 * kStep}, {67.2, 2, 5 * kStep}}, true);
}

TEST(FramePacer, WhereShowingAFrameIsSlowItIsBegunAndHandedToTheSwapAheadOfItsStep) {
    // Frames that take 10 ms to draw and 20 ms for the swap to show (a large display's copy):
    // a frame begun at 21 ms is shown at 51 ms at the earliest, so it runs the steps due by then
    // and goes to the swap 20 ms before its last one's time, to appear at it.
    window::FramePacer pacer;
    ASSERT_EQ(pacer.steps(at(0)), 1);
    pacer.presented(pacer.deadline(1));
    for (int i = 0; i < 200; ++i) pacer.cost(std::chrono::milliseconds(10), std::chrono::milliseconds(20));
    EXPECT_EQ(pacer.steps(at(21)), 3);
    EXPECT_NEAR(ms(pacer.deadline(3)), 3 * kStep - 20, 0.01);
    // A stall measures nothing of the next frame: at most two steps each.
    for (int i = 0; i < 200; ++i) pacer.cost(std::chrono::seconds(1), std::chrono::seconds(1));
    EXPECT_EQ(pacer.steps(at(3 * kStep + 1)), 4);
    EXPECT_NEAR(ms(pacer.deadline(4)), 7 * kStep - 2 * kStep, 0.01);
}

TEST(FramePacer, AFrameThatShowsNothingRestsUntilItsStepAndTheStepsKeepTheirTime) {
    // A still picture: each frame begins when the one before rested until, runs one step and
    // shows nothing; ten seconds on, the picture that changes is shown at its step's time.
    for (bool swapWaits : {false, true}) {
        SCOPED_TRACE(swapWaits ? "the swap waits" : "own pacing");
        window::FramePacer pacer;
        ASSERT_EQ(pacer.steps(at(0), swapWaits), 1);
        pacer.presented(pacer.deadline(1));
        Clock::time_point begin = at(1);
        for (int i = 1; i < 600; ++i) {
            const int32_t steps = pacer.steps(begin, swapWaits);
            const Clock::time_point rest = pacer.rest(steps);
            // Never a frame that waits for nothing: it rests into the future, a step at most.
            ASSERT_GT(rest, begin) << i;
            ASSERT_LE(rest - begin, std::chrono::nanoseconds(16'666'667)) << i;
            begin = rest;
        }
        EXPECT_EQ(pacer.stepsRun(), 600);
        EXPECT_EQ(pacer.steps(begin, swapWaits), 1);
        EXPECT_NEAR(ms(pacer.deadline(1)), 600 * kStep, 1e-3);
    }
}

// Frames' drawing times in ms (each run of `times` drawn at the level reached so far) and the
// level after them.
TEST(DrawScale, SlowFramesDrawFewerPixelsAndFastOnesReturnToFullResolution) {
    struct Case {
        const char* name;
        std::vector<std::pair<double, int>> runs;  // drawing time (ms), frames drawn in it
        int32_t level;
    };
    const Case cases[] = {
        {"frames within the budget stay at full resolution", {{8, 500}}, 0},
        {"one slow frame, the window's first, changes nothing", {{200, 1}, {2, 50}}, 0},
        {"two slow frames in a row go down as far as the faster needs", {{200, 1}, {20, 1}}, 2},
        {"just over the budget: one level, half the pixels", {{9, 2}}, 1},
        {"slow frames apart change nothing", {{20, 1}, {5, 1}, {20, 1}, {5, 1}}, 0},
        {"however slow, never below a quarter of each side",
         {{900, 2}, {900, 2}},
         window::DrawScale::kLowest},
        {"fast frames climb a level after 120 of them", {{40, 2}, {1, 119}}, 3},
        {"and one level each 120 more", {{40, 2}, {1, 120}}, 2},
        {"back to full resolution in the end", {{40, 2}, {1, 480}}, 0},
        {"frames that would not fit at twice the pixels stay", {{40, 2}, {4, 500}}, 3},
        {"a frame between a third and the budget starts the count again",
         {{40, 2}, {1, 100}, {4, 1}, {1, 100}},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window::DrawScale scale;
        for (auto [ms, frames] : c.runs)
            for (int i = 0; i < frames; ++i)
                scale.drawn(std::chrono::duration_cast<std::chrono::nanoseconds>(
                    std::chrono::duration<double, std::milli>(ms)));
        EXPECT_EQ(scale.level(), c.level);
        // Both sides by the same factor: the picture keeps its shape.
        EXPECT_DOUBLE_EQ(scale.factor(), std::pow(0.5, c.level / 2.0));
    }
    // However slow, a 768-row picture is never drawn with fewer rows than its own: at 2160 rows
    // down to half (1080), at 1440 to 1018, and on a display no larger than it never scaled.
    for (auto [shown, lowest] : {std::pair{2160, 2}, {1440, 1}, {1080, 0}, {768, 0}, {600, 0}}) {
        SCOPED_TRACE(shown);
        window::DrawScale scale;
        scale.fit(768, shown);
        for (int i = 0; i < 4; ++i) scale.drawn(std::chrono::seconds(1));
        EXPECT_EQ(scale.level(), lowest);
    }
}

class Keys : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(Keys, VirtualKeysOfTheKeyboard) {
    struct Case {
        SDL_Scancode scancode;
        SDL_Keycode keycode;
        int32_t expected;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27}, {SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
        {SDL_SCANCODE_UP, SDLK_UP, 38},         {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},
        {SDL_SCANCODE_DOWN, SDLK_DOWN, 40},     {SDL_SCANCODE_A, SDLK_a, 'A'},
        {SDL_SCANCODE_Q, SDLK_a, 'A'},  // a layout with A where US has Q: the letter counts
        {SDL_SCANCODE_Z, SDLK_z, 'Z'},          {SDL_SCANCODE_0, SDLK_0, '0'},
        {SDL_SCANCODE_1, SDLK_AMPERSAND, '1'},  // digit row by position, whatever it prints
        {SDL_SCANCODE_9, SDLK_9, '9'},          {SDL_SCANCODE_SPACE, SDLK_SPACE, 32},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, 13}, {SDL_SCANCODE_F1, SDLK_F1, 112},
        {SDL_SCANCODE_F10, SDLK_F10, 121},      {SDL_SCANCODE_F24, SDLK_F24, 135},
        {SDL_SCANCODE_KP_0, SDLK_KP_0, 96},     {SDL_SCANCODE_KP_9, SDLK_KP_9, 105},
        {SDL_SCANCODE_MINUS, SDLK_MINUS, 0xBD}, {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 16},
        {SDL_SCANCODE_MUTE, SDLK_MUTE, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(window::virtualKey(c.scancode, c.keycode), c.expected) << SDL_GetScancodeName(c.scancode);
}

TEST_F(Keys, KeyToCharacterIsTheUnshiftedCharacterOrZero) {
    // SDL's default layout (US) stands for the current one here.
    struct Case {
        int32_t key, expected;
    } cases[] = {
        {'A', 'A'}, {'Z', 'Z'},  {'0', '0'},  {'7', '7'},  {32, 32},     {13, 13},    {8, 8},
        {27, 27},   {0xBD, '-'}, {0xBB, '='}, {0xBA, ';'}, {0xDE, '\''}, {0xC0, '`'}, {0xBF, '/'},
        {106, '*'}, {107, '+'},  {109, '-'},  {110, '.'},  {111, '/'},   {37, 0},     {40, 0},
        {112, 0},   {16, 0},     {96, 0},     {0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(window::keyToChar(c.key), c.expected) << c.key;
}

TEST(SystemKeys, AltCombinationsAndF10BelongToTheWindowSystem) {
    EXPECT_TRUE(window::isSystemKey('A', KMOD_LALT));
    EXPECT_TRUE(window::isSystemKey(window::kKeyEscape, KMOD_RALT));
    EXPECT_TRUE(window::isSystemKey(window::kKeyF10, KMOD_NONE));
    EXPECT_FALSE(window::isSystemKey('A', KMOD_LSHIFT | KMOD_CTRL));
    EXPECT_FALSE(window::isSystemKey(window::kKeyEscape, KMOD_NONE));
    EXPECT_FALSE(window::isSystemKey(120, KMOD_NONE));  // F9
}

}  // namespace
