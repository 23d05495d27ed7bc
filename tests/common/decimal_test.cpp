/*
 * Pins down how decimal text becomes a 32-bit number and back: leading blanks and a sign are
 * accepted, reading stops at the first byte that is no digit, and values out of range stick at the
 * nearest limit. Text without a number gives no value, which differs from 0.
 */
#include "common/decimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

struct Case {
    const char* text;
    std::optional<int32_t> value;
    // Makes a failing case show its text instead of its raw bytes.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class Decimal : public testing::TestWithParam<Case> {};

TEST_P(Decimal, ReadsAsPercentD) {
    EXPECT_EQ(common::parseDecimal(GetParam().text), GetParam().value) << GetParam().text;
}

// The lowest value is written -2147483647 - 1 because 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(
    Texts, Decimal,
    testing::Values(Case{"40", 40}, Case{"40abc", 40}, Case{" 25", 25}, Case{"\t 7", 7}, Case{"-3", -3},
                    Case{"+8", 8}, Case{"007", 7}, Case{"", std::nullopt}, Case{"abc", std::nullopt},
                    Case{"-", std::nullopt}, Case{"- 3", std::nullopt}, Case{"2147483647", 2147483647},
                    Case{"2147483648", 2147483647}, Case{"99999999999999999999", 2147483647},
                    Case{"-2147483648", -2147483647 - 1}, Case{"-99999999999", -2147483647 - 1}));

TEST(Decimal, NullIsNoNumber) { EXPECT_EQ(common::parseDecimal(nullptr), std::nullopt); }

TEST(Decimal, IsWrittenInPlainDecimal) {
    EXPECT_EQ(common::formatDecimal(0), "0");
    EXPECT_EQ(common::formatDecimal(-12), "-12");
    EXPECT_EQ(common::formatDecimal(-2147483647 - 1), "-2147483648");
}

}  // namespace
