/*
 * Remembers when the user last pressed a key or used a mouse button anywhere in the application,
 * and turns that time into a startup-notification variable for a program's environment.
 */
#include "tablero/activacion.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputEvent>
#include <unistd.h>

namespace tablero {

Activacion::Activacion(QObject* padre) : QObject(padre) {
    QCoreApplication::instance()->installEventFilter(this);
}

Activacion::~Activacion() { QCoreApplication::instance()->removeEventFilter(this); }

bool Activacion::eventFilter(QObject* objeto, QEvent* evento) {
    // On X11 an input event's timestamp is the X server's time of it.
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::KeyPress || tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease)
        tiempo_ = static_cast<unsigned long>(static_cast<QInputEvent*>(evento)->timestamp());
    // The base filter returns false, so the event still reaches its target.
    return QObject::eventFilter(objeto, evento);
}

std::string Activacion::entornoDeArranque() {
    // Empty when no input time is held or the platform is not X11.
    if (tiempo_ == 0 || QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    // Process id and counter keep each id distinct: process 4242's second call at time 98765 gives
    // "Tablero4242-2_TIME98765".
    return "DESKTOP_STARTUP_ID=Tablero" + std::to_string(getpid()) + "-" + std::to_string(++arranques_) +
           "_TIME" + std::to_string(tiempo_);
}

}  // namespace tablero
