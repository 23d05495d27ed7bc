#include "puntal/frame/dios.h"
#include "puntal/frame/universo.h"
#include "puntal/platform/key_map.h"
#include "puntal/platform/presentation.h"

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
    case Message::Paint: {
        const int32_t debidos = window::beginPaint(ventana, dios->contextoGL);
        int32_t dados = debidos;
        bool repetido = false;
        if (Universo* mundo = dios->universo) {
            // The steps due, unseen but the last; one that asks to be seen (a card's first) is
            // drawn at once and the rest wait for the next frame. None after the lesson's end.
            dados = 0;
            while (dados < debidos && dios->encendido) {
                mundo->pasar();
                ++dados;
                if (mundo->mostrarPaso) break;
            }
            // None of the lesson's steps is left: its last picture is always shown.
            const bool omitir = window::keepsUnchangedPicture() && dios->encendido;
            mundo->dibujar(omitir);
            repetido = omitir && mundo->cuadroRepetido();
        }
        window::endPaint(ventana, dados, repetido);
        return 0;
    }
    case Message::KeyDown:
        manejarTecla(int32_t(w), true);
        return 0;
    case Message::KeyUp:
        manejarTecla(int32_t(w), false);
        return 0;
    default:
        return window::defaultHandling(ventana, mensaje, w, l);
    }
}
