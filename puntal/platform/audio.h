#pragma once
// Sound output: one SDL audio device (44,100 Hz, mono, signed 16-bit) opened at the program's
// start (open) or on first use, and kept for the life of the program. The device opens on a
// thread of its own, while the program makes its window and world. A program that shows frames
// (it called open) hears a sound asked for while a frame is drawn when that frame is shown, so
// that a number is heard with its card: the window calls frameReady before it presents a frame
// and frameShown after. The first sound waits for a device still opening, up to 500 ms (for a
// program with frames, the frame it goes with waits in frameReady); a sound still finding the
// device opening after that is not played. At most one sound plays; starting one, or stopping,
// cuts the sound still playing. Every other call returns at once. Without a usable device (no
// sound card) the program goes on in silence and the device is not tried again.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace audio {

// A sound to convert must be a WAVE of at most 4 MiB, 8,000 to 192,000 samples a second and
// 5 s: within that, a sound starts within a few milliseconds. One beyond that silences the
// output and says why in one line on standard error, as does a conversion that runs out of
// memory.

// Why a sound of `bytes` bytes of samples, `rate` samples a second of `channels` channels of
// `bitsPerSample` each, lies outside the rate and length bounds above (the text said on
// standard error); empty when it lies within them.
std::string outsideBounds(size_t bytes, int rate, int bitsPerSample, int channels);

// Plays a WAVE file image held in memory. An image already in the device's format is played
// from its own bytes, which must then stay readable until it ends (built-in resources do);
// any other WAVE that SDL reads is converted into a buffer of our own. An image that is not a
// readable WAVE silences the output.
void playWave(std::span<const uint8_t> image);

// Plays the WAVE file at `path`, converted to the device format. Only a regular file is read,
// and it is opened without blocking (a FIFO of that name is never waited for); a missing,
// unreadable or other kind of file silences the output.
void playWaveFile(const char* path);

// Starts opening the device, if it was not tried yet; from now on sounds go with frames.
void open();
// A frame is about to be shown: waits for the device its sound needs, as above.
void frameReady();
// A frame was shown: its sound, if one was asked for, starts.
void frameShown();

// Silences the output.
void stop();

// True while a sound has samples left to hand to the device.
bool playing();

}  // namespace audio
