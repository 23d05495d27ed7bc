/*
 * One step of a linear congruential generator per draw, so equal seeds replay equal sequences;
 * reseeding leaves the tally alone.
 */
#include "puntal/lessons/azar.h"

namespace lecciones {

namespace {
uint32_t estado = 0;
int64_t tiradas = 0;
}  // namespace

void sembrarAzar(uint32_t semilla) { estado = semilla; }

int32_t azar() {
    ++tiradas;
    estado = estado * 214013u + 2531011u;
    return static_cast<int32_t>((estado >> 16) & 0x7FFF);
}

int64_t tiradasHechas() { return tiradas; }

}  // namespace lecciones
