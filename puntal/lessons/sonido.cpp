#include "puntal/lessons/sonido.h"

#include "common/resources.h"
#include "common/sound_file.h"
#include "puntal/platform/audio.h"

namespace lecciones {

namespace {

const char* texto(const Texto& t) { return t.cadena ? t.cadena : ""; }

}  // namespace

void reproducirSonido(const Texto& nombre) { reproducirSonido(nombre, nombre); }

void reproducirSonido(const Texto& nombre, const Texto& respaldo) {
    std::span<const uint8_t> sonido = common::findResource("WAVE", texto(nombre));
    if (!sonido.empty()) {
        audio::playWave(sonido);
    } else if (const std::string archivo = common::findSoundFile(texto(nombre)); !archivo.empty()) {
        audio::playWaveFile(archivo.c_str());
    } else if (sonido = common::findResource("WAVE", texto(respaldo)); !sonido.empty()) {
        audio::playWave(sonido);
    } else {
        audio::stop();
    }
}

}  // namespace lecciones
