/*
 * Publishes the root object and the run routine through globals during construction; destruction
 * clears the object pointer.
 */
#include "puntal/frame/dios.h"

Dios* instanciaDios = nullptr;
RutinaEjecutar ejecutarDios = nullptr;

Dios::Dios() {
    instanciaDios = this;
    ejecutarDios = ejecutar;
}

Dios::~Dios() { instanciaDios = nullptr; }

bool Dios::puedeTerminar() { return true; }
