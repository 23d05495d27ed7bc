/*
 * Builds key messages with categoria 0 and instantiates their reference-holding collection.
 */
#include "puntal/objects/frase.h"

Frase::Frase(int32_t codigo_, bool soltada_) : categoria(0), codigo(codigo_), soltada(soltada_) {}

Frase::~Frase() = default;

template class TColeccionClaseDinamica<Frase>;
