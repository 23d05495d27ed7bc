#pragma once
// The sound format of the programs' own sounds (the built-in numbers and words, a recorded
// voice's takes, Puntal's phrases): a WAVE file of PCM at 44,100 Hz, mono, 16-bit.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace common {

inline constexpr int kWaveRate = 44100;
inline constexpr size_t kWaveHeaderBytes = 44;

// The samples of `image`: its "data" chunk, wherever it lies, after a "fmt " chunk of that
// format, cut to whole samples. None for any other WAVE, for what is not one, and for a file
// whose chunks say they are longer than it (a lying header, or a file cut short).
std::optional<std::span<const uint8_t>> waveSamples(std::span<const uint8_t> image);

// The kWaveHeaderBytes that begin a WAVE of that format with `dataBytes` bytes of samples
// ("RIFF", "fmt " of 16 bytes, "data").
std::string waveHeader(uint32_t dataBytes);

}  // namespace common
