#include "tablero/programa/espera_programa.h"

#include "tablero/programa/programa.h"

#include "common/exit_status.h"
#include "tablero/plan/ajustes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tablero {

namespace {

// How often the end of the program is looked for where the kernel cannot tell it (no pidfd,
// before Linux 5.3); short enough to feel immediate. Elsewhere nothing ticks while waiting.
constexpr int kSondeoMs = 50;

bool esEntrada(QEvent::Type tipo) {
    switch (tipo) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// The question asked while waiting (a modal box) takes its answer; the window that was modal
// already when the wait began (a dialog run with exec()) does not.
bool enCajaModal(QObject* objeto, const QWidget* previa) {
    QWidget* caja = QApplication::activeModalWidget();
    if (!caja || caja == previa) return false;
    if (auto* w = qobject_cast<QWidget*>(objeto)) return w == caja || caja->isAncestorOf(w);
    return caja->windowHandle() == objeto;
}

// How much of the program's standard error is kept, and how many of its last lines are shown.
constexpr size_t kErroresGuardados = 4096;
constexpr int kLineasMostradas = 6;
constexpr int kAnchoMostrado = 90;

}  // namespace

QString textoDeErrores(const std::string& bytes, int lineas, int ancho) {
    QStringList partidas;
    for (QString linea : QString::fromUtf8(bytes).split(u'\n')) {
        linea.replace(u'\t', u' ');
        linea.removeIf([](QChar c) {
            return c == QChar::ReplacementCharacter || c.category() == QChar::Other_Control ||
                   c.category() == QChar::Other_Format;
        });
        linea = linea.trimmed();
        while (linea.size() > ancho) {
            // At the last blank that fits, else in the middle of a long word.
            qsizetype corte = linea.lastIndexOf(u' ', ancho);
            if (corte <= 0) corte = ancho;
            partidas.push_back(linea.left(corte).trimmed());
            linea = linea.mid(corte).trimmed();
        }
        if (!linea.isEmpty()) partidas.push_back(linea);
    }
    return partidas.mid(std::max<qsizetype>(partidas.size() - lineas, 0)).join(u'\n');
}

QString comoTermino(int estado) {
    if (WIFEXITED(estado))
        return QCoreApplication::translate("EsperaPrograma", "Puntal terminó con el código de error %1.")
            .arg(WEXITSTATUS(estado));
    switch (WTERMSIG(estado)) {
    case SIGKILL:
        return QCoreApplication::translate(
            "EsperaPrograma",
            "Puntal fue detenido a la fuerza (por el sistema, quizá por falta de memoria, o por otro "
            "programa).");
    case SIGTERM:
    case SIGHUP:
    case SIGINT:
        return QCoreApplication::translate("EsperaPrograma", "Puntal fue cerrado por otro programa.");
    case SIGSEGV:
    case SIGBUS:
    case SIGILL:
    case SIGFPE:
    case SIGABRT:
        return QCoreApplication::translate("EsperaPrograma", "Puntal se detuvo por un fallo interno.");
    default:
        return QCoreApplication::translate("EsperaPrograma",
                                           "Puntal se detuvo por una señal del sistema (%1).")
            .arg(WTERMSIG(estado));
    }
}

std::chrono::milliseconds plazoDeLeccion(int64_t tarjetas, int64_t tiempoBit) {
    const int64_t leccionMs = std::max<int64_t>(tarjetas, 0) * std::max<int64_t>(tiempoBit, 0) * 100;
    return std::chrono::milliseconds(std::max<int64_t>(2 * leccionMs, 30000));
}

EsperaPrograma::EsperaPrograma(QObject* padre) : QObject(padre) {
    sondeo_.setInterval(kSondeoMs);
    connect(&sondeo_, &QTimer::timeout, this, &EsperaPrograma::sondear);
    plazo_.setSingleShot(true);
    connect(&plazo_, &QTimer::timeout, this, &EsperaPrograma::noResponde);
}

EsperaPrograma::~EsperaPrograma() {
    if (esperando()) QCoreApplication::instance()->removeEventFilter(this);
    dejarDeOir();
}

void EsperaPrograma::dejarDeOir() {
    // Put away once their signal (which may be what called this) has returned.
    for (QSocketNotifier* n : {fin_, salida_}) {
        if (!n) continue;
        n->setEnabled(false);
        n->deleteLater();
    }
    fin_ = salida_ = nullptr;
    if (pidfd_ >= 0) close(pidfd_);
    pidfd_ = -1;
    if (errores_ >= 0) close(errores_);
    errores_ = -1;
}

pid_t EsperaPrograma::iniciar(const std::filesystem::path& programa,
                              const std::vector<std::string>& argumentos, const std::string& anadido,
                              std::chrono::milliseconds plazo) {
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) tubo[0] = tubo[1] = -1;
    const pid_t pid = iniciarPrograma(programa, argumentos, anadido, tubo[1]);
    const int error = errno;
    if (tubo[1] >= 0) close(tubo[1]);
    if (pid < 0) {
        if (tubo[0] >= 0) close(tubo[0]);
        errno = error;
        return pid;
    }
    if (tubo[0] >= 0) fcntl(tubo[0], F_SETFL, O_NONBLOCK);
    esperar(pid, plazo);
    errores_ = tubo[0];
    if (errores_ >= 0) {
        salida_ = new QSocketNotifier(errores_, QSocketNotifier::Read, this);
        connect(salida_, &QSocketNotifier::activated, this, &EsperaPrograma::leerErrores);
    }
    return pid;
}

void EsperaPrograma::esperar(pid_t pid, std::chrono::milliseconds plazo) {
    dejarDeOir();
    ultimos_.clear();
    terminadoPorNosotros_ = false;
    fallo_.reset();
    aviso_.reset();
    pid_ = pid;
    modalPrevia_ = QApplication::activeModalWidget();
    QCoreApplication::instance()->installEventFilter(this);
    // The kernel tells the program's end (its pidfd becomes readable), as its standard error
    // tells what it writes: nothing wakes Tablero for the lesson's whole time.
    pidfd_ = int(syscall(SYS_pidfd_open, pid, 0));
    if (pidfd_ >= 0) {
        fin_ = new QSocketNotifier(pidfd_, QSocketNotifier::Read, this);
        connect(fin_, &QSocketNotifier::activated, this, &EsperaPrograma::sondear);
    } else {
        sondeo_.start();
    }
    if (plazo.count() > 0) plazo_.start(plazo);
}

void EsperaPrograma::terminar() {
    if (!esperando()) return;
    terminadoPorNosotros_ = true;
    kill(pid_, SIGTERM);
    const pid_t pid = pid_;
    QTimer::singleShot(2000, this, [this, pid] {
        if (pid_ == pid) kill(pid, SIGKILL);
    });
}

void EsperaPrograma::leerErrores() {
    char bloque[4096];
    ssize_t n = -1;
    while (errores_ >= 0 && (n = read(errores_, bloque, sizeof bloque)) > 0) {
        // Still on our standard error, for a log, as when it was not captured.
        [[maybe_unused]] const ssize_t escrito = write(STDERR_FILENO, bloque, size_t(n));
        ultimos_.append(bloque, size_t(n));
        if (ultimos_.size() > kErroresGuardados) ultimos_.erase(0, ultimos_.size() - kErroresGuardados);
    }
    // At its end the pipe stays readable: no more to hear from it.
    if (n == 0 && salida_) salida_->setEnabled(false);
}

void EsperaPrograma::sondear() {
    leerErrores();
    int estado = 0;
    const pid_t r = waitpid(pid_, &estado, WNOHANG);
    if (r == 0 || (r < 0 && errno == EINTR)) return;
    leerErrores();  // what it wrote last (a child of its own may still hold the pipe: no more)
    dejarDeOir();
    const bool error = r > 0 && ((WIFEXITED(estado) && WEXITSTATUS(estado) != 0) ||
                                 (WIFSIGNALED(estado) && !terminadoPorNosotros_));
    const int salida = r > 0 && WIFEXITED(estado) ? WEXITSTATUS(estado) : 0;
    const auto noGuardado = common::exitProblem(salida, common::kExitProgressNotSaved);
    const auto ilegible = common::exitProblem(salida, common::kExitSettingsUnreadable);
    if (noGuardado) {
        aviso_ = QCoreApplication::translate(
                     "EsperaPrograma",
                     "La lección se ha mostrado, pero el progreso no se ha podido guardar: %1")
                     .arg(motivo(*noGuardado, QStringLiteral("Tablero.ini")));
    } else if (ilegible) {
        aviso_ = mensajeIlegible(*ilegible);
    } else if (error) {
        const QString lineas = textoDeErrores(ultimos_, kLineasMostradas, kAnchoMostrado);
        fallo_ = !lineas.isEmpty() ? lineas : comoTermino(estado);
    }
    sondeo_.stop();
    plazo_.stop();
    pid_ = -1;
    QCoreApplication::instance()->removeEventFilter(this);
    emit terminado();
}

bool EsperaPrograma::eventFilter(QObject* objeto, QEvent* evento) {
    // Events from the window system reach a window before its widgets; Qt moves the focus to
    // a clicked widget before any filter sees the click there, so it is refused at the window.
    if (!esperando() || !(objeto->isWidgetType() || objeto->isWindowType()) || !esEntrada(evento->type()) ||
        enCajaModal(objeto, modalPrevia_))
        return QObject::eventFilter(objeto, evento);
    // An accepted shortcut override keeps shortcuts from firing; an ignored close keeps the
    // window open.
    if (evento->type() == QEvent::Close) evento->ignore();
    else evento->accept();
    return true;
}

}  // namespace tablero
