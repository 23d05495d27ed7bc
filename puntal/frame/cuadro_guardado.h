#pragma once
// The last picture a world drew, kept in a framebuffer object so that a frame whose drawing
// inputs are all what they were for that picture can show it again instead of drawing it: the
// copy costs a fraction of drawing a card of many balls on a software GL, and gives the same
// pixels. Needs a current GL context with framebuffer objects (capacidadesGL().cuadroGuardado)
// for every call but the destructor's.
#include <cstdint>
#include <vector>

class CuadroGuardado {
public:
    // The inputs of one frame's drawing, as bytes: equal bytes mean the same picture.
    using Firma = std::vector<uint8_t>;

    CuadroGuardado() = default;
    CuadroGuardado(const CuadroGuardado&) = delete;
    CuadroGuardado& operator=(const CuadroGuardado&) = delete;
    ~CuadroGuardado();  // the framebuffer goes with its context, if that is still current

    // If a picture is kept for exactly `firma`, copies it into the viewport of the framebuffer
    // being drawn and returns true; otherwise returns false and changes nothing.
    bool mostrar(const Firma& firma) const;
    // Told that the viewport of the framebuffer was just drawn from `firma`: keeps that picture
    // when the frame before was drawn from the same inputs too, so that a picture which changes
    // every frame costs no copy (nor the start of a card, when every frame counts).
    void guardar(Firma firma);
    // Keeps nothing: the next mostrar returns false.
    void olvidar();

private:
    unsigned int marco_ = 0;  // the framebuffer object (a GL name), made on the first guardar
    unsigned int color_ = 0;  // its colour renderbuffer
    int ancho_ = 0, alto_ = 0;
    bool guardado_ = false;
    Firma firma_;
};
