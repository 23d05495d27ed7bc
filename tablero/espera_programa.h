#pragma once
// Waiting for a started program without blocking the event loop: the windows keep painting,
// but every input event (keys, mouse, wheel, close requests) is refused until it has ended.
// A program that outlives its expected time is reported, and can be ended.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <sys/types.h>

namespace tablero {

// How long a lesson of `tarjetas` cards of `tiempoBit` tenths of a second each may run before
// it counts as not answering: twice its length, and at least 30 s (a slow start, a busy machine).
std::chrono::milliseconds plazoDeLeccion(int64_t tarjetas, int64_t tiempoBit);

class EsperaPrograma : public QObject {
    Q_OBJECT
public:
    explicit EsperaPrograma(QObject* padre = nullptr);
    ~EsperaPrograma() override;

    // Starts refusing input (except in a modal box shown meanwhile) and watching `pid` (a child
    // of ours); `terminado` follows its end. Still running after `plazo` (when given), it is
    // reported once with `noResponde`.
    void esperar(pid_t pid, std::chrono::milliseconds plazo = {});
    bool esperando() const { return pid_ > 0; }
    // Asks the program to end (SIGTERM), and ends it (SIGKILL) if it is still there 2 s later.
    void terminar();

signals:
    void terminado();
    void noResponde();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void sondear();

    pid_t pid_ = -1;
    QPointer<QWidget> modalPrevia_;  // modal before the wait: its input is refused too
    QTimer sondeo_;
    QTimer plazo_;
};

}  // namespace tablero
