/*
 * Decodes a BMP through SDL, converts it to 24-bit RGB and copies the rows out in reverse, without
 * SDL's row padding.
 */
#include "puntal/platform/bitmap.h"

#include <SDL2/SDL.h>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace bitmap {

namespace {

Decoded failure() {
    // SDL reports its own allocation failures as "Out of memory".
    return std::strcmp(SDL_GetError(), "Out of memory") == 0 ? Decoded::OutOfMemory : Decoded::Unreadable;
}

}  // namespace

Decoded decodeRgb(std::span<const uint8_t> file, Rgb& picture) {
    if (file.size() > INT_MAX) return Decoded::Unreadable;
    // failure() judges by SDL's error text, so one left by an earlier call must go first.
    SDL_ClearError();
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), int(file.size()));
    SDL_Surface* read = stream ? SDL_LoadBMP_RW(stream, 1) : nullptr;
    if (!read) return failure();
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(read);
    if (!rgb) return failure();

    const size_t row = size_t(rgb->w) * 3;
    auto* pixels = static_cast<uint8_t*>(std::malloc(row * size_t(rgb->h)));
    // malloc may return null for zero bytes, so null is a failure only when bytes were asked for.
    if (!pixels && row * size_t(rgb->h) != 0) {
        SDL_FreeSurface(rgb);
        return Decoded::OutOfMemory;
    }
    // SDL's surfaces hold the top row first.
    SDL_LockSurface(rgb);
    for (int y = 0; y < rgb->h; ++y) {
        // Steps by pitch, which may exceed row; with h = 3, y = 0 copies source row 2.
        const auto* from = static_cast<const uint8_t*>(rgb->pixels) +
                           size_t(rgb->h - 1 - y) * size_t(rgb->pitch);
        std::memcpy(pixels + size_t(y) * row, from, row);
    }
    SDL_UnlockSurface(rgb);
    picture = {rgb->w, rgb->h, pixels};
    SDL_FreeSurface(rgb);
    return Decoded::Ok;
}

}  // namespace bitmap
