#pragma once

#include "puntal/frame/ser.h"

// The concrete being: the balls and the closing card are plain Identidad objects; the lesson
// script, the root being and the camera derive from it.
class Identidad : public Ser {
public:
    explicit Identidad(Universo* universo);
    Identidad(const Identidad* fuente, const Vector& desplazamiento);
    ~Identidad() override;
};
