#pragma once

#include <cstdint>

// The text sink and archive that mostrar and serializar write to (or read from).
// The program itself never describes or archives an object, so it has no implementation
// of its own; the virtual operations below are the ones the object model calls, in slot order.
class Flujo {
public:
    virtual ~Flujo() = default;

    virtual void escribirCantidad(uint32_t cantidad) = 0;
    virtual void escribirEntero(int32_t entero) = 0;
    virtual Flujo& escribirTexto(const char* texto) = 0;  // returns itself, so writes chain
    virtual bool esLectura() = 0;                         // true while reading an archive
    virtual void leerCantidad(uint32_t& cantidad) = 0;
};
