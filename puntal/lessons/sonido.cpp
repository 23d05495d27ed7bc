#include "puntal/lessons/sonido.h"

#include "platform/resources.h"
#include "puntal/platform/audio.h"

#include <cstring>

namespace {

// The "Idioma" text ends up in the name, so a name could reach outside the working directory
// ("/../../x"): only names of a file in it are opened.
bool esNombreDeArchivo(const char* nombre) {
    return nombre[0] != '\0' && std::strchr(nombre, '/') == nullptr &&
           std::strcmp(nombre, ".") != 0 && std::strcmp(nombre, "..") != 0;
}

}  // namespace

void reproducirSonido(const Texto& nombre) {
    const char* texto = nombre.cadena ? nombre.cadena : "";
    std::span<const uint8_t> sonido = platform::findResource("WAVE", texto);
    if (!sonido.empty()) {
        audio::playWave(sonido);
    } else if (esNombreDeArchivo(texto)) {
        audio::playWaveFile(texto);
    } else {
        audio::stop();
    }
}
