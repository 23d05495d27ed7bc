#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "puntal/objects/flujo.h"

// A Flujo that records every call as one line, e.g. "texto Refs:", "entero 1", "cantidad 2".
// As an archive being read it hands out `cantidadALeer`.
class FlujoRegistro : public Flujo {
public:
    explicit FlujoRegistro(bool lectura = false, uint32_t cantidadALeer = 0)
        : lectura_(lectura), cantidadALeer_(cantidadALeer) {}

    std::vector<std::string> llamadas;

    void escribirCantidad(uint32_t cantidad) override {
        llamadas.push_back("cantidad " + std::to_string(cantidad));
    }
    void escribirEntero(int32_t entero) override { llamadas.push_back("entero " + std::to_string(entero)); }
    Flujo& escribirTexto(const char* texto) override {
        llamadas.push_back(std::string("texto ") + texto);
        return *this;
    }
    bool esLectura() override { return lectura_; }
    void leerCantidad(uint32_t& cantidad) override {
        llamadas.push_back("leer cantidad");
        cantidad = cantidadALeer_;
    }

private:
    bool lectura_;
    uint32_t cantidadALeer_;
};
