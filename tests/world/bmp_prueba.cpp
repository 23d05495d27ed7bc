/*
 * Builds BMP images in memory for tests and reads single pixels back from an `ImagenRGB`.
 * `Bmp::bytes` works out the whole size first, then fills headers, palette and rows in one buffer
 * through the little-endian writers. Pixel values come from `valor`, where y = 0 is the bottom
 * line whichever way the rows are stored.
 */
#include "tests/world/bmp_prueba.h"

#include <cstdlib>

#include "puntal/world/textura.h"

void poner32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

void poner16(Bytes& b, size_t at, uint16_t v) {
    b[at] = uint8_t(v);
    b[at + 1] = uint8_t(v >> 8);
}

Bytes Bmp::bytes() const {
    const size_t base = archivo ? 14 : 0;
    const size_t entrada = cabecera == 12 ? 3 : 4;
    // The old header has no count of colours: its table always has them all.
    const size_t colores = profundidad > 8 ? 0 : cabecera == 12 ? size_t(1) << profundidad : paleta.size();
    const size_t bits = base + cabecera + colores * entrada;
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, which take 16
    // bytes.
    const size_t paso = (size_t(ancho) * profundidad + 31) / 32 * 4;
    const int filas = std::abs(alto);
    // The zeros matter: they are the padding, the header fields not written below and the palette
    // entries beyond `paleta`, and the packed pixels are ORed onto them.
    Bytes b(bits + paso * filas, 0);

    if (archivo) {
        b[0] = 'B';
        b[1] = 'M';
        poner32(b, 2, uint32_t(b.size()));
        poner32(b, 10, uint32_t(bits));
    }
    poner32(b, base, cabecera);
    if (cabecera == 12) {
        poner16(b, base + 4, uint16_t(ancho));
        poner16(b, base + 6, uint16_t(alto));
        poner16(b, base + 8, 1);
        poner16(b, base + 10, profundidad);
    } else {
        poner32(b, base + 4, uint32_t(ancho));
        poner32(b, base + 8, uint32_t(alto));
        poner16(b, base + 12, 1);
        poner16(b, base + 14, profundidad);
        poner32(b, base + 20, uint32_t(paso * filas));
        poner32(b, base + 32, uint32_t(colores));
    }
    for (size_t i = 0; i < colores && i < paleta.size(); ++i) {
        uint8_t* e = &b[base + cabecera + i * entrada];
        e[0] = uint8_t(paleta[i]);
        e[1] = uint8_t(paleta[i] >> 8);
        e[2] = uint8_t(paleta[i] >> 16);
    }
    for (int i = 0; i < filas; ++i) {
        // A negative height stores the top line first, so y runs down from the last line.
        const int y = alto < 0 ? filas - 1 - i : i;
        uint8_t* fila = &b[bits + paso * i];
        for (int x = 0; x < ancho; ++x) {
            uint32_t v = valor(x, y);
            if (profundidad < 8) {
                const int porByte = 8 / profundidad;
                // The leftmost pixel takes the highest bits: at depth 4, x = 0 shifts by 4 and x =
                // 1 by 0. A value wider than the depth would spill into its neighbour.
                const int desplazamiento = 8 - profundidad * (x % porByte + 1);
                fila[x / porByte] |= uint8_t(v << desplazamiento);
            } else if (profundidad == 8) {
                fila[x] = uint8_t(v);
            } else {
                uint8_t* p = fila + x * (profundidad / 8);
                p[0] = uint8_t(v);  // B, G, R (and an unused fourth byte)
                p[1] = uint8_t(v >> 8);
                p[2] = uint8_t(v >> 16);
            }
        }
    }
    return b;
}

// Returns 0xRRGGBB. Rows are packed without padding, and y counts from the first row in memory.
uint32_t rgbEn(const ImagenRGB& imagen, int x, int y) {
    const uint8_t* p = imagen.pixeles + (size_t(y) * imagen.ancho + x) * 3;
    return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}
