#pragma once
// A take of the voice dialog made into the sound Puntal plays: silence trimmed at both ends,
// normalised, checked for length, stored as RIFF/WAVE PCM 44,100 Hz mono 16-bit. Plain logic.
#include "common/wave.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tablero {

inline constexpr int kMuestrasPorSegundo = common::kWaveRate;
// 1.49 s: the longest a spoken number may last, so it ends before the next card.
inline constexpr size_t kMuestrasMaximas = kMuestrasPorSegundo * 149 / 100;

struct Toma {
    enum class Estado {
        correcta,
        // Nothing louder than the noise floor: no voice was heard.
        silencio,
        // Longer than kMuestrasMaximas once trimmed; refused.
        larga,
        // Found by the checks of a hands-free take (tablero::revisarToma): too quiet, clipped,
        // cut at its start, cut at its end.
        baja,
        saturada,
        cortadaAlPrincipio,
        cortadaAlFinal,
    };
    Estado estado = Estado::silencio;
    // The trimmed, normalised samples (only for a correct take).
    std::vector<int16_t> muestras;
};

// What counts as sound: a sample of at least this magnitude (about 1 % of full scale)...
inline constexpr int kUmbralDeSilencio = 328;
// ...and the peak of a correct take after normalising (about 90 % of full scale).
inline constexpr int kPicoNormalizado = 29491;
// Kept before the first and after the last sound sample, for soft starts and endings.
inline constexpr size_t kMargen = kMuestrasPorSegundo / 50;

// `grabadas` at 44,100 Hz mono: trimmed to the stretch from the first to the last sample
// above a twentieth of the peak (and kUmbralDeSilencio), plus kMargen on each side within
// the take, then scaled so that the peak is kPicoNormalizado.
Toma prepararToma(std::span<const int16_t> grabadas);

// The WAVE file image of `muestras` (44-byte header: "RIFF", "fmt " of 16 bytes, "data").
std::string imagenWave(std::span<const int16_t> muestras);

// The samples of a recording made as imagenWave makes one, as common::waveSamples finds them;
// empty for anything else, and for a file whose chunks say they are longer than it.
std::vector<int16_t> muestrasDeWave(std::string_view imagen);

}  // namespace tablero
