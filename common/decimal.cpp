/*
 * Converts settings text to 32-bit integers and integers back to text; null text or a missing
 * first digit gives nothing.
 */
#include "common/decimal.h"

#include <cctype>
#include <cstdint>
#include <limits>

namespace common {

std::optional<int32_t> parseDecimal(const char* text) {
    if (!text) return std::nullopt;
    // std::isspace and std::isdigit are undefined for negative char values, so bytes are read as
    // unsigned.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (std::isspace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    if (!std::isdigit(*p)) return std::nullopt;
    // Accumulate in 64 bits and stop growing past the 32-bit range: long digit runs saturate.
    const int64_t limit = negative ? -int64_t{std::numeric_limits<int32_t>::min()}
                                   : int64_t{std::numeric_limits<int32_t>::max()};
    int64_t value = 0;
    for (; std::isdigit(*p); ++p) {
        value = value * 10 + (*p - '0');
        // Clamping after each digit keeps the next multiplication within 64 bits; "-9999999999"
        // stops at 2147483648 and is negated to -2147483648.
        if (value > limit) value = limit;
    }
    return static_cast<int32_t>(negative ? -value : value);
}

std::string formatDecimal(int64_t value) { return std::to_string(value); }

}  // namespace common
