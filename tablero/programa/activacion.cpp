#include "tablero/programa/activacion.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <xcb/xcb.h>

namespace tablero {

namespace {

// The X server's time now: the time stamp of a property change on a window of a connection of
// our own (the events of Qt's connection are Qt's); 0 where the display does not answer.
unsigned long horaDelServidor() {
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> x(xcb_connect(nullptr, nullptr),
                                                                         &xcb_disconnect);
    if (xcb_connection_has_error(x.get())) return 0;
    const xcb_screen_t* pantalla = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data;
    const xcb_window_t ventana = xcb_generate_id(x.get());
    const uint32_t eventos = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(x.get(), 0, ventana, pantalla->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &eventos);
    xcb_change_property(x.get(), XCB_PROP_MODE_APPEND, ventana, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0,
                        nullptr);
    xcb_flush(x.get());
    while (xcb_generic_event_t* evento = xcb_wait_for_event(x.get())) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> guardado(evento, &std::free);
        if ((evento->response_type & 0x7f) == XCB_PROPERTY_NOTIFY)
            return reinterpret_cast<xcb_property_notify_event_t*>(evento)->time;
    }
    return 0;
}

}  // namespace

std::string entornoDeArranque() {
    // The program is started by the adult's last action in Tablero, whichever it was (a click,
    // Enter, Space, an access key Qt took as a shortcut, a menu): the server's time now is not
    // older than any input Tablero took before it, which window managers compare the launch
    // with, and older than anything the adult does elsewhere afterwards.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    const unsigned long tiempo = horaDelServidor();
    if (tiempo == 0) return {};
    static int arranques = 0;
    return "DESKTOP_STARTUP_ID=Tablero" + std::to_string(getpid()) + "-" + std::to_string(++arranques) +
           "_TIME" + std::to_string(tiempo);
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
