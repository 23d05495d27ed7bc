#pragma once
// The spoken numbers and words: a sound is played by its name, built-in first, else from a file.
#include "puntal/objects/texto.h"

#include <cstdint>
#include <string>
#include <vector>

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

// A phrase: the sounds "<name><sufijo>.WAV" of `nombres` one after the other, as one WAVE image
// in the output's format (44,100 Hz, mono, 16-bit), found as reproducirSonido finds one (and,
// with `respaldo`, a name neither built in nor recorded said by the built-in "<name><respaldo>.WAV").
// A sound that is missing, unreadable or in another format is left out, with one line on
// standard error.
struct Frase {
    std::vector<uint8_t> imagen;  // the WAVE file image; empty when no sound was found
    int64_t muestras = 0;         // its samples

    // The steps of the world (60 a second) it lasts, rounded up.
    int64_t pasos() const;
};
Frase componerFrase(const std::vector<std::string>& nombres, const char* sufijo,
                    const char* respaldo = nullptr);

// Starts `frase`, cutting the sound still playing; its bytes must stay readable until it ends.
// An empty phrase silences the output.
void reproducirFrase(const Frase& frase);

}  // namespace lecciones
