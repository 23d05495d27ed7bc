#pragma once

#include "puntal/objects/vector.h"

class MPrimitiva;
class Universo;

// A physical object of the world: where it is, how it moves, its size and turn, its mass and
// collision shape, and whether its world is to destroy it. Every Materia is registered in its
// world from its construction to its destruction; the world owns it (made with new).
class Materia {
public:
    Universo* universo;  // the world it is registered in; never null, never changed
    Vector posicion;
    Vector velocidad;  // added to posicion once per step of the world
    Vector escala;
    Vector rotacion;    // degrees about x, y and z; drawing only
    double masa;        // only objects with a masa and a forma are tested for collisions
    MPrimitiva* forma;  // owned, or null
    bool muerta;        // destroyed by the world at the start of its next step

    explicit Materia(Universo* universo);
    // A copy of `fuente` displaced by `desplazamiento`, in the same world, with a clone of its
    // forma; never muerta.
    Materia(const Materia* fuente, const Vector& desplazamiento);
    Materia(const Materia&) = delete;
    Materia& operator=(const Materia&) = delete;

    virtual ~Materia();
    virtual void chocar(Materia* otra);  // told of a collision; nothing by default
};
