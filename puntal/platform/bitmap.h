#pragma once
// BMP pictures read by the platform's image code, for the world's textures.
#include <cstdint>
#include <span>

namespace bitmap {

enum class Decoded { Ok, Unreadable, OutOfMemory };

// A picture as 24-bit RGB: `height` rows of `width` x 3 bytes without gaps, the bottom row
// first, in one block from std::malloc that the caller frees (null when the picture is empty).
struct Rgb {
    int32_t width = 0;
    int32_t height = 0;
    uint8_t* pixels = nullptr;
};

// Decodes a whole BMP file image, its 14-byte file header included: any depth, uncompressed,
// run-length or bit-fields. The whole picture is allocated before a row is read, so a header
// that promises more rows than the file holds, or a huge size, is best refused before calling.
// OutOfMemory when an allocation failed, Unreadable for any other failure (a file image over
// 2^31 - 1 bytes included); `picture` is set only on Ok.
Decoded decodeRgb(std::span<const uint8_t> file, Rgb& picture);

}  // namespace bitmap
