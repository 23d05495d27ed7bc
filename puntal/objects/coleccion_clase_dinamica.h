#pragma once

#include <cassert>
#include <cstdint>

#include "puntal/objects/coleccion.h"

// A collection of pointers to ClaseDinamica objects that holds one reference on each
// non-null element. An element that leaves it (quitarEn, quitar, a shrinking redimensionar,
// vaciar, the collection's destruction) loses that reference.
// Handing an element over with agregar, or adjuntar without retenerReferencia, hands over
// the caller's reference; adjuntar with retenerReferencia takes one of its own.
// All of that follows from overriding redimensionar alone.
template <typename T>
class TColeccionClaseDinamica : public TColeccion<T*> {
public:
    using TColeccion<T*>::elementos;
    using TColeccion<T*>::cuenta;

    TColeccionClaseDinamica() = default;

    // Releases every element, the last first.
    ~TColeccionClaseDinamica() override { TColeccionClaseDinamica::redimensionar(0); }

    // Shrinking releases the elements that fall off the end, last first; growing fills the
    // new slots from crearElemento.
    void redimensionar(uint32_t nuevaCuenta) override {
        uint32_t i = cuenta;
        for (; i > nuevaCuenta; --i)
            if (elementos[i - 1]) elementos[i - 1]->liberar();
        TColeccion<T*>::redimensionar(nuevaCuenta);
        for (; i < nuevaCuenta; ++i) elementos[i] = crearElemento();
    }

    // Appends without calling crearElemento.
    virtual T* adjuntar(T* elemento, bool retenerReferencia) {
        TColeccion<T*>::redimensionar(cuenta + 1);
        elementos[cuenta - 1] = elemento;
        if (retenerReferencia) elemento->retener();
        return elemento;
    }

    // No reference is taken. indice < cuenta (not checked).
    virtual T* elemento(uint32_t indice) {
        assert(indice < cuenta);
        return elementos[indice];
    }

    // Factory for the slots redimensionar adds; the default leaves them null.
    virtual T* crearElemento() { return nullptr; }
};
