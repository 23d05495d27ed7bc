#pragma once
// What SDL's disk audio driver recorded: every sample the device played, in its format
// (signed 16-bit, mono, 44,100 Hz), in real time. One recording for the whole test process:
// the device is opened once.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace audiorecording {

inline constexpr size_t kBytesPerSecond = 88200;

// Little-endian fields, for WAVE files made in the tests.
inline std::string le32(uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
inline std::string le16(uint16_t v) { return {char(v), char(v >> 8)}; }

// A PCM WAVE file image ("RIFF", "fmt ", "data") holding `data`.
inline std::string wave(uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data) {
    const uint16_t block = static_cast<uint16_t>(channels * bits / 8);
    const std::string fmt = le16(1) + le16(channels) + le32(rate) + le32(rate * block) + le16(block) +
                            le16(bits);
    const std::string body = "WAVEfmt " + le32(16) + fmt + "data" + le32(static_cast<uint32_t>(data.size())) +
                             data;
    return "RIFF" + le32(static_cast<uint32_t>(body.size())) + body;
}

// The file the driver records into; SDL must be told before the device is first opened
// (useDiskDriver does that).
const std::filesystem::path& recording();
void useDiskDriver();

// Points SDL at the disk driver, opens the device with an empty sound (which also stops what
// earlier tests of the process still play) and returns where the recording stands once it
// has moved on: what comes after that is played by the test.
size_t startRecording();
size_t recordedSize();

// Waits (generously: the driver plays in real time on a busy machine) until the recording
// holds at least `bytes` bytes, and returns it.
std::string recordingOf(size_t bytes);

// Waits until `samples` appear in the recording after `from`; their offset, or npos.
size_t waitFor(std::string_view samples, size_t from);

// The samples of a WAVE image in the device format (its "data" chunk).
std::string_view dataOf(std::span<const uint8_t> image);

// The samples of a built-in sound.
std::string_view builtIn(const char* name);

}  // namespace audiorecording
