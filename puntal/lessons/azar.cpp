#include "azar.h"

namespace {
uint32_t estado = 0;
}

void sembrarAzar(uint32_t semilla) { estado = semilla; }

int32_t azar() {
    estado = estado * 214013u + 2531011u;
    return static_cast<int32_t>((estado >> 16) & 0x7FFF);
}
