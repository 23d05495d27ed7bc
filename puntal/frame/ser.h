#pragma once

#include "puntal/objects/coleccion_clase_dinamica.h"
#include "puntal/objects/frase.h"
#include "puntal/world/apariencia.h"

// An Apariencia that behaves: a per-frame behaviour and an inbox of key messages.
// Every object registered in a world is a Ser: the frame calls vivir on each.
class Ser : public Apariencia {
public:
    TColeccionClaseDinamica<Frase> frases;  // the inbox; one reference per Frase in it

    explicit Ser(Universo* universo);
    // A copy of `fuente` displaced by `desplazamiento`, with an empty inbox.
    Ser(const Ser* fuente, const Vector& desplazamiento);
    ~Ser() override;

    virtual void escuchar();         // become the world's listener
    virtual void oir(Frase* frase);  // the inbox takes a reference of its own
    virtual void vivir();            // once per frame; nothing by default

private:
    friend class Tiempo;
    // Set while this being is its world's listener, so that its destruction can clear the
    // world's oyente: a key can never reach a destroyed being.
    bool escuchando = false;
};
