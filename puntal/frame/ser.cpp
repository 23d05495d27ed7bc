#include "puntal/frame/ser.h"

#include "puntal/frame/universo.h"

Ser::Ser(Universo* universo) : Apariencia(universo) {}

Ser::Ser(const Ser* fuente, const Vector& desplazamiento) : Apariencia(fuente, desplazamiento) {}

Ser::~Ser() {
    if (escuchando) universo->oyente = nullptr;
    // frases goes next, releasing its Frase objects from the last to the first.
}

void Ser::escuchar() {
    Tiempo* mundo = universo;
    if (mundo->oyente) mundo->oyente->escuchando = false;
    mundo->oyente = this;
    escuchando = true;
}

void Ser::oir(Frase* frase) { frases.adjuntar(frase, true); }

void Ser::vivir() {}
