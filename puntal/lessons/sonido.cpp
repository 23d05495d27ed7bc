/*
 * Resolves a name to built-in bytes or else a file, and hands the result to the audio layer.
 */
#include "puntal/lessons/sonido.h"

#include "common/resources.h"
#include "common/sound_file.h"
#include "puntal/platform/audio.h"

namespace lecciones {

void reproducirSonido(const Texto& nombre) {
    const char* texto = nombre.cadena ? nombre.cadena : "";
    std::span<const uint8_t> sonido = common::findResource("WAVE", texto);
    if (!sonido.empty()) {
        audio::playWave(sonido);
    } else if (const std::string archivo = common::findSoundFile(texto); !archivo.empty()) {
        audio::playWaveFile(archivo.c_str());
    } else {
        // Without this, a missing sound would let the previous one play on.
        audio::stop();
    }
}

}  // namespace lecciones
