#pragma once

#include "espacio.h"

class Luz;
class Observador;

// The drawing layer of a world: every frame clears to colorFondo, loads the camera and draws
// every other registered object. It holds the world's use of the shared light.
class Percepcion : public Espacio {
public:
    double colorFondo[4];     // R, G, B, A
    Observador* observador;   // the camera: loaded first, never drawn as an object; not owned
    Luz* luz;                 // owned, or null once released

    Percepcion();   // needs a current GL context: the first Luz switches lighting on
    ~Percepcion() override;

    void avanzar() override;
};
