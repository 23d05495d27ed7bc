#pragma once
// Sound output: one SDL audio device (44,100 Hz, mono, signed 16-bit) opened on first use and
// kept for the life of the program. The device opens on a thread of its own, so that no frame
// waits for it: the first sound plays from its start as soon as the device is open. At most one sound plays; starting one, or stopping, cuts
// the sound still playing. Every call returns at once. Without a usable device (no sound
// card) the program goes on in silence and the device is not tried again.
#include <cstdint>
#include <span>

namespace audio {

// Plays a WAVE file image held in memory. An image already in the device's format is played
// from its own bytes, which must then stay readable until it ends (built-in resources do);
// any other WAVE that SDL reads is converted into a buffer of our own. An image that is not a
// readable WAVE silences the output.
void playWave(std::span<const uint8_t> image);

// Plays the WAVE file at `path`, converted to the device format; a missing or unreadable file
// silences the output.
void playWaveFile(const char* path);

// Silences the output.
void stop();

// True while a sound has samples left to hand to the device.
bool playing();

}  // namespace audio
