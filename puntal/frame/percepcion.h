#pragma once

#include "puntal/world/espacio.h"

#include <cstdint>
#include <typeinfo>
#include <vector>

class Luz;
class Observador;

// The drawing layer of a world: every frame clears to colorFondo, loads the camera and draws
// every other registered object. It holds the world's use of the shared light.
//
// A frame whose drawing inputs are all what they were at the last frame drawn is known to repeat
// its picture (cuadroRepetido): the window then leaves that picture on the screen and nothing is
// drawn (a card's balls stand still for its whole time). The inputs: the viewport, the background colour, the
// light and the GL state the pass starts from, the camera, and each object in order, with its kind, drawn
// shape, colour, placement and texture picture. Only objects of the kinds whose picture is known to be
// Apariencia::dibujar's alone (Identidad, BigBang, and those a program names with conocerDibujo) drawn by a
// shape of kind APEsfera or APCuadrado are made from those inputs; any other may draw from anything (an
// override of dibujar, even one that calls Apariencia's), so a world holding one draws every frame in full.
class Percepcion : public Espacio {
public:
    double colorFondo[4];    // R, G, B, A
    Observador* observador;  // the camera: loaded first, never drawn as an object; not owned
    Luz* luz;                // owned, or null once released

    Percepcion();  // needs a current GL context: the first Luz switches lighting on
    ~Percepcion() override;

    // The physical step, then the picture.
    void avanzar() override;
    // A kind of being whose class overrides no dibujar: its picture is Apariencia::dibujar's.
    static void conocerDibujo(const std::type_info& tipo);
    // The picture of the world as it is, with no step; with `omitirRepetido`, nothing at all
    // when it would be the picture drawn before (the screen keeps showing that one).
    void dibujar(bool omitirRepetido = false);
    // The picture of the last dibujar is the one drawn before it, pixel for pixel: made from the
    // same inputs (see above; false wherever those cannot be known).
    bool cuadroRepetido() const { return repetido; }
    // The inputs of one frame's drawing, as bytes: equal bytes mean the same picture.
    using Firma = std::vector<uint8_t>;

private:
    Firma firmaAnterior;  // the inputs of the picture drawn before
    bool repetido = false;
};
