/*
 * Plays lesson sounds by name, singly or joined into one phrase. Both routes try a built-in
 * resource first, then a file, then the built-in fallback if one was given. Since a new sound cuts
 * the one still playing, a phrase cannot be played piece by piece: componerFrase copies the
 * samples into a single image, which reproducirFrase starts with one call.
 */
#include "puntal/lessons/sonido.h"

#include "common/regular_file.h"
#include "common/resources.h"
#include "common/sound_file.h"
#include "common/wave.h"
#include "puntal/platform/audio.h"

#include <cstring>
#include <iostream>
#include <optional>
#include <span>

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
        // Once a file is found the choice is made: if it turns out unreadable the result is
        // silence, and respaldo is not tried.
        audio::playWaveFile(archivo.c_str());
    } else if (sonido = common::findResource("WAVE", texto(respaldo)); !sonido.empty()) {
        audio::playWave(sonido);
    } else {
        audio::stop();
    }
}

// Adding kWaveRate - 1 before dividing rounds up: at 44,100 Hz, 735 samples give 1 step and 736
// give 2.
int64_t Frase::pasos() const { return (muestras * 60 + common::kWaveRate - 1) / common::kWaveRate; }

Frase componerFrase(const std::vector<std::string>& nombres, const char* sufijo, const char* respaldo) {
    Frase f;
    // Room for the header, which is written last because it needs the total size of the samples.
    f.imagen.resize(common::kWaveHeaderBytes);
    for (const std::string& n : nombres) {
        const std::string nombre = n + (sufijo ? sufijo : "") + ".WAV";
        std::span<const uint8_t> sonido = common::findResource("WAVE", nombre.c_str());
        // Declared outside the if because sonido may point into it until the samples are copied
        // below.
        std::string leido;
        if (sonido.empty()) {
            const std::string archivo = common::findSoundFile(nombre.c_str());
            if (!archivo.empty() && common::readRegularFile(archivo.c_str(), common::kLargestSoundFile,
                                                            leido) == common::FileRead::ok)
                sonido = {reinterpret_cast<const uint8_t*>(leido.data()), leido.size()};
            else if (respaldo) sonido = common::findResource("WAVE", (n + respaldo + ".WAV").c_str());
        }
        const std::optional<std::span<const uint8_t>> muestras = common::waveSamples(sonido);
        if (!muestras) {
            std::cerr << "Puntal: the sound " << nombre
                      << (sonido.empty() ? " is missing" : " is not a 44,100 Hz mono 16-bit WAVE")
                      << "; the phrase goes on without it\n";
            continue;
        }
        f.imagen.insert(f.imagen.end(), muestras->begin(), muestras->end());
    }
    const size_t datos = f.imagen.size() - common::kWaveHeaderBytes;
    // Only the header's room is left, so the image is emptied: reproducirFrase takes that as
    // silence.
    if (datos == 0) {
        f.imagen.clear();
        return f;
    }
    f.muestras = static_cast<int64_t>(datos / 2);
    const std::string cabecera = common::waveHeader(static_cast<uint32_t>(datos));
    std::memcpy(f.imagen.data(), cabecera.data(), cabecera.size());
    return f;
}

void reproducirFrase(const Frase& frase) {
    if (frase.imagen.empty()) audio::stop();
    else audio::playWave(frase.imagen);
}

}  // namespace lecciones
