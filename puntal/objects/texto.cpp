#include "puntal/objects/texto.h"

#include <cstdlib>
#include <cstring>
#include <new>

Texto::Texto() : longitud(0), cadena(nullptr) {
    ajustar(1);
    cadena[0] = '\0';
}

Texto::Texto(const char* texto) : longitud(0), cadena(nullptr) { *this = texto; }

Texto::Texto(const Texto& otro) : longitud(0), cadena(nullptr) { *this = otro; }

Texto::~Texto() { ajustar(0); }

void Texto::ajustar(int32_t bytes) {
    if (bytes == 0) {
        std::free(cadena);
        cadena = nullptr;
    } else {
        void* nuevo = std::realloc(cadena, static_cast<size_t>(bytes));
        if (!nuevo) throw std::bad_alloc();
        cadena = static_cast<char*>(nuevo);
    }
    longitud = bytes;
}

Texto& Texto::operator=(const Texto& otro) {
    if (this == &otro) return *this;
    ajustar(otro.longitud);
    if (otro.cadena) {
        // Up to and including the first terminator; the source buffer always holds one.
        int32_t i = 0;
        while ((cadena[i] = otro.cadena[i]) != '\0') ++i;
    }
    return *this;
}

Texto& Texto::operator=(const char* texto) {
    // A null text means no text at all, as in construction.
    if (!texto) {
        ajustar(0);
        return *this;
    }
    const int32_t bytes = static_cast<int32_t>(std::strlen(texto)) + 1;
    // A text taken from inside our own buffer would be lost by realloc: move it to the
    // front first (it is never longer than the buffer), then shrink.
    if (cadena && texto >= cadena && texto < cadena + longitud) {
        std::memmove(cadena, texto, static_cast<size_t>(bytes));
        ajustar(bytes);
        return *this;
    }
    ajustar(bytes);
    std::memcpy(cadena, texto, static_cast<size_t>(bytes));
    return *this;
}
