/*
 * Keeps a heap array exactly as long as its count, so each append or removal reallocates. Edits
 * arrange the elements first or fill the new slot afterwards, and leave the change of size to the
 * virtual redimensionar.
 */
#include "puntal/objects/coleccion.h"

#include <cassert>
#include <cstdlib>
#include <new>
#include <type_traits>

template <typename T>
TColeccion<T>::TColeccion() : elementos(nullptr), cuenta(0) {
    static_assert(std::is_trivially_copyable_v<T>, "elements are moved with realloc");
}

template <typename T>
TColeccion<T>::~TColeccion() {
    // Freed directly: a virtual call from here would no longer reach a derived redimensionar, so a
    // derived collection must release its elements in its own destructor.
    std::free(elementos);
    elementos = nullptr;
    cuenta = 0;
}

template <typename T>
void TColeccion<T>::redimensionar(uint32_t nuevaCuenta) {
    // Handled apart because realloc to size 0 may return null, which would pass for a failed
    // allocation.
    if (nuevaCuenta == 0) {
        std::free(elementos);
        elementos = nullptr;
    } else {
        void* nuevo = std::realloc(elementos, sizeof(T) * nuevaCuenta);
        if (!nuevo) throw std::bad_alloc();  // the old array is still intact
        elementos = static_cast<T*>(nuevo);
    }
    cuenta = nuevaCuenta;
}

template <typename T>
void TColeccion<T>::agregar(T valor) {
    // `valor` is a copy, so appending one of the collection's own elements survives the array
    // moving.
    redimensionar(cuenta + 1);
    elementos[cuenta - 1] = valor;
}

template <typename T>
void TColeccion<T>::quitarEn(uint32_t indice) {
    assert(indice < cuenta);
    // The removed element goes to the last slot, so the shrink drops exactly that one
    // (and a collection that releases what falls off its end releases exactly it).
    T quitado = elementos[indice];
    // Removing index 0 of a, b, c gives b, c, c here, then b, c, a below.
    for (uint32_t i = indice; i + 1 < cuenta; ++i) elementos[i] = elementos[i + 1];
    elementos[cuenta - 1] = quitado;
    redimensionar(cuenta - 1);
}

template <typename T>
void TColeccion<T>::quitar(T valor) {
    uint32_t indice;
    if (buscar(valor, &indice)) quitarEn(indice);
}

template <typename T>
void TColeccion<T>::vaciar() {
    redimensionar(0);
}

template <typename T>
bool TColeccion<T>::buscar(T valor, uint32_t* indice) {
    for (uint32_t i = 0; i < cuenta; ++i) {
        const T elemento = elementos[i];
        if (elemento == valor) {
            if (indice) *indice = i;
            return true;
        }
    }
    return false;
}

// The member bodies are visible only here, so another element type needs its own line to link.
template class TColeccion<int>;
template class TColeccion<Vector>;
template class TColeccion<Materia*>;
template class TColeccion<Frase*>;
