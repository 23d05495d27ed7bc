#pragma once
// The spoken numbers: a sound is played by its name, built-in first, else from a file.
#include "puntal/objects/texto.h"

namespace lecciones {

// Starts the sound `nombre` and returns at once, cutting the sound still playing. The
// built-in sound of type "WAVE" with that name (case ignored) is played from the program's
// own bytes; without one, the file of the working directory common::findSoundFile finds. Whatever
// is not found or cannot be read leaves silence. A null `cadena` is the empty name.
void reproducirSonido(const Texto& nombre);

}  // namespace lecciones
