#pragma once

#include "puntal/frame/percepcion.h"

#include <cstdint>

class Ser;

// The behaviour layer of a world: at every step each being lives, in registration order, before
// the world's physical step; key events go to the listening being as Frase messages. A frame is
// one step and its picture (avanzar), or, where frames come slower than steps, the steps missed
// first (pasar) and then the picture (dibujar).
class Tiempo : public Percepcion {
public:
    Ser* oyente = nullptr;  // the being that receives key messages; not owned
    // Set by a being during the step (a card's first): this step is to be seen, so a frame that
    // catches up on missed steps stops after it and draws it. Cleared as each step begins.
    bool mostrarPaso = false;

    ~Tiempo() override;
    // One step, then the picture.
    void avanzar() override;
    // One step with no picture: every being lives, then the physical step.
    void pasar();
    // A key went down (pulsada) or up.
    virtual void tecla(int32_t codigo, bool pulsada);
};
