#include "puntal/world/textura.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include <GL/gl.h>

#include "common/little_endian.h"
#include "common/resources.h"
#include "puntal/world/cargar_bmp.h"

using common::readLe16;
using common::readLe32;

ImagenRGB::~ImagenRGB() { std::free(pixeles); }

ImagenRGB* decodificarBMP(std::span<const uint8_t> datos) {
    if (datos.size() < 30) return nullptr;
    const uint8_t* d = datos.data();
    const uint64_t bits = readLe32(d + 10);
    const int32_t ancho = static_cast<int32_t>(readLe32(d + 18));
    const int32_t altoGuardado = static_cast<int32_t>(readLe32(d + 22));
    const uint16_t profundidad = readLe16(d + 28);

    if (ancho <= 0 || altoGuardado == 0) return nullptr;
    const bool arribaPrimero = altoGuardado < 0;
    const uint64_t filas = arribaPrimero ? -int64_t(altoGuardado) : int64_t(altoGuardado);
    if (filas > INT32_MAX) return nullptr;
    const int32_t alto = static_cast<int32_t>(filas);

    // Each row of 1-bit pixels, rounded up to whole 4-byte words.
    const uint64_t paso = (uint64_t(ancho) + 31) / 32 * 4;
    if (bits > datos.size() || paso * filas > datos.size() - bits) return nullptr;

    const size_t tamano = size_t(ancho) * size_t(alto) * 3;
    auto* pixeles = static_cast<uint8_t*>(std::malloc(tamano));
    if (!pixeles) throw std::bad_alloc();
    auto* imagen = new ImagenRGB();
    imagen->ancho = ancho;
    imagen->alto = alto;
    imagen->pixeles = pixeles;

    for (int32_t i = 0; i < alto; ++i) {
        // Stored row i is picture row i from the bottom, or from the top when the height is
        // negative; the result is always bottom row first.
        const int32_t fila = arribaPrimero ? alto - 1 - i : i;
        uint8_t* destino = pixeles + size_t(fila) * size_t(ancho) * 3;
        const uint8_t* origen = d + bits + uint64_t(i) * paso;
        for (int32_t j = 0; j < ancho; ++j, destino += 3) {
            if (profundidad != 1) {
                destino[0] = 255;
                destino[1] = 0;
                destino[2] = 255;
                continue;
            }
            const bool blanco = (origen[j / 8] >> (7 - j % 8)) & 1;
            std::memset(destino, blanco ? 255 : 0, 3);
        }
    }
    return imagen;
}

Textura::Textura() : imagen(nullptr) {
    // Only level 0 is ever given, so the minification filter must not use mipmaps.
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glShadeModel(GL_FLAT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // the rows of pixeles have no gaps

    std::span<const uint8_t> recurso = common::findResource("TEXTURA", "COPYRIGHT");
    if (!recurso.empty()) imagen = decodificarBMP(recurso);
    else imagen = cargarBMP("COPYRIGHT");
}

Textura::~Textura() { delete imagen; }
