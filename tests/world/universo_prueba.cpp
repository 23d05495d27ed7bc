/*
 * Converts a Universo pointer to its Espacio base, with the full class in view.
 */
#include "tests/world/universo_prueba.h"

Espacio* espacioDe(Universo* universo) { return universo; }
