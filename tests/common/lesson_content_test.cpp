/*
 * Checks the reading of a lesson's text into single numbers and ranges, together with the count of
 * cards it shows. The same text goes through both functions, so the two cannot drift apart
 * unnoticed.
 */
#include "common/lesson_content.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using common::LessonEntry;

// A single number has equal bounds and the flag false; 2-2 has equal bounds too but keeps the flag
// true.
LessonEntry n(int32_t v) { return {false, v, v}; }
LessonEntry r(int32_t a, int32_t b) { return {true, a, b}; }

struct Case {
    std::string text;
    std::vector<LessonEntry> entries;
    // Needs 64 bits: two ranges of 0-2147483647 make 2 x 2147483648 = 4294967296 cards.
    int64_t cards;
    friend void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class LessonContent : public testing::TestWithParam<Case> {};

TEST_P(LessonContent, ReadsIntoItsEntriesAndCountsItsCards) {
    EXPECT_EQ(common::readLessonContent(GetParam().text.c_str()), GetParam().entries);
    EXPECT_EQ(common::lessonCardCount(GetParam().text.c_str()), GetParam().cards);
}

// An empty item counts as 0, so "1,2," has three cards. In "1-2-3" the last two numbers form the
// range, giving 2 cards; a falling range such as 5-3 stays an entry but adds none. The literal
// with \xB1 is split because a "2" right after it would be taken as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Rules, LessonContent,
    testing::Values(Case{"", {n(0)}, 1}, Case{"5", {n(5)}, 1}, Case{"1,2,3", {n(1), n(2), n(3)}, 3},
                    Case{"1, 2, 3", {n(1), n(2), n(3)}, 3}, Case{"1,2,", {n(1), n(2), n(0)}, 3},
                    Case{"3,,4", {n(3), n(0), n(4)}, 3}, Case{"1 0", {n(10)}, 1}, Case{"a", {n(0)}, 1},
                    Case{"1-10", {r(1, 10)}, 10}, Case{"-5", {r(0, 5)}, 6}, Case{"5-", {r(5, 0)}, 0},
                    Case{"5-3,2-2", {r(5, 3), r(2, 2)}, 1}, Case{"1-2-3", {r(2, 3)}, 2},
                    Case{"3,1-5,8", {n(3), r(1, 5), n(8)}, 7}, Case{"10,20,5-7", {n(10), n(20), r(5, 7)}, 5},
                    // Bytes of 128 and above are skipped like letters.
                    Case{"4\xC3\xB1"
                         "2",
                         {n(42)},
                         1},
                    // Digits beyond the 32-bit range saturate instead of overflowing.
                    Case{"99999999999", {n(2147483647)}, 1},
                    Case{"1-99999999999", {r(1, 2147483647)}, 2147483647},
                    Case{"0-2147483647,0-2147483647", {r(0, 2147483647), r(0, 2147483647)}, 4294967296}));

// A null pointer reads as "" does: one entry of 0, one card.
TEST(LessonContentNull, IsTheEmptyContent) {
    EXPECT_EQ(common::readLessonContent(nullptr), std::vector<LessonEntry>{n(0)});
    EXPECT_EQ(common::lessonCardCount(nullptr), 1);
}

}  // namespace
