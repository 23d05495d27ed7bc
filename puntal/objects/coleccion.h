#pragma once

#include <cstdint>

#include "puntal/objects/clase_dinamica.h"
#include "puntal/objects/vector.h"

class Materia;
class Frase;

// A growable array, itself reference counted. `elementos` holds exactly `cuenta` elements
// by value on the plain heap (realloc/free), null when `cuenta` is 0; every change
// reallocates, there is no spare capacity. The operations reach one another through the
// virtual table (agregar, quitarEn and vaciar all end in redimensionar), so a derived
// collection changes the whole family by overriding redimensionar.
// A collection of pointers holds bare pointers: it never releases what they point to.
// Instances: int, Vector, Materia*, Frase* (T must be trivially copyable).
template <typename T>
class TColeccion : public ClaseDinamica {
public:
    T* elementos;
    uint32_t cuenta;

    TColeccion();
    ~TColeccion() override;

    virtual void agregar(T valor);           // append
    virtual void quitarEn(uint32_t indice);  // indice < cuenta (not checked)
    virtual void quitar(T valor);            // the first equal element, if any
    virtual void vaciar();
    virtual bool buscar(T valor, uint32_t* indice);    // first match; indice may be null
    virtual void redimensionar(uint32_t nuevaCuenta);  // new slots are not initialised
};

extern template class TColeccion<int>;
extern template class TColeccion<Vector>;
extern template class TColeccion<Materia*>;
extern template class TColeccion<Frase*>;
