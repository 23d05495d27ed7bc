// libFuzzer: the decoder of the built-in picture.
#include "puntal/world/textura.h"

#include <cstdlib>
#include <memory>

// Decodes the input and, when a picture results, checks its dimensions and pixels.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<ImagenRGB> img(decodificarBMP({data, size}));
    if (img) {
        if (img->ancho <= 0 || img->alto <= 0 || !img->pixeles) std::abort();
        // Touches the last of width x height x 3 bytes, so a memory checker can catch a short
        // buffer.
        volatile uint8_t last = img->pixeles[size_t(img->ancho) * size_t(img->alto) * 3 - 1];
        (void)last;
    }
    return 0;
}
