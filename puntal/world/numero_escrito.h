#pragma once
#include "puntal/world/aprimitiva.h"

#include <cstdint>

// A written number: its decimal digits as flat shapes of rounded strokes, one unit high, side
// by side, centred on the origin in the plane z = 0. The shapes are geometry (strips of
// triangles along each stroke, half-discs at its ends), so they are as sharp at any display
// size as the balls. Drawn unlit in the current colour, whatever the light: the same red as the
// card's flat picture would be, never shaded.
class APNumero : public APrimitiva {
public:
    explicit APNumero(int32_t valor);

    APrimitiva* clonar() const override;
    void dibujar(void* datosDibujo) override;

    int32_t valor() const { return valor_; }
    // The width of the number in its unit space (a digit is about 0.56 wide, plus the gap).
    static double ancho(int32_t valor);

private:
    int32_t valor_;
};
