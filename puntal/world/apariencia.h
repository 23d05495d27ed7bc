#pragma once

#include "puntal/world/materia.h"

#include <cstdint>

class APrimitiva;
class Textura;

// Calls of Apariencia::dibujar itself (not of an override) since the program started: the
// world tells by it whether each object was drawn from its own data alone.
extern uint64_t aparienciasDibujadas;

// A Materia that can be seen: a colour, a drawn shape and an optional texture.
class Apariencia : public Materia {
public:
    APrimitiva* dibujo;  // owned, or null: then the object is invisible
    void* datosDibujo;   // owned block of the plain heap allocator, handed to dibujo; or null
    Textura* textura;    // owned, or null; never copied
    double color[4];     // R, G, B, A: colour and material of the drawn shape

    explicit Apariencia(Universo* universo);
    // A copy of `fuente` displaced by `desplazamiento`: its colour and a clone of its drawn
    // shape, whose own collision shape then replaces the cloned forma; no texture.
    Apariencia(const Apariencia* fuente, const Vector& desplazamiento);
    ~Apariencia() override;

    virtual void dibujar();
    virtual void ponerColor(const double* rgba);

    // Replaces the drawn shape (owned from now on; may be null) and takes the collision shape
    // the new one makes, if any.
    void ponerDibujo(APrimitiva* nuevo);
};
