/*
 * Walks the chunks of a WAVE image to find its samples, and writes the matching fixed header for
 * new ones. Samples are returned as a view into the caller's bytes, so those must outlive it.
 */
#include "common/wave.h"

#include "common/little_endian.h"

#include <cstring>

namespace common {

std::optional<std::span<const uint8_t>> waveSamples(std::span<const uint8_t> w) {
    if (w.size() < 12 || std::memcmp(w.data(), "RIFF", 4) != 0 || std::memcmp(w.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    bool format = false;
    for (size_t at = 12; at + 8 <= w.size();) {
        const uint32_t length = readLe32(w.data() + at + 4);
        const size_t body = at + 8;
        // The loop condition keeps body within the size, so this subtraction cannot wrap.
        if (length > w.size() - body) return std::nullopt;
        if (std::memcmp(w.data() + at, "fmt ", 4) == 0 && length >= 16) {
            const uint8_t* f = w.data() + body;
            format = readLe16(f) == 1 && readLe16(f + 2) == 1 && readLe32(f + 4) == kWaveRate &&
                     readLe16(f + 14) == 16;
        } else if (std::memcmp(w.data() + at, "data", 4) == 0) {
            if (!format) return std::nullopt;
            return w.subspan(body, length & ~size_t{1});
        }
        // Chunks are padded to an even length: one of 5 bytes at 12 puts the next at 26.
        at = body + length + (length & 1);
    }
    return std::nullopt;
}

std::string waveHeader(uint32_t dataBytes) {
    uint8_t h[kWaveHeaderBytes];
    std::memcpy(h, "RIFF\0\0\0\0WAVEfmt ", 16);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    writeLe32(h + 4, 36 + dataBytes);
    writeLe32(h + 16, 16);
    writeLe16(h + 20, 1);  // PCM
    writeLe16(h + 22, 1);  // mono
    writeLe32(h + 24, kWaveRate);
    writeLe32(h + 28, kWaveRate * 2);
    writeLe16(h + 32, 2);
    writeLe16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    writeLe32(h + 40, dataBytes);
    return std::string(reinterpret_cast<const char*>(h), sizeof h);
}

}  // namespace common
