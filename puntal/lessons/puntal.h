#pragma once

#include "puntal/frame/dios.h"

class Observador;

// The display program: builds a white world seen through a 40 x 30 camera, with the lesson
// script that shows today's lesson and ends the program.
class Puntal : public Dios {
public:
    Observador* observador = nullptr;  // the camera; the world owns it

    void crear() override;
    virtual ~Puntal();
};
