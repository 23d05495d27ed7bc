#include "puntal/frame/dios.h"
#include "puntal/frame/universo.h"
#include "puntal/platform/key_map.h"

namespace {

void manejarTecla(int32_t k, bool pulsada) {
    Dios* dios = instanciaDios;
    if (k == window::kKeyEscape) {
        if (dios->puedeTerminar()) window::postQuit(0);
        return;
    }
    // A root whose crear made no world has nothing to hand keys or frames to.
    if (!dios->universo) return;
    const bool flecha = k >= window::kKeyLeft && k <= window::kKeyDown;
    dios->universo->tecla(flecha ? k : window::keyToChar(k), pulsada);
}

}  // namespace

int64_t procedimientoVentana(window::Handle ventana, window::Message mensaje, uint64_t w, int64_t l) {
    using window::Message;
    Dios* dios = instanciaDios;
    switch (mensaje) {
    case Message::Create:
        dios->ventana = ventana;
        dios->contextoGL = window::createGLContext(ventana);
        if (dios->contextoGL) dios->crear();
        return 0;
    case Message::Destroy:
        window::postQuit(0);
        return 0;
    case Message::Size:
        if (!dios->pantallaCompleta) window::setViewport(0, 0, l & 0xFFFF, (l >> 16) & 0xFFFF);
        return 0;
    case Message::Paint:
        window::beginPaint(ventana, dios->contextoGL);
        if (dios->universo) dios->universo->avanzar();
        window::endPaint(ventana);
        return 0;
    case Message::KeyDown:
        manejarTecla(int32_t(w), true);
        return 0;
    case Message::KeyUp:
        manejarTecla(int32_t(w), false);
        return 0;
    case Message::LeftButtonDown:
    case Message::LeftButtonUp:
        return 0;
    default:
        return window::defaultHandling(ventana, mensaje, w, l);
    }
}
