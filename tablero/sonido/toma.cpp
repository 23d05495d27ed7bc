/*
 * Turns raw microphone samples into a finished take and converts takes to and from WAVE bytes.
 * prepararToma finds the peak first, since both the trimming threshold and the scaling depend on
 * it. imagenWave and muestrasDeWave are inverses over 16-bit little-endian samples.
 */
#include "tablero/sonido/toma.h"

#include "common/little_endian.h"
#include "common/wave.h"

#include <algorithm>
#include <cstdlib>

namespace tablero {

namespace {

// Widened before abs because 32,768, the magnitude of -32,768, does not fit in int16_t.
int magnitud(int16_t m) { return std::abs(static_cast<int>(m)); }

void anadir16(std::string& s, uint16_t v) {
    s += static_cast<char>(v);
    s += static_cast<char>(v >> 8);
}

}  // namespace

Toma prepararToma(std::span<const int16_t> grabadas) {
    Toma toma;
    int pico = 0;
    for (int16_t m : grabadas) pico = std::max(pico, magnitud(m));
    // Also catches an empty take, whose peak is 0, before the size() - 1 and the division by pico
    // below.
    if (pico < kUmbralDeSilencio) return toma;
    // A peak of 10,000 gives 500; one of 4,000 would give 200 and is raised to 328. The peak
    // itself reaches the threshold, so both searches below find a sample.
    const int umbral = std::max(kUmbralDeSilencio, pico / 20);
    auto sonoro = [&](int16_t m) { return magnitud(m) >= umbral; };
    const size_t primera = static_cast<size_t>(std::find_if(grabadas.begin(), grabadas.end(), sonoro) -
                                               grabadas.begin());
    const size_t ultima = grabadas.size() - 1 -
                          static_cast<size_t>(std::find_if(grabadas.rbegin(), grabadas.rend(), sonoro) -
                                              grabadas.rbegin());
    // kMargen is 882 samples (20 ms). The comparison keeps the unsigned subtraction from wrapping
    // when the sound starts earlier than that.
    const size_t desde = primera > kMargen ? primera - kMargen : 0;
    const size_t hasta = std::min(grabadas.size(), ultima + 1 + kMargen);
    if (hasta - desde > kMuestrasMaximas) {
        toma.estado = Toma::Estado::larga;
        return toma;
    }
    toma.estado = Toma::Estado::correcta;
    toma.muestras.reserve(hasta - desde);
    for (size_t i = desde; i < hasta; ++i) {
        // Multiplied before dividing to keep precision: 5,000 under a peak of 10,000 becomes
        // 14,745. No sample exceeds the peak, so the result stays within kPicoNormalizado and fits
        // int16_t.
        const int64_t escalada = static_cast<int64_t>(grabadas[i]) * kPicoNormalizado / pico;
        toma.muestras.push_back(static_cast<int16_t>(escalada));
    }
    return toma;
}

std::string imagenWave(std::span<const int16_t> muestras) {
    std::string s = common::waveHeader(static_cast<uint32_t>(muestras.size() * 2));
    for (int16_t m : muestras) anadir16(s, static_cast<uint16_t>(m));
    return s;
}

std::vector<int16_t> muestrasDeWave(std::string_view imagen) {
    const auto datos = common::waveSamples({reinterpret_cast<const uint8_t*>(imagen.data()), imagen.size()});
    if (!datos) return {};
    // An odd last byte is dropped, as half a sample.
    std::vector<int16_t> muestras(datos->size() / 2);
    for (size_t i = 0; i < muestras.size(); ++i)
        muestras[i] = static_cast<int16_t>(common::readLe16(datos->data() + 2 * i));
    return muestras;
}

}  // namespace tablero
