#pragma once

#include <cstdint>

#include "puntal/objects/vector.h"

// A collision shape, in the unit space of the object that owns it (the object's posicion is
// the origin, its escala the unit along each axis). Shapes hold no resources; their owner
// destroys them through this base.
class MPrimitiva {
public:
    MPrimitiva() = default;
    MPrimitiva(const MPrimitiva&) = default;
    MPrimitiva& operator=(const MPrimitiva&) = delete;

    virtual MPrimitiva* clonar() const = 0;  // a new shape of the same kind and data, or null
    virtual bool contiene(const Vector& punto) const = 0;
    // Whether `otra`, with its origin at `posicion` and scaled by `escala` within this shape's
    // unit space, meets this shape.
    virtual bool choca(const Vector& posicion, const Vector& escala, const MPrimitiva* otra) const = 0;
    virtual int32_t tipo() const = 0;
    virtual ~MPrimitiva() = default;
};

// The unit sphere. It never reports a collision, whatever the other shape.
class MPEsfera : public MPrimitiva {
public:
    MPrimitiva* clonar() const override;
    bool contiene(const Vector& punto) const override;  // moduloCuadrado strictly below 1
    bool choca(const Vector& posicion, const Vector& escala, const MPrimitiva* otra) const override;
    int32_t tipo() const override { return 1; }
};

// The unit square in the plane z = 0, between its two corners. Collisions ignore z.
class MPCuadrado : public MPrimitiva {
public:
    Vector esquinas[2] = {Vector(-0.5, -0.5, 0.0), Vector(0.5, 0.5, 0.0)};  // lower, upper

    MPrimitiva* clonar() const override;
    bool contiene(const Vector& punto) const override;
    bool choca(const Vector& posicion, const Vector& escala, const MPrimitiva* otra) const override;
    int32_t tipo() const override { return 1; }
};
