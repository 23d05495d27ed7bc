/*
 * Builds a lesson's key name from its number, narrowed to 32 bits.
 */
#include "common/settings.h"

#include "common/decimal.h"

namespace common::settings {

LessonKey::LessonKey(int64_t n) : name("Leccion" + formatDecimal(static_cast<int32_t>(n))) {}

}  // namespace common::settings
