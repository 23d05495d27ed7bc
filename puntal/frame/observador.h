#pragma once

#include "puntal/frame/identidad.h"
#include "puntal/objects/matriz.h"

#include <cstdint>

// The camera: a being whose drawing loads an orthographic projection, moved by its own
// position, into the GL projection matrix. The last one made in a world is its camera.
class Observador : public Identidad {
public:
    Matriz proyeccion;  // column-major, as glLoadMatrixd takes it
    double lejos;
    double cerca;

    // A copy of `creador` at its position, registered in its world and made its camera.
    // Needs a current GL context (it sets the depth range).
    explicit Observador(const Identidad* creador);

    // The orthographic projection of a view `ancho` x `alto` world units wide and high.
    void ponerProyeccion(int32_t ancho, int32_t alto);

    void dibujar() override;
};
