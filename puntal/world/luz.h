#pragma once

#include <cstdint>

// Live Luz objects. Lighting is on exactly while this is above zero.
extern int32_t usuariosLuz;

// A use of the shared light: the first one switches lighting on and sets the light and the
// specular material; the last one to go switches lighting off again. Needs a current GL context.
class Luz {
public:
    Luz();
    ~Luz();
    Luz(const Luz&) = delete;
    Luz& operator=(const Luz&) = delete;
};
