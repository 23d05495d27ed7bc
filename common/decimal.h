#pragma once
// Decimal integers as the settings file holds them ("%d").
#include <cstdint>
#include <optional>
#include <string>

namespace common {

// Reads "%d"-style: blanks skipped, an optional sign, the digits up to the first non-digit;
// the rest is ignored. Nothing when no digit follows. Values beyond 32 bits saturate at the
// nearest 32-bit limit.
std::optional<int32_t> parseDecimal(const char* text);

// Plain decimal, a leading '-' for negative values.
std::string formatDecimal(int64_t value);

}  // namespace common
