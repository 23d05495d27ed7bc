#pragma once

#include "puntal/frame/percepcion.h"

#include <cstdint>

class Ser;

// The behaviour layer of a world: every frame each being lives, in registration order, before
// the world steps and draws; key events go to the listening being as Frase messages.
class Tiempo : public Percepcion {
public:
    Ser* oyente = nullptr;  // the being that receives key messages; not owned

    ~Tiempo() override;
    void avanzar() override;
    // A key went down (pulsada) or up.
    virtual void tecla(int32_t codigo, bool pulsada);
};
