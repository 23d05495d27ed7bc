#include "puntal/frame/dios.h"

int ejecutar(const char* lineaComandos) {
    Dios* dios = instanciaDios;
    dios->lineaComandos = lineaComandos;
    window::registerClass(procedimientoVentana);
    dios->ancho = 1024;
    dios->alto = 768;
    if (dios->pantallaCompleta) {
        window::changeDisplayMode(dios->ancho, dios->alto);
        window::chooseScreen(dios->pantalla());
    }
    // Without a window there is nothing to run (the layer has said why on standard error).
    if (!window::create(dios->ancho, dios->alto, dios->pantallaCompleta)) return 1;
    bucleMensajes();
    dios->terminar();
    return dios->estadoSalida;
}
