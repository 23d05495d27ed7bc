#include "puntal/frame/dios.h"

int ejecutar(window::Instance instancia, window::Instance, const char* lineaComandos, int32_t mostrar) {
    Dios* dios = instanciaDios;
    instanciaPrograma = instancia;
    comandoMostrar = mostrar;
    dios->lineaComandos = lineaComandos;
    window::registerClass(instanciaPrograma, procedimientoVentana);
    dios->ancho = 1024;
    dios->alto = 768;
    if (dios->pantallaCompleta) {
        window::changeDisplayMode(dios->ancho, dios->alto);
        window::chooseScreen(dios->pantalla());
    }
    // Without a window there is nothing to run (the layer has said why on standard error).
    if (!window::create(instanciaPrograma, dios->ancho, dios->alto, dios->pantallaCompleta, comandoMostrar))
        return 1;
    bucleMensajes();
    dios->terminar();
    return dios->estadoSalida;
}
