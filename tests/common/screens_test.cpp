// How both programs number the screens, and which one a value of "Pantalla" names.
#include "common/screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using common::Screen;

std::vector<std::string> names(const std::vector<Screen>& screens) {
    std::vector<std::string> r;
    for (const Screen& s : screens) r.push_back(s.name);
    return r;
}

// The left edge decides before the top one: "below" starts at x = 0 and so precedes "right" at x =
// 2000, though it lies 1024 lower.
TEST(Screens, ThePrimaryComesFirstThenTheOthersByTheirCornerLeftToRightThenTopToBottom) {
    // As a window system may list them: the primary in the middle, the others in no order.
    const std::vector<Screen> listed{{2000, 0, 1024, 768, false, "right"},
                                     {0, 1024, 1280, 1024, false, "below"},
                                     {0, 0, 1280, 1024, true, "main"},
                                     {-1024, 0, 1024, 768, false, "left"}};
    EXPECT_EQ(names(common::orderScreens(listed)),
              (std::vector<std::string>{"main", "left", "below", "right"}));
}

// "b" keeps the first place although its corner is to the right of that of "a". An empty list
// stays empty.
TEST(Screens, WithNoPrimaryTheFirstListedIsTakenForIt) {
    const std::vector<Screen> listed{{1280, 0, 1024, 768, false, "b"}, {0, 0, 1280, 1024, false, "a"}};
    EXPECT_EQ(names(common::orderScreens(listed)), (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(common::orderScreens({}).empty());
}

// The primary leads even from the far right. At the shared corner 1920 x 1080 beats 1024 x 768,
// and the two equal sizes are settled by name, DP-1 before HDMI-1.
TEST(Screens, MirrorsSharingACornerGoLargerFirstThenByName) {
    const std::vector<Screen> listed{{0, 0, 1024, 768, false, "HDMI-1"},
                                     {0, 0, 1920, 1080, false, "DP-2"},
                                     {0, 0, 1024, 768, false, "DP-1"},
                                     {1920, 0, 800, 600, true, "eDP-1"}};
    EXPECT_EQ(names(common::orderScreens(listed)),
              (std::vector<std::string>{"eDP-1", "DP-2", "DP-1", "HDMI-1"}));
}

TEST(Screens, ANumberThatNamesNoScreenIsThePrimary) {
    struct Case {
        // Numbers count from 1 and indexes from 0, so 2 of 2 gives index 1. With a count of 0 the
        // result is still 0, which is no valid index, so a caller must check for an empty list
        // itself.
        int64_t number;
        size_t count, index;
    } cases[] = {{1, 2, 0}, {2, 2, 1}, {3, 2, 0}, {0, 2, 0}, {-1, 2, 0}, {int64_t(1) << 40, 2, 0}, {1, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(common::screenIndex(c.number, c.count), c.index) << c.number << " of " << c.count;
}

}  // namespace
