#pragma once

#include <cstdint>
#include <span>

// A decoded picture: R, G, B bytes a pixel, rows packed without gaps, the bottom row first
// (the order a GL texture upload takes for an upright picture).
struct ImagenRGB {
    int32_t ancho = 0;
    int32_t alto = 0;
    uint8_t* pixeles = nullptr;  // ancho × alto × 3 bytes of the plain heap allocator

    ImagenRGB() = default;
    ImagenRGB(const ImagenRGB&) = delete;
    ImagenRGB& operator=(const ImagenRGB&) = delete;
    ~ImagenRGB();
};

// The closing picture, for the GL texture of the square that shows it. Making one sets the
// texture filters, the flat shade model and the unpack alignment (a GL context must be
// current), then reads the built-in picture "TEXTURA"/"COPYRIGHT", or, when the program
// carries none, the file "COPYRIGHT" in the current directory.
class Textura {
public:
    ImagenRGB* imagen;  // owned; null when neither source could be read

    Textura();
    Textura(const Textura&) = delete;
    Textura& operator=(const Textura&) = delete;
    ~Textura();
};

// Decodes a 1-bit BMP file image (file header included): a set bit is white, a clear one black,
// whatever the colour table says; any other depth gives a picture of the header's size in
// magenta. Rows stored top first (negative height) are turned bottom first. Returns null when
// the header is cut short, has a width not above 0 or a height of 0, or when the rows it
// describes would lie outside `datos`.
ImagenRGB* decodificarBMP(std::span<const uint8_t> datos);
