/*
 * Makes the world and stores it in the root, which must already exist.
 */
#include "puntal/frame/universo.h"

#include "puntal/frame/dios.h"

Espacio* espacioDe(Universo* universo) { return universo; }

Universo* crearUniverso() {
    Universo* universo = new Universo;
    instanciaDios->universo = universo;
    return universo;
}
