/*
 * Passes frames and keys on to a world, ignoring a null one.
 */
#include "puntal/frame/llamadas_universo.h"

#include "puntal/frame/universo.h"

void avanzarUniverso(Universo* universo) {
    if (universo) universo->avanzar();
}

void teclaUniverso(Universo* universo, int32_t codigo, bool pulsada) {
    if (universo) universo->tecla(codigo, pulsada);
}
