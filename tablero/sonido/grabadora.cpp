/*
 * Records from the default input into muestras_ and plays samples on the default output. A take
 * runs while fuente_ is set: empezar opens it, leer appends what has arrived, called by the timer
 * as well as by readyRead, and parar drains, trims and hands over the samples. entrada_ is usable
 * only during a take, so leer must not be called outside one.
 */
#include "tablero/sonido/grabadora.h"

#include "tablero/sonido/toma.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QBuffer>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tablero {

namespace {

QAudioFormat formato() {
    QAudioFormat f;
    f.setSampleRate(kMuestrasPorSegundo);
    f.setChannelCount(1);
    f.setSampleFormat(QAudioFormat::Int16);
    return f;
}

}  // namespace

Grabadora::Grabadora(QObject* padre) : QObject(padre), lectura_(new QTimer(this)) {
    lectura_->setInterval(50);
    connect(lectura_, &QTimer::timeout, this, &Grabadora::leer);
}

Grabadora::~Grabadora() { parar(); }

bool Grabadora::hayMicrofono() { return !QMediaDevices::defaultAudioInput().isNull(); }

bool Grabadora::empezar() {
    // Ends a take still running and drops its samples, so the new one starts with muestras_ empty.
    parar();
    const QAudioDevice dispositivo = QMediaDevices::defaultAudioInput();
    if (dispositivo.isNull() || !dispositivo.isFormatSupported(formato())) return false;
    fuente_ = new QAudioSource(dispositivo, formato(), this);
    entrada_ = fuente_->start();
    if (!entrada_) {
        delete fuente_;
        fuente_ = nullptr;
        return false;
    }
    connect(entrada_, &QIODevice::readyRead, this, &Grabadora::leer);
    reloj_.start();
    lectura_->start();
    return true;
}

void Grabadora::leer() {
    const QByteArray datos = entrada_->readAll();
    const size_t n = static_cast<size_t>(datos.size()) / 2;
    if (n == 0) return;
    const size_t antes = muestras_.size();
    muestras_.resize(antes + n);
    std::memcpy(muestras_.data() + antes, datos.constData(), n * 2);
    int pico = 0;
    for (size_t i = antes; i < muestras_.size(); ++i) pico = std::max(pico, std::abs(int{muestras_[i]}));
    // A peak of 16384 gives 50, and the largest possible, 32768, gives 100.
    emit nivel(pico * 100 / 32768);
}

std::vector<int16_t> Grabadora::parar() {
    if (!fuente_) return {};
    // The last read must come before the source is stopped and deleted, because it still uses
    // entrada_.
    leer();
    lectura_->stop();
    // After 1500 ms at most 66150 samples are kept; what lies beyond that is cut from the end.
    const auto duradas = static_cast<size_t>(reloj_.elapsed() * kMuestrasPorSegundo / 1000);
    if (muestras_.size() > duradas) muestras_.resize(duradas);
    fuente_->stop();
    delete fuente_;
    fuente_ = nullptr;
    entrada_ = nullptr;
    // Moves the samples out and leaves the member empty for the next take.
    return std::exchange(muestras_, {});
}

void Grabadora::reproducir(std::span<const int16_t> muestras) {
    // Stopped first and let go later: Qt 6.4's PulseAudio sink asserts on a stream deleted
    // under it while it plays.
    if (salida_) {
        salida_->stop();
        salida_->deleteLater();
    }
    if (sonido_) sonido_->deleteLater();
    sonido_ = new QBuffer(this);
    // setData copies the bytes, so the caller's samples may go once this returns. The buffer
    // itself is a member because the sink goes on reading from it while it plays.
    sonido_->setData(reinterpret_cast<const char*>(muestras.data()),
                     static_cast<qsizetype>(muestras.size() * 2));
    sonido_->open(QIODevice::ReadOnly);
    salida_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), formato(), this);
    salida_->start(sonido_);
}

}  // namespace tablero
