#pragma once
// The spoken numbers: a sound is played by its name, built-in first, else from a file.
#include "puntal/objects/texto.h"

// Starts the sound `nombre` and returns at once, cutting the sound still playing. The
// built-in sound of type "WAVE" with that name (case ignored) is played from the program's
// own bytes; without one, the file of that name in the working directory. Only plain file
// names are opened: a name with a '/' or that is "." or ".." is not played. Whatever is not
// found or cannot be read leaves silence. A null `cadena` is the empty name.
void reproducirSonido(const Texto& nombre);
