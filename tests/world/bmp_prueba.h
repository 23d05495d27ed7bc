#pragma once
// BMP files made in the tests, byte by byte as the format lays them out.
#include <cstdint>
#include <functional>
#include <vector>

using Bytes = std::vector<uint8_t>;

struct Bmp {
    int32_t ancho = 1;
    int32_t alto = 1;  // negative: rows stored top first
    uint16_t profundidad = 1;
    uint32_t cabecera = 40;                               // 12 or 40
    bool archivo = true;                                  // with the 14-byte file header
    std::vector<uint32_t> paleta = {0x000000, 0xffffff};  // 0xRRGGBB
    // The value of the pixel at (x, y), y counted from the bottom: a palette index up to 8 bits
    // a pixel, 0xRRGGBB above.
    std::function<uint32_t(int x, int y)> valor = [](int, int) { return 0u; };

    Bytes bytes() const;
};

void poner32(Bytes& b, size_t at, uint32_t v);
void poner16(Bytes& b, size_t at, uint16_t v);

// The pixel (x, y) of a decoded picture (bottom row first), as 0xRRGGBB.
struct ImagenRGB;
uint32_t rgbEn(const ImagenRGB& imagen, int x, int y);
