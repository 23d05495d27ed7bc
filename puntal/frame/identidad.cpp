/*
 * Forwards construction to Ser, adding no state or behaviour of its own.
 */
#include "puntal/frame/identidad.h"

Identidad::Identidad(Universo* universo) : Ser(universo) {}

Identidad::Identidad(const Identidad* fuente, const Vector& desplazamiento) : Ser(fuente, desplazamiento) {}

Identidad::~Identidad() = default;
