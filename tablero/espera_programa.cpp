#include "tablero/espera_programa.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <sys/wait.h>

namespace tablero {

namespace {

// How often the end of the program is looked for; short enough to feel immediate.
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

}  // namespace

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
}

void EsperaPrograma::esperar(pid_t pid, std::chrono::milliseconds plazo) {
    pid_ = pid;
    modalPrevia_ = QApplication::activeModalWidget();
    QCoreApplication::instance()->installEventFilter(this);
    sondeo_.start();
    if (plazo.count() > 0) plazo_.start(plazo);
}

void EsperaPrograma::terminar() {
    if (!esperando()) return;
    kill(pid_, SIGTERM);
    const pid_t pid = pid_;
    QTimer::singleShot(2000, this, [this, pid] {
        if (pid_ == pid) kill(pid, SIGKILL);
    });
}

void EsperaPrograma::sondear() {
    int estado = 0;
    const pid_t r = waitpid(pid_, &estado, WNOHANG);
    if (r == 0 || (r < 0 && errno == EINTR)) return;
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
