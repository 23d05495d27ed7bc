#pragma once
// Icon 128: the program's own 32 × 32 picture, for its windows and the About box.
#include <QIcon>

namespace tablero {

QIcon iconoTablero();

}  // namespace tablero
