/*
 * Keeps the reference count and the tally of live objects.
 */
#include "puntal/objects/clase_dinamica.h"

int32_t objetosVivos = 0;

ClaseDinamica::ClaseDinamica() : referencias(1) { ++objetosVivos; }

ClaseDinamica::~ClaseDinamica() { --objetosVivos; }

int32_t ClaseDinamica::liberar() {
    if (--referencias != 0) return referencias;
    delete this;
    // referencias went with the object, hence the literal.
    return 0;
}
