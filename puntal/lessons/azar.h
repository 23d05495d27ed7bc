#pragma once
// The one random generator of the display program: the card positions and the order of the
// values of a range. A 32-bit state; each draw yields 0 to 32767.
#include <cstdint>

namespace lecciones {

void sembrarAzar(uint32_t semilla);
int32_t azar();
// Draws made since the program started (the placement benchmark counts its attempts by it).
int64_t tiradasHechas();

}  // namespace lecciones
