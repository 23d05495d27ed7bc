#pragma once
// "Grabar todos": the numbers and words recorded in one sitting, hands-free. For each sound in turn the
// microphone listens (the room's noise first), a take starts when the voice starts and ends
// after a short silence (tablero::Disparador); a bad take is said (why, in ultimoDefecto) and
// recorded again at once; a good one is trimmed, stored atomically, played back, and the next
// sound follows when it has played. Without widgets: the dialog shows it and gives it keys.
#include "tablero/sonido/disparador.h"
#include "tablero/sonido/toma.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace tablero {

class Grabadora;

class SesionDeGrabacion : public QObject {
    Q_OBJECT
public:
    enum class Paso {
        midiendo,   // listening to the room
        hable,      // waiting for the voice
        grabando,   // the voice is being recorded
        oyendo,     // the take kept is played back
        terminada,  // every sound done, or stopped
    };

    // `sonidos` (numbers and words, tablero/sonido/voz.h) in the order they are recorded
    // (tablero::porGrabar), in the voice `voz`.
    SesionDeGrabacion(std::vector<std::string> sonidos, QString voz, QObject* padre = nullptr);

    // Starts with the first sound; false when there is no microphone (nothing happens then).
    bool empezar();
    // Enter or Space: after a take kept, the next sound now.
    void seguir();
    // R: the sound being recorded, or the one just kept, recorded again.
    void repetir();
    // Escape: stops; what was kept stays.
    void detener();

    Paso paso() const { return paso_; }
    // The sound being recorded (or just kept); empty when none.
    std::string sonido() const;
    // Why the last take of this sound was not kept; nothing once one is.
    std::optional<Toma::Estado> ultimoDefecto() const { return defecto_; }
    // A take could not be stored: the sitting stopped.
    bool fallo() const { return fallo_; }
    // The microphone sent nothing at all for kMudoMs: the sitting stopped.
    bool mudo() const { return mudo_; }
    static constexpr int kMudoMs = 5000;
    size_t guardados() const { return guardados_; }
    size_t total() const { return sonidos_.size(); }
    // The last take's loudness, 0 to 100.
    int nivel() const { return nivel_; }

signals:
    // Anything above changed.
    void cambio();

private:
    void grabarActual();
    void leer();
    void siguiente();

    std::vector<std::string> sonidos_;
    QString voz_;
    size_t actual_ = 0;
    size_t leidas_ = 0;
    size_t guardados_ = 0;
    int nivel_ = 0;
    bool fallo_ = false;
    bool mudo_ = false;
    QElapsedTimer desde_;  // since the take started listening
    Paso paso_ = Paso::terminada;
    std::optional<Toma::Estado> defecto_;
    Disparador disparador_;
    Grabadora* grabadora_ = nullptr;
    QTimer* lectura_ = nullptr;
    QTimer* escucha_ = nullptr;
};

}  // namespace tablero
