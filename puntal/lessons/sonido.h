#pragma once
// The spoken numbers: a sound is played by its name, built-in first, else from a file.
#include "puntal/objects/texto.h"

#include <string>

namespace lecciones {

// Starts the sound `nombre` and returns at once, cutting the sound still playing. The
// built-in sound of type "WAVE" with that name (case ignored) is played from the program's
// own bytes; without one, the file of the working directory archivoDeSonido finds. Whatever
// is not found or cannot be read leaves silence. A null `cadena` is the empty name.
void reproducirSonido(const Texto& nombre);

// The file of the working directory that a sound name stands for: the one of exactly that
// name, else the first in byte order whose name differs from it only in the case of ASCII
// letters ("101INGLES.WAV" for "101ingles.WAV"). Found in one listing of the directory, so it
// is never outside it; it may be a folder or a FIFO (the player refuses those). Empty when
// there is none, or when the name is empty, holds a '/', or is "." or "..".
std::string archivoDeSonido(const char* nombre);

}  // namespace lecciones
