#pragma once

#include "puntal/frame/identidad.h"

// The being a world starts from: it sets the world's background colour, and the colour and
// values every being copied from it inherits.
class BigBang : public Identidad {
public:
    using Identidad::Identidad;

    // Copies R, G, B, A into the colorFondo of this being's world.
    virtual void ponerColorFondo(const double* rgba);
};
