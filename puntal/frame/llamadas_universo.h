#pragma once
// What the window procedure asks of the world: one frame, and the keys.
#include <cstdint>

class Universo;

void avanzarUniverso(Universo* universo);
void teclaUniverso(Universo* universo, int32_t codigo, bool pulsada);
