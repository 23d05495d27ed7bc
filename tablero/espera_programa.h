#pragma once
// Waiting for a started program without blocking the event loop: the windows keep painting,
// but every input event (keys, mouse, wheel, close requests) is refused until it has ended.
#include <QObject>
#include <QTimer>
#include <sys/types.h>

namespace tablero {

class EsperaPrograma : public QObject {
    Q_OBJECT
public:
    explicit EsperaPrograma(QObject* padre = nullptr);
    ~EsperaPrograma() override;

    // Starts refusing input and watching `pid` (a child of ours); `terminado` follows its end.
    void esperar(pid_t pid);
    bool esperando() const { return pid_ > 0; }

signals:
    void terminado();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void sondear();

    pid_t pid_ = -1;
    QTimer sondeo_;
};

}  // namespace tablero
