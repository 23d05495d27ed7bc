#pragma once
// Hands-free takes, as "Grabar todos" records them: the level trigger that starts a take when
// the voice starts and ends it after a short silence, and the checks that a take is one to
// keep. Plain logic over samples at 44,100 Hz mono, without a sound server.
#include "tablero/sonido/toma.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tablero {

// Levels are the peaks of windows of 10 ms.
inline constexpr size_t kVentana = kMuestrasPorSegundo / 100;
// The room's noise is measured in the first half second...
inline constexpr size_t kMedida = kMuestrasPorSegundo / 2;
// ...and the voice is what goes over this many times its level (and over kNivelMinimo).
inline constexpr int kVecesElRuido = 4;
inline constexpr int kNivelMinimo = 200;
// A take keeps this much from before the window that started it...
inline constexpr size_t kAntes = kMuestrasPorSegundo / 10;
// ...ends after this much silence...
inline constexpr size_t kSilencioFinal = kMuestrasPorSegundo * 6 / 10;
// ...or, still sounding, at this length.
inline constexpr size_t kTomaMaxima = kMuestrasPorSegundo * 3;
// Waiting longer than this for the voice gives up the take.
inline constexpr size_t kEsperaMaxima = kMuestrasPorSegundo * 10;

// The peak a take must reach (about 8 % of full scale): below it, the voice was too far or the
// microphone too low, and normalising would raise the noise with it.
inline constexpr int kPicoMinimo = 2621;
// Samples this loud are clipped; a take with kSaturadasMaximas of them is refused.
inline constexpr int kSaturacion = 32700;
inline constexpr int kSaturadasMaximas = 3;

class Disparador {
public:
    enum class Estado {
        midiendo,   // the first half second: the room's noise
        esperando,  // for the voice
        grabando,   // the voice started
        terminada,  // a silence after the voice, or kTomaMaxima: toma() holds the take
        sinVoz,     // kEsperaMaxima went by without a voice
    };

    // The samples that came in since the last call.
    void anadir(std::span<const int16_t> muestras);
    Estado estado() const { return estado_; }
    // The level that counts as voice, once measured.
    int umbral() const { return umbral_; }
    // The take: from kAntes before the voice to the end of the silence after it (or its
    // cut), once terminada.
    std::span<const int16_t> toma() const;

private:
    void ventana(size_t desde);

    std::vector<int16_t> muestras_;
    std::vector<int> medidas_;  // the levels of the first half second
    size_t vistas_ = 0;         // samples looked at, whole windows
    size_t inicio_ = 0;         // of the take
    size_t ultimaSonora_ = 0;   // the end of the last window with voice
    size_t fin_ = 0;
    int umbral_ = 0;
    Estado estado_ = Estado::midiendo;
};

// A take of the trigger (`umbral` its voice level) made into a recording: the checks of
// prepararToma (silence, too long), and before them too quiet (`baja`, a peak under
// kPicoMinimo), clipped (`saturada`), begun while the voice sounded already
// (`cortadaAlPrincipio`: its first window is voice) and ended while it still sounded
// (`cortadaAlFinal`).
Toma revisarToma(std::span<const int16_t> toma, int umbral);

}  // namespace tablero
