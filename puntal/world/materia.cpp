/*
 * Ties an object's life to its world's list: both constructors append it once its fields are set,
 * and the destructor takes it out.
 */
#include "puntal/world/materia.h"

#include "puntal/world/espacio.h"
#include "puntal/world/mprimitiva.h"

Materia::Materia(Universo* universo_)
    : universo(universo_),
      posicion(0.0, 0.0, 0.0),
      velocidad(0.0, 0.0, 0.0),
      escala(1.0, 1.0, 1.0),
      rotacion(0.0, 0.0, 0.0),
      masa(0.0),
      forma(nullptr),
      muerta(false) {
    espacioDe(universo)->agregar(this);
}

// The copy's forma is null if cloning runs out of memory.
Materia::Materia(const Materia* fuente, const Vector& desplazamiento)
    : universo(fuente->universo),
      posicion(fuente->posicion + desplazamiento),
      velocidad(fuente->velocidad),
      escala(fuente->escala),
      rotacion(fuente->rotacion),
      masa(fuente->masa),
      forma(fuente->forma ? fuente->forma->clonar() : nullptr),
      muerta(false) {
    espacioDe(universo)->agregar(this);
}

Materia::~Materia() {
    delete forma;
    // Espacio's destructor deletes the first entry until none remain, so its loop ends only
    // because of this removal.
    espacioDe(universo)->quitar(this);
}

void Materia::chocar(Materia*) {}
