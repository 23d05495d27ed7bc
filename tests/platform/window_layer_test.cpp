// The window layer's own rules, in process: the letterbox, the frame schedule and the keys.
#include "puntal/platform/frame_pacing.h"
#include "puntal/platform/key_map.h"
#include "puntal/platform/letterbox.h"
#include "puntal/platform/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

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
        {1366, 768, {171, 0, 1024, 768}},    // odd margin: the extra pixel on the right
        {800, 600, {0, 0, 800, 600}},        // smaller, same aspect
    };
    for (const Case& c : cases)
        EXPECT_EQ(window::fitPicture(c.width, c.height, 1024, 768), c.expected) << c.width << "x" << c.height;
}

// The deadlines the pacer gives for frames that become ready at the given offsets (ms).
std::vector<double> deadlines(std::initializer_list<double> readyMs) {
    window::FramePacer pacer;
    Clock::time_point t0{};
    std::vector<double> out;
    for (double r : readyMs) {
        auto ready = t0 + std::chrono::duration_cast<Clock::duration>(
                              std::chrono::duration<double, std::milli>(r));
        std::chrono::duration<double, std::milli> d = pacer.deadline(ready) - t0;
        out.push_back(d.count());
    }
    return out;
}

TEST(FramePacer, PresentsOnASixtyHertzScheduleFromTheFirstFrame) {
    auto d = deadlines({0, 1, 2, 3});
    ASSERT_EQ(d.size(), 4u);
    EXPECT_DOUBLE_EQ(d[0], 0.0);
    EXPECT_NEAR(d[1], 1000.0 / 60, 1e-6);
    EXPECT_NEAR(d[2], 2000.0 / 60, 1e-6);
    EXPECT_NEAR(d[3], 3000.0 / 60, 1e-6);
}

TEST(FramePacer, CountsFromWhenTheFirstFrameAppeared) {
    // The first present of a window is slow: the schedule starts when it is on the screen.
    window::FramePacer pacer;
    Clock::time_point t0{};
    EXPECT_EQ(pacer.deadline(t0), t0);
    pacer.presented(t0 + 65ms);
    Clock::time_point second = pacer.deadline(t0 + 66ms);
    EXPECT_EQ(second - t0, 65ms + std::chrono::nanoseconds(16'666'666));
    pacer.presented(second + 5ms);  // later presents do not move the schedule
    EXPECT_EQ(pacer.deadline(second + 6ms) - t0, 65ms + std::chrono::nanoseconds(33'333'333));
}

TEST(FramePacer, HasNoDriftOverALongLesson) {
    window::FramePacer pacer;
    Clock::time_point t0{};
    Clock::time_point last;
    for (int i = 0; i <= 60 * 600; ++i) last = pacer.deadline(t0 + i * 1ms);  // ten minutes
    EXPECT_EQ(last - t0, std::chrono::seconds(600));
}

TEST(FramePacer, LateFramesKeepTheScheduleAndCatchUp) {
    // Frame 1 is ready 40 ms late: shown at its deadline's place in the schedule (past, so at
    // once by the caller's clock); frames 2 and 3 keep their own deadlines.
    auto d = deadlines({0, 56, 57, 58});
    EXPECT_NEAR(d[1], 1000.0 / 60, 1e-6);
    EXPECT_NEAR(d[2], 2000.0 / 60, 1e-6);
    EXPECT_NEAR(d[3], 3000.0 / 60, 1e-6);
}

TEST(FramePacer, StartsAgainAfterALongStall) {
    // A second's stall: the lost frames are not made up, the schedule restarts at the frame.
    auto d = deadlines({0, 1, 1017, 1018});
    EXPECT_NEAR(d[1], 1000.0 / 60, 1e-6);
    EXPECT_DOUBLE_EQ(d[2], 1017.0);
    EXPECT_NEAR(d[3], 1017.0 + 1000.0 / 60, 1e-6);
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
