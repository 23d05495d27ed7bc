#include "tablero/programa/activacion.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputEvent>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <xcb/xcb.h>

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
    return QObject::eventFilter(objeto, evento);
}

std::string Activacion::entornoDeArranque() {
    if (tiempo_ == 0 || QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    return "DESKTOP_STARTUP_ID=Tablero" + std::to_string(getpid()) + "-" + std::to_string(++arranques_) +
           "_TIME" + std::to_string(tiempo_);
}

namespace {

// The value of `ventana`'s property `cual` of type `tipo` (at most 64 bytes); empty when it has
// none (or the window is gone).
std::string propiedad(xcb_connection_t* x, xcb_window_t ventana, xcb_atom_t cual, xcb_atom_t tipo) {
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
        xcb_get_property_reply(x, xcb_get_property(x, 0, ventana, cual, tipo, 0, 16), nullptr), &std::free);
    if (!r || r->type != tipo) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(r.get())),
                       size_t(xcb_get_property_value_length(r.get())));
}

}  // namespace

bool leccionConElTeclado() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* x = x11 ? x11->connection() : nullptr;
    if (!x) return false;
    const char nombre[] = "_NET_ACTIVE_WINDOW";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atomo(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, sizeof nombre - 1, nombre), nullptr), &std::free);
    if (!atomo || atomo->atom == XCB_ATOM_NONE) return false;
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::string activa = propiedad(x, raiz, atomo->atom, XCB_ATOM_WINDOW);
    if (activa.size() != sizeof(xcb_window_t)) return false;
    xcb_window_t ventana;
    std::memcpy(&ventana, activa.data(), sizeof ventana);
    // WM_CLASS: the instance's name and the class's, each ended by a zero byte.
    const std::string clase = propiedad(x, ventana, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING);
    const size_t entre = clase.find('\0');
    return entre != std::string::npos &&
           clase.substr(entre + 1, clase.find('\0', entre + 1) - entre - 1) == "CDios";
}

}  // namespace tablero
