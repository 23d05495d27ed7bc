#pragma once
// Named resources built into the program's own executable (the spoken numbers, the closing
// picture). The bytes live in the program image for its whole life and are never copied.
#include <cstdint>
#include <span>

namespace common {

// The resource of `type` named `name`, both compared without regard to ASCII case; an empty
// span when the program carries no such resource.
std::span<const uint8_t> findResource(const char* type, const char* name);

}  // namespace common
