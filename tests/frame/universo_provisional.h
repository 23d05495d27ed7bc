#pragma once
// Stands in for the world container in the test programs until the real one is in the frame
// library: the same two calls the window procedure makes.
#include <cstdint>

class Universo {
public:
    virtual ~Universo() = default;
    virtual void avanzar() = 0;
    virtual void tecla(int32_t codigo, bool pulsada) = 0;
};
