#include "tablero/sonido/toma.h"

#include <algorithm>
#include <cstdlib>

namespace tablero {

namespace {

int magnitud(int16_t m) { return std::abs(static_cast<int>(m)); }

void anadir32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i));
}
void anadir16(std::string& s, uint16_t v) {
    s += static_cast<char>(v);
    s += static_cast<char>(v >> 8);
}

}  // namespace

Toma prepararToma(std::span<const int16_t> grabadas) {
    Toma toma;
    int pico = 0;
    for (int16_t m : grabadas) pico = std::max(pico, magnitud(m));
    if (pico < kUmbralDeSilencio) return toma;
    const int umbral = std::max(kUmbralDeSilencio, pico / 20);
    auto sonoro = [&](int16_t m) { return magnitud(m) >= umbral; };
    const size_t primera = static_cast<size_t>(std::find_if(grabadas.begin(), grabadas.end(), sonoro) -
                                               grabadas.begin());
    const size_t ultima = grabadas.size() - 1 -
                          static_cast<size_t>(std::find_if(grabadas.rbegin(), grabadas.rend(), sonoro) -
                                              grabadas.rbegin());
    const size_t desde = primera > kMargen ? primera - kMargen : 0;
    const size_t hasta = std::min(grabadas.size(), ultima + 1 + kMargen);
    if (hasta - desde > kMuestrasMaximas) {
        toma.estado = Toma::Estado::larga;
        return toma;
    }
    toma.estado = Toma::Estado::correcta;
    toma.muestras.reserve(hasta - desde);
    for (size_t i = desde; i < hasta; ++i) {
        const int64_t escalada = static_cast<int64_t>(grabadas[i]) * kPicoNormalizado / pico;
        toma.muestras.push_back(static_cast<int16_t>(escalada));
    }
    return toma;
}

std::string imagenWave(std::span<const int16_t> muestras) {
    const auto datos = static_cast<uint32_t>(muestras.size() * 2);
    std::string s = "RIFF";
    anadir32(s, 36 + datos);
    s += "WAVEfmt ";
    anadir32(s, 16);
    anadir16(s, 1);  // PCM
    anadir16(s, 1);  // mono
    anadir32(s, kMuestrasPorSegundo);
    anadir32(s, kMuestrasPorSegundo * 2);
    anadir16(s, 2);
    anadir16(s, 16);
    s += "data";
    anadir32(s, datos);
    for (int16_t m : muestras) anadir16(s, static_cast<uint16_t>(m));
    return s;
}

std::vector<int16_t> muestrasDeWave(std::string_view imagen) {
    auto campo = [&](size_t en, int bytes) {
        uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = v << 8 | static_cast<uint8_t>(imagen[en + static_cast<size_t>(i)]);
        return v;
    };
    if (imagen.size() < 12 || imagen.substr(0, 4) != "RIFF" || imagen.substr(8, 4) != "WAVE") return {};
    bool formato = false;  // a "fmt " chunk of 44,100 Hz mono 16-bit PCM came first
    for (size_t en = 12; en + 8 <= imagen.size();) {
        const size_t tamano = campo(en + 4, 4);
        // A chunk that says it is longer than the file: a lying header, or a file cut short.
        if (tamano > imagen.size() - en - 8) return {};
        if (imagen.substr(en, 4) == "fmt " && tamano >= 16)
            formato = campo(en + 8, 2) == 1 && campo(en + 10, 2) == 1 &&
                      campo(en + 12, 4) == kMuestrasPorSegundo && campo(en + 22, 2) == 16;
        if (imagen.substr(en, 4) == "data") {
            if (!formato) return {};
            std::vector<int16_t> muestras(tamano / 2);
            for (size_t i = 0; i < muestras.size(); ++i)
                muestras[i] = static_cast<int16_t>(campo(en + 8 + 2 * i, 2));
            return muestras;
        }
        en += 8 + tamano + (tamano & 1);
    }
    return {};
}

}  // namespace tablero
