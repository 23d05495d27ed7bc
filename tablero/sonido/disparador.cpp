/*
 * Cuts one spoken take out of a growing run of samples, then judges whether it can be kept. anadir
 * stores the samples and hands whole windows to ventana, which moves the state from measuring to
 * waiting to recording and ends in terminada or sinVoz. Positions are sample indexes into
 * muestras_, which keeps everything from the first call on. revisarToma works apart from that
 * state, on the samples and the threshold it is given.
 */
#include "tablero/sonido/disparador.h"

#include <algorithm>
#include <cstdlib>

namespace tablero {

namespace {

int pico(std::span<const int16_t> m) {
    int p = 0;
    // Widened to int first, since the absolute value of -32768 does not fit in 16 bits.
    for (int16_t s : m) p = std::max(p, std::abs(int{s}));
    return p;
}

}  // namespace

void Disparador::anadir(std::span<const int16_t> muestras) {
    muestras_.insert(muestras_.end(), muestras.begin(), muestras.end());
    // A remainder shorter than a window waits for the next call: of 1000 samples, two windows of
    // 441 are looked at and 118 stay.
    while (vistas_ + kVentana <= muestras_.size() && estado_ != Estado::terminada &&
           estado_ != Estado::sinVoz) {
        ventana(vistas_);
        vistas_ += kVentana;
    }
}

void Disparador::ventana(size_t desde) {
    const int nivel = pico(std::span(muestras_).subspan(desde, kVentana));
    const size_t hasta = desde + kVentana;
    switch (estado_) {
    case Estado::midiendo:
        medidas_.push_back(nivel);
        if (hasta >= kMedida) {
            // The median: a word begun in the half second does not raise the noise with it.
            std::nth_element(medidas_.begin(), medidas_.begin() + medidas_.size() / 2, medidas_.end());
            // A median of 100 gives a threshold of 400; one of 30 would give 120 and is raised to
            // 200.
            umbral_ = std::max(kNivelMinimo, medidas_[medidas_.size() / 2] * kVecesElRuido);
            estado_ = Estado::esperando;
        }
        break;
    case Estado::esperando:
        if (nivel >= umbral_) {
            inicio_ = desde > kAntes ? desde - kAntes : 0;
            ultimaSonora_ = hasta;
            estado_ = Estado::grabando;
        } else if (hasta >= kMedida + kEsperaMaxima) {
            estado_ = Estado::sinVoz;
        }
        break;
    case Estado::grabando:
        if (nivel >= umbral_) ultimaSonora_ = hasta;
        // The silence is counted from the end of the last loud window, so a pause of under 0.6 s
        // inside a word does not end the take.
        if (hasta - ultimaSonora_ >= kSilencioFinal || hasta - inicio_ >= kTomaMaxima) {
            fin_ = hasta;
            estado_ = Estado::terminada;
        }
        break;
    case Estado::terminada:
    case Estado::sinVoz:
        break;
    }
}

std::span<const int16_t> Disparador::toma() const {
    if (estado_ != Estado::terminada) return {};
    // This is a view into muestras_. A later anadir appends even after the end and may move the
    // storage, so the view must be used or copied before that.
    return std::span(muestras_).subspan(inicio_, fin_ - inicio_);
}

Toma revisarToma(std::span<const int16_t> toma, int umbral) {
    Toma revisada;
    const int p = pico(toma);
    if (p < kUmbralDeSilencio) return revisada;
    if (p < kPicoMinimo) {
        revisada.estado = Toma::Estado::baja;
        return revisada;
    }
    if (std::count_if(toma.begin(), toma.end(), [](int16_t s) { return std::abs(int{s}) >= kSaturacion; }) >=
        kSaturadasMaximas) {
        revisada.estado = Toma::Estado::saturada;
        return revisada;
    }
    // A take shorter than a window is checked whole, as first and last must not ask for more than
    // there is.
    const size_t ventana = std::min(kVentana, toma.size());
    if (pico(toma.first(ventana)) >= umbral) {
        revisada.estado = Toma::Estado::cortadaAlPrincipio;
        return revisada;
    }
    revisada = prepararToma(toma);
    if (revisada.estado == Toma::Estado::correcta && pico(toma.last(ventana)) >= umbral) {
        revisada.estado = Toma::Estado::cortadaAlFinal;
        revisada.muestras.clear();
    }
    return revisada;
}

}  // namespace tablero
