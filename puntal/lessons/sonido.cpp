#include "puntal/lessons/sonido.h"

#include "common/ascii.h"
#include "common/resources.h"
#include "puntal/platform/audio.h"

#include <cstring>
#include <filesystem>

namespace lecciones {

namespace {

// The "Idioma" text ends up in the name, so a name could reach outside the working directory
// ("/../../x"): only names of a file in it are opened.
bool esNombreDeArchivo(const char* nombre) {
    return nombre[0] != '\0' && std::strchr(nombre, '/') == nullptr && std::strcmp(nombre, ".") != 0 &&
           std::strcmp(nombre, "..") != 0;
}

}  // namespace

std::string archivoDeSonido(const char* nombre) {
    if (!esNombreDeArchivo(nombre)) return {};
    namespace fs = std::filesystem;
    std::string elegido;
    std::error_code error;
    for (fs::directory_iterator it(".", error), fin; !error && it != fin; it.increment(error)) {
        std::string candidato = it->path().filename().string();
        if (candidato == nombre) return candidato;
        if (common::sameIgnoringAsciiCase(candidato, nombre) && (elegido.empty() || candidato < elegido))
            elegido = std::move(candidato);
    }
    return elegido;
}

void reproducirSonido(const Texto& nombre) {
    const char* texto = nombre.cadena ? nombre.cadena : "";
    std::span<const uint8_t> sonido = common::findResource("WAVE", texto);
    if (!sonido.empty()) {
        audio::playWave(sonido);
    } else if (const std::string archivo = archivoDeSonido(texto); !archivo.empty()) {
        audio::playWaveFile(archivo.c_str());
    } else {
        audio::stop();
    }
}

}  // namespace lecciones
