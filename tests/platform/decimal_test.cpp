/*
 * Pins down how decimal text is read and written. A table of texts drives one parameterised test,
 * where nullopt means that no number was found; the null pointer and the formatter have tests of
 * their own.
 */
#include "platform/decimal.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

struct Caso {
    const char* texto;
    std::optional<int32_t> valor;
    // gtest finds this by argument lookup and prints the text instead of raw bytes.
    friend void PrintTo(const Caso& c, std::ostream* os) { *os << '"' << c.texto << '"'; }
};

class Decimal : public testing::TestWithParam<Caso> {};

TEST_P(Decimal, LeeComoPorcentajeD) {
    EXPECT_EQ(platform::parseDecimal(GetParam().texto), GetParam().valor) << GetParam().texto;
}

// Values beyond int32_t clamp to the nearer limit: 2147483648 reads as 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Textos, Decimal,
    testing::Values(Caso{"40", 40}, Caso{"40abc", 40}, Caso{" 25", 25}, Caso{"\t 7", 7}, Caso{"-3", -3},
                    Caso{"+8", 8}, Caso{"007", 7}, Caso{"", std::nullopt}, Caso{"abc", std::nullopt},
                    Caso{"-", std::nullopt}, Caso{"- 3", std::nullopt}, Caso{"2147483647", 2147483647},
                    Caso{"2147483648", 2147483647}, Caso{"99999999999999999999", 2147483647},
                    Caso{"-2147483648", -2147483647 - 1}, Caso{"-99999999999", -2147483647 - 1}));

TEST(Decimal, NuloNoEsNumero) { EXPECT_EQ(platform::parseDecimal(nullptr), std::nullopt); }

TEST(Decimal, SeEscribeEnDecimalLlano) {
    EXPECT_EQ(platform::formatDecimal(0), "0");
    EXPECT_EQ(platform::formatDecimal(-12), "-12");
    // Written as a subtraction because 2147483648 does not fit an int.
    EXPECT_EQ(platform::formatDecimal(-2147483647 - 1), "-2147483648");
}

}  // namespace
