/*
 * Lets tests examine played sound by reading the raw file that SDL's disk driver writes. A test
 * starts the recording, keeps the returned offset, plays something and then searches for its
 * samples from that offset on. Progress is seen only by polling the file, so the waits have a
 * 60-second limit.
 */
#include "tests/support/audio_recording.h"

#include "common/resources.h"
#include "puntal/platform/audio.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace audiorecording {

namespace fs = std::filesystem;
using testsupport::TempDir;

const fs::path& recording() {
    static TempDir dir;
    // Built after the directory it lies in, and both last until the process exits.
    static fs::path file = dir / "played.raw";
    return file;
}

size_t recordedSize() {
    // A file that does not exist yet counts as empty instead of throwing.
    std::error_code error;
    auto size = fs::file_size(recording(), error);
    return error ? 0 : static_cast<size_t>(size);
}

std::string recordingOf(size_t bytes) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (recordedSize() < bytes && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Reached on timeout too, so the result can be shorter than asked.
    std::string all = testsupport::readFile(recording());
    // Drops half a sample caught mid-write: 7 bytes become 6.
    all.resize(all.size() & ~size_t{1});
    return all;
}

size_t waitFor(std::string_view samples, size_t from) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        // Asking for 0 bytes returns the present contents without waiting.
        std::string all = recordingOf(0);
        if (all.size() > from) {
            size_t at = all.find(samples, from);
            if (at != std::string::npos) return at;
        }
        if (std::chrono::steady_clock::now() > deadline) return std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::string_view dataOf(std::span<const uint8_t> image) {
    std::string_view all(reinterpret_cast<const char*>(image.data()), image.size());
    // Chunks start after the 12-byte RIFF header. An odd length is padded to even: 5 data bytes
    // advance by 8 + 5 + 1 = 14.
    for (size_t at = 12; at + 8 <= all.size();) {
        const uint8_t* p = image.data() + at + 4;
        uint32_t length = p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
        if (all.substr(at, 4) == "data") return all.substr(at + 8, length);
        at += 8 + length + (length & 1);
    }
    return {};
}

std::string_view builtIn(const char* name) {
    std::string_view samples = dataOf(common::findResource("WAVE", name));
    EXPECT_FALSE(samples.empty()) << name;
    return samples;
}

void useDiskDriver() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording().c_str(), 1);
}

size_t startRecording() {
    useDiskDriver();
    std::string empty = wave(1, 44100, 16, "");
    audio::playWave({reinterpret_cast<const uint8_t*>(empty.data()), empty.size()});
    // Waits for 8192 more bytes, about 93 ms of sound.
    return recordingOf(recordedSize() + 4 * 2048).size();
}

}  // namespace audiorecording
