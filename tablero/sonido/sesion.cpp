/*
 * Records a list of sounds one after another, hands-free. grabarActual opens the microphone and
 * starts the 30 ms timer; leer then passes what has arrived to the trigger and, when a take ends,
 * stores it or starts over on the same sound. A kept take is played while a single-shot timer
 * waits, after which siguiente moves on. detener is the common way out and announces the end
 * through cambio.
 */
#include "tablero/sonido/sesion.h"

#include "tablero/sonido/grabadora.h"
#include "tablero/sonido/voz.h"

#include <QTimer>

#include <algorithm>
#include <cstdlib>

namespace tablero {

SesionDeGrabacion::SesionDeGrabacion(std::vector<std::string> sonidos, QString voz, QObject* padre)
    : QObject(padre),
      sonidos_(std::move(sonidos)),
      voz_(std::move(voz)),
      grabadora_(new Grabadora(this)),
      lectura_(new QTimer(this)),
      escucha_(new QTimer(this)) {
    lectura_->setInterval(30);
    escucha_->setSingleShot(true);
    connect(lectura_, &QTimer::timeout, this, &SesionDeGrabacion::leer);
    connect(escucha_, &QTimer::timeout, this, &SesionDeGrabacion::siguiente);
}

std::string SesionDeGrabacion::sonido() const { return actual_ < sonidos_.size() ? sonidos_[actual_] : ""; }

// An empty list counts as a finished sitting and needs no microphone. grabarActual can still fail
// after hayMicrofono says yes, so the result is taken from fallo_.
bool SesionDeGrabacion::empezar() {
    actual_ = 0;
    if (sonidos_.empty()) {
        paso_ = Paso::terminada;
        emit cambio();
        return true;
    }
    if (!Grabadora::hayMicrofono()) return false;
    grabarActual();
    return !fallo_;
}

void SesionDeGrabacion::grabarActual() {
    escucha_->stop();
    disparador_ = Disparador();
    leidas_ = 0;
    nivel_ = 0;
    if (!grabadora_->empezar()) {
        // The microphone went away in the middle: stopped, what was kept stays.
        fallo_ = true;
        detener();
        return;
    }
    paso_ = Paso::midiendo;
    desde_.start();
    lectura_->start();
    emit cambio();
}

void SesionDeGrabacion::leer() {
    const std::vector<int16_t>& recibidas = grabadora_->recibidas();
    // leidas_ marks how much of the take the trigger has had, so no sample is given to it twice.
    if (recibidas.size() > leidas_) {
        const std::span<const int16_t> nuevas = std::span(recibidas).subspan(leidas_);
        int pico = 0;
        for (int16_t m : nuevas) pico = std::max(pico, std::abs(int{m}));
        // A peak of 16,384 gives 50; widened to int, -32,768 counts as 32,768 and gives 100.
        nivel_ = pico * 100 / 32768;
        disparador_.anadir(nuevas);
        leidas_ = recibidas.size();
    } else if (leidas_ == 0 && desde_.elapsed() > kMudoMs) {
        // A source that delivers nothing (not even silence) would keep the sitting listening.
        mudo_ = true;
        detener();
        return;
    }
    const Paso antes = paso_;
    switch (disparador_.estado()) {
    case Disparador::Estado::midiendo:
        break;
    case Disparador::Estado::esperando:
        paso_ = Paso::hable;
        break;
    case Disparador::Estado::grabando:
        paso_ = Paso::grabando;
        break;
    case Disparador::Estado::sinVoz:
        lectura_->stop();
        grabadora_->parar();
        // Set before grabarActual, which leaves it alone, so the cambio emitted there finds the
        // reason in place.
        defecto_ = Toma::Estado::silencio;
        grabarActual();
        return;
    case Disparador::Estado::terminada: {
        lectura_->stop();
        const Toma toma = revisarToma(disparador_.toma(), disparador_.umbral());
        grabadora_->parar();
        if (toma.estado != Toma::Estado::correcta) {
            defecto_ = toma.estado;
            grabarActual();
            return;
        }
        if (guardarGrabacion(sonido(), voz_, toma.muestras) != common::FileProblem::none) {
            fallo_ = true;
            detener();
            return;
        }
        defecto_.reset();
        ++guardados_;
        paso_ = Paso::oyendo;
        grabadora_->reproducir(toma.muestras);
        // The next sound once the take has played, and a breath.
        escucha_->start(static_cast<int>(toma.muestras.size() * 1000 / kMuestrasPorSegundo) + 400);
        emit cambio();
        return;
    }
    }
    // The level moves while waiting and recording, so cambio goes out then even if the step stays
    // the same.
    if (paso_ != antes || paso_ == Paso::grabando || paso_ == Paso::hable) emit cambio();
}

// The timed wait before this follows the take's length: 44,100 samples give 1,000 ms, plus 400.
// actual_ advances only here, so repetir during playback still means the sound just kept.
void SesionDeGrabacion::siguiente() {
    ++actual_;
    if (actual_ >= sonidos_.size()) {
        detener();
        return;
    }
    defecto_.reset();
    grabarActual();
}

// grabarActual and detener both stop escucha_, so moving on early leaves no pending timeout to
// skip a further sound.
void SesionDeGrabacion::seguir() {
    if (paso_ == Paso::oyendo) siguiente();
}

void SesionDeGrabacion::repetir() {
    if (paso_ == Paso::terminada) return;
    if (paso_ == Paso::oyendo) --guardados_;  // replaced when the new take is kept
    lectura_->stop();
    grabadora_->parar();
    defecto_.reset();
    grabarActual();
}

// Callers set fallo_ or mudo_ first, because cambio is emitted here and a listener may read them
// at once.
void SesionDeGrabacion::detener() {
    lectura_->stop();
    escucha_->stop();
    grabadora_->parar();
    paso_ = Paso::terminada;
    emit cambio();
}

}  // namespace tablero
