/*
 * Counts references per object and live objects per process; the last liberar destroys the object
 * through its virtual destructor.
 */
#include "puntal/objects/clase_dinamica.h"

#include "puntal/objects/flujo.h"

int32_t objetosVivos = 0;

ClaseDinamica::ClaseDinamica() : referencias(1) { ++objetosVivos; }

ClaseDinamica::~ClaseDinamica() { --objetosVivos; }

void ClaseDinamica::mostrar(Flujo& flujo) { flujo.escribirTexto("Refs:").escribirEntero(referencias); }

void ClaseDinamica::serializar(Flujo& flujo) { flujo.escribirTexto("No implementado"); }

int32_t ClaseDinamica::liberar() {
    if (--referencias != 0) return referencias;
    // No member may be read after this, hence the literal 0.
    delete this;
    return 0;
}
