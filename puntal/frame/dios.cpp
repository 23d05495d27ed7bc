/*
 * Constructing the root publishes it and the run routine through globals, which main and the
 * window procedure read.
 */
#include "puntal/frame/dios.h"

Dios* instanciaDios = nullptr;
RutinaEjecutar ejecutarDios = nullptr;
window::Instance instanciaPrograma = nullptr;
int32_t comandoMostrar = 0;

Dios::Dios() {
    instanciaDios = this;
    ejecutarDios = ejecutar;
}

Dios::~Dios() { instanciaDios = nullptr; }

bool Dios::puedeTerminar() { return true; }
