#include "tablero/espera_programa.h"

#include <QCoreApplication>
#include <QEvent>
#include <cerrno>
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

}  // namespace

EsperaPrograma::EsperaPrograma(QObject* padre) : QObject(padre) {
    sondeo_.setInterval(kSondeoMs);
    connect(&sondeo_, &QTimer::timeout, this, &EsperaPrograma::sondear);
}

EsperaPrograma::~EsperaPrograma() {
    if (esperando()) QCoreApplication::instance()->removeEventFilter(this);
}

void EsperaPrograma::esperar(pid_t pid) {
    pid_ = pid;
    QCoreApplication::instance()->installEventFilter(this);
    sondeo_.start();
}

void EsperaPrograma::sondear() {
    int estado = 0;
    const pid_t r = waitpid(pid_, &estado, WNOHANG);
    if (r == 0 || (r < 0 && errno == EINTR)) return;
    sondeo_.stop();
    pid_ = -1;
    QCoreApplication::instance()->removeEventFilter(this);
    emit terminado();
}

bool EsperaPrograma::eventFilter(QObject* objeto, QEvent* evento) {
    // Events from the window system reach a window before its widgets; Qt moves the focus to
    // a clicked widget before any filter sees the click there, so it is refused at the window.
    if (!esperando() || !(objeto->isWidgetType() || objeto->isWindowType()) || !esEntrada(evento->type()))
        return QObject::eventFilter(objeto, evento);
    // An accepted shortcut override keeps shortcuts from firing; an ignored close keeps the
    // window open.
    if (evento->type() == QEvent::Close) evento->ignore();
    else evento->accept();
    return true;
}

}  // namespace tablero
