#pragma once

#include "puntal/objects/coleccion.h"

class Materia;
class Universo;

// The bottom layer of a world container: the list of every registered object and the physical
// step of a frame (removal of flagged objects, motion, collisions). It owns what is registered
// in it: it destroys flagged objects, and every object still registered when it goes itself.
class Espacio {
public:
    TColeccion<Materia*> materias;  // registration order; bare pointers, never null

    Espacio() = default;
    Espacio(const Espacio&) = delete;
    Espacio& operator=(const Espacio&) = delete;

    virtual ~Espacio();
    virtual void avanzar();
    virtual void agregar(Materia* materia);  // appends; no test for duplicates
    virtual void quitar(Materia* materia);   // the first equal entry, if any
};

// The Espacio layer of a world. A Materia names its world as the Universo it belongs to, whose
// bottom layer this is; the conversion is defined where Universo is complete.
Espacio* espacioDe(Universo* universo);
