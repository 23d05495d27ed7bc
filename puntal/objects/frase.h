#pragma once

#include <cstdint>

#include "puntal/objects/clase_dinamica.h"
#include "puntal/objects/coleccion_clase_dinamica.h"

// The message made for one key event and kept in a being's inbox. Always on the heap.
class Frase : public ClaseDinamica {
public:
    int32_t categoria;  // 0 for every Frase the program makes
    int32_t codigo;     // the key code
    bool soltada;       // true for a key release

    explicit Frase(int32_t codigo = 0, bool soltada = false);
    ~Frase() override;
};

extern template class TColeccionClaseDinamica<Frase>;
