#include "puntal/world/espacio.h"

#include "puntal/world/materia.h"
#include "puntal/world/mprimitiva.h"

namespace {

// The earlier object's shape decides, in its own unit space.
bool chocan(const Materia* a, const Materia* b) {
    if (!a->forma || !b->forma) return false;
    Vector posicion = (b->posicion - a->posicion) / a->escala;
    Vector escala = b->escala / a->escala;
    return a->forma->choca(posicion, escala, b->forma);
}

}  // namespace

Espacio::~Espacio() {
    // Each destruction unregisters the object, so the list shrinks from the front.
    while (materias.cuenta > 0) delete materias.elementos[0];
}

void Espacio::agregar(Materia* materia) { materias.agregar(materia); }

void Espacio::quitar(Materia* materia) { materias.quitar(materia); }

void Espacio::avanzar() {
    // Removal: a destroyed object unregisters itself and the later ones move down, so the
    // same index is looked at again.
    for (uint32_t i = 0; i < materias.cuenta;) {
        Materia* materia = materias.elementos[i];
        if (materia->muerta) delete materia;
        else ++i;
    }

    for (uint32_t i = 0; i < materias.cuenta; ++i) {
        Materia* materia = materias.elementos[i];
        materia->posicion = materia->velocidad * 1.0 + materia->posicion;
    }

    TColeccion<Materia*> colision;
    for (uint32_t i = 0; i < materias.cuenta; ++i) {
        Materia* materia = materias.elementos[i];
        if (materia->masa != 0.0 && materia->forma) colision.agregar(materia);
    }

    for (uint32_t i = 0; i < colision.cuenta; ++i) {
        for (uint32_t j = i + 1; j < colision.cuenta; ++j) {
            Materia* a = colision.elementos[i];
            Materia* b = colision.elementos[j];
            if (chocan(a, b)) {
                a->chocar(b);
                b->chocar(a);
            }
        }
    }
}
