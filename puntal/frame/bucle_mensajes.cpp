#include "puntal/frame/dios.h"

// Every waiting message is handled first; an empty queue asks for a repaint, which is then
// the next message, and each repaint is one frame.
int bucleMensajes() {
    Dios* dios = instanciaDios;
    if (!dios->encendido) return -1;
    window::Event mensaje;
    do {
        if (window::peek()) {
            if (!window::take(mensaje)) break;
            window::dispatch(mensaje);
        } else {
            window::requestRepaint(dios->ventana);
        }
    } while (dios->encendido);
    return int(mensaje.w);
}
