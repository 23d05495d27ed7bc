#pragma once
// The spoken numbers: a sound is played by its name, built-in first, else from a file.
#include "puntal/objects/texto.h"

namespace lecciones {

// Starts the sound `nombre` and returns at once, cutting the sound still playing. The
// built-in sound of type "WAVE" with that name (case ignored) is played from the program's
// own bytes; without one, the file of the working directory common::findSoundFile finds. Whatever
// is not found or cannot be read leaves silence. A null `cadena` is the empty name.
void reproducirSonido(const Texto& nombre);
// The same, but where neither a built-in sound nor a file has the name `nombre`, the built-in
// sound `respaldo` (a recorded voice's number it has no recording of, said by its base voice,
// common::readVoiceBase); silence when that is not built in either.
void reproducirSonido(const Texto& nombre, const Texto& respaldo);

}  // namespace lecciones
