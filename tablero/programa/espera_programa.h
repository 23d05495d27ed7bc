#pragma once
// Waiting for a started program without blocking the event loop: the windows keep painting,
// but every input event (keys, mouse, wheel, close requests) is refused until it has ended.
// A program that outlives its expected time is reported, and can be ended; one that ends with
// an error leaves the last lines of its standard error for the adult to read.
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tablero {

// How long a lesson of `tarjetas` cards of `tiempoBit` tenths of a second each may run before
// it counts as not answering: twice its length, and at least 30 s (a slow start, a busy machine).
std::chrono::milliseconds plazoDeLeccion(int64_t tarjetas, int64_t tiempoBit);

// What a program's standard error `bytes` say, for a message box: text only (bytes that are no
// UTF-8 text and control characters left out), each line wrapped at `ancho` characters, and the
// last `lineas` lines of that.
QString textoDeErrores(const std::string& bytes, int lineas, int ancho);

// How a program ended with `estado` (of waitpid) when it wrote nothing to say why, in words.
QString comoTermino(int estado);

class EsperaPrograma : public QObject {
    Q_OBJECT
public:
    explicit EsperaPrograma(QObject* padre = nullptr);
    ~EsperaPrograma() override;

    // Starts refusing input (except in a modal box shown meanwhile) and watching `pid` (a child
    // of ours); `terminado` follows its end. Still running after `plazo` (when given), it is
    // reported once with `noResponde`.
    void esperar(pid_t pid, std::chrono::milliseconds plazo = {});
    // Starts `programa` as `iniciarPrograma` does, its standard error captured (and passed on to
    // ours), and waits for it as `esperar`. The process id, or -1 with errno set.
    pid_t iniciar(const std::filesystem::path& programa, const std::vector<std::string>& argumentos,
                  const std::string& anadido, std::chrono::milliseconds plazo);
    bool esperando() const { return pid_ > 0; }
    // Asks the program to end (SIGTERM), and ends it (SIGKILL) if it is still there 2 s later.
    void terminar();
    // After `terminado`: when the program ended with an error (a status other than 0, or a signal
    // not of our `terminar`), how: the last lines of its standard error, else its status.
    std::optional<QString> fallo() const { return fallo_; }
    // After `terminado`: what Puntal's exit status said about the settings file (the lesson
    // shown but its progress not saved, or no lesson shown because the file cannot be read),
    // in the adult's words, to be said as it is.
    std::optional<QString> aviso() const { return aviso_; }

signals:
    void terminado();
    void noResponde();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void sondear();
    void leerErrores();
    void dejarDeOir();  // closes the program's pidfd and standard error, and their notifiers

    pid_t pid_ = -1;
    QPointer<QWidget> modalPrevia_;      // modal before the wait: its input is refused too
    int errores_ = -1;                   // the read end of the program's standard error, when captured
    int pidfd_ = -1;                     // the program's pidfd, where the kernel gives one
    QSocketNotifier* fin_ = nullptr;     // on the pidfd (a child of this object)
    QSocketNotifier* salida_ = nullptr;  // on the standard error (the same)
    std::string ultimos_;                // its last bytes (bounded)
    bool terminadoPorNosotros_ = false;
    std::optional<QString> fallo_;
    std::optional<QString> aviso_;
    QTimer sondeo_;
    QTimer plazo_;
};

}  // namespace tablero
