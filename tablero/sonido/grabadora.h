#pragma once
// The voice dialog's sound, through the system's sound server (Qt Multimedia): a take from
// the input device the system chooses, and a recording played back on its output device.
#include <QElapsedTimer>
#include <QObject>

#include <cstdint>
#include <span>
#include <vector>

class QAudioSink;
class QAudioSource;
class QBuffer;
class QIODevice;
class QTimer;

namespace tablero {

class Grabadora : public QObject {
    Q_OBJECT
public:
    explicit Grabadora(QObject* padre = nullptr);
    ~Grabadora() override;

    // There is an input device to record from.
    static bool hayMicrofono();

    // Starts a take at 44,100 Hz, mono, 16-bit; false when there is no microphone or it
    // cannot be opened (nothing is recorded then).
    bool empezar();
    bool grabando() const { return fuente_ != nullptr; }
    // Ends the take and hands over what was recorded: no more than the time it lasted holds
    // (a source may deliver ahead of the clock; a test daemon's sine source sends 2 s blocks).
    std::vector<int16_t> parar();

    // What the take holds so far, as it comes in (read a few times a second).
    const std::vector<int16_t>& recibidas() const { return muestras_; }

    // Plays `muestras` (44,100 Hz, mono, 16-bit), cutting what still played.
    void reproducir(std::span<const int16_t> muestras);

signals:
    // The loudness of what just came in, 0 to 100 (the peak, as a share of full scale); not
    // sent while nothing comes.
    void nivel(int porcentaje);

private:
    void leer();

    QAudioSource* fuente_ = nullptr;
    QIODevice* entrada_ = nullptr;
    std::vector<int16_t> muestras_;
    QElapsedTimer reloj_;
    // Reads what came in a few times a second (and moves the meter), as readyRead need not come.
    QTimer* lectura_ = nullptr;
    QAudioSink* salida_ = nullptr;
    QBuffer* sonido_ = nullptr;
};

}  // namespace tablero
