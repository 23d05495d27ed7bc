#include "puntal/lessons/sonido.h"

#include "common/little_endian.h"
#include "common/regular_file.h"
#include "common/resources.h"
#include "common/sound_file.h"
#include "puntal/platform/audio.h"

#include <cstring>
#include <iostream>
#include <optional>
#include <span>

namespace lecciones {

namespace {

const char* texto(const Texto& t) { return t.cadena ? t.cadena : ""; }

constexpr int kMuestrasPorSegundo = 44100;
constexpr size_t kCabecera = 44;

// The samples of a WAVE image in the output's format, or none.
std::optional<std::span<const uint8_t>> muestrasDe(std::span<const uint8_t> w) {
    if (w.size() < 12 || std::memcmp(w.data(), "RIFF", 4) != 0 || std::memcmp(w.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    bool formato = false;
    for (size_t p = 12; p + 8 <= w.size();) {
        const uint32_t largo = common::readLe32(w.data() + p + 4);
        const size_t inicio = p + 8;
        if (largo > w.size() - inicio) return std::nullopt;
        if (std::memcmp(w.data() + p, "fmt ", 4) == 0 && largo >= 16) {
            const uint8_t* f = w.data() + inicio;
            formato = common::readLe16(f) == 1 && common::readLe16(f + 2) == 1 &&
                      common::readLe32(f + 4) == kMuestrasPorSegundo && common::readLe16(f + 14) == 16;
        } else if (std::memcmp(w.data() + p, "data", 4) == 0) {
            if (!formato) return std::nullopt;
            return w.subspan(inicio, largo & ~size_t{1});
        }
        p = inicio + largo + (largo & 1);
    }
    return std::nullopt;
}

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

int64_t Frase::pasos() const { return (muestras * 60 + kMuestrasPorSegundo - 1) / kMuestrasPorSegundo; }

Frase componerFrase(const std::vector<std::string>& nombres, const char* sufijo, const char* respaldo) {
    Frase f;
    f.imagen.resize(kCabecera);
    for (const std::string& n : nombres) {
        const std::string nombre = n + (sufijo ? sufijo : "") + ".WAV";
        std::span<const uint8_t> sonido = common::findResource("WAVE", nombre.c_str());
        std::string leido;
        if (sonido.empty()) {
            const std::string archivo = common::findSoundFile(nombre.c_str());
            if (!archivo.empty() && common::readRegularFile(archivo.c_str(), common::kLargestSoundFile,
                                                            leido) == common::FileRead::ok)
                sonido = {reinterpret_cast<const uint8_t*>(leido.data()), leido.size()};
            else if (respaldo) sonido = common::findResource("WAVE", (n + respaldo + ".WAV").c_str());
        }
        const std::optional<std::span<const uint8_t>> muestras = muestrasDe(sonido);
        if (!muestras) {
            std::cerr << "Puntal: the sound " << nombre
                      << (sonido.empty() ? " is missing" : " is not a 44,100 Hz mono 16-bit WAVE")
                      << "; the phrase goes on without it\n";
            continue;
        }
        f.imagen.insert(f.imagen.end(), muestras->begin(), muestras->end());
    }
    const size_t datos = f.imagen.size() - kCabecera;
    if (datos == 0) {
        f.imagen.clear();
        return f;
    }
    f.muestras = static_cast<int64_t>(datos / 2);
    uint8_t* c = f.imagen.data();
    std::memcpy(c, "RIFF\0\0\0\0WAVEfmt ", 16);
    common::writeLe32(c + 4, static_cast<uint32_t>(f.imagen.size() - 8));
    common::writeLe32(c + 16, 16);
    common::writeLe16(c + 20, 1);  // PCM
    common::writeLe16(c + 22, 1);  // mono
    common::writeLe32(c + 24, kMuestrasPorSegundo);
    common::writeLe32(c + 28, kMuestrasPorSegundo * 2);
    common::writeLe16(c + 32, 2);
    common::writeLe16(c + 34, 16);
    std::memcpy(c + 36, "data", 4);
    common::writeLe32(c + 40, static_cast<uint32_t>(datos));
    return f;
}

void reproducirFrase(const Frase& frase) {
    if (frase.imagen.empty()) audio::stop();
    else audio::playWave(frase.imagen);
}

}  // namespace lecciones
