// The bounds a sound must lie within to be played: the rate, and the length in seconds counted
// in samples of every channel.
#include "puntal/platform/audio.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundBounds, RateAndLengthCountEveryChannel) {
    constexpr size_t kSecond16Mono = 44100 * 2;
    struct Case {
        size_t bytes;
        int rate, bits, channels;
        const char* why;  // empty: within the bounds
    } cases[] = {
        {5 * kSecond16Mono, 44100, 16, 1, ""},                         // 5 s exactly
        {5 * kSecond16Mono + 2, 44100, 16, 1, "longer than 5 s"},      // one sample more
        {2 * 5 * kSecond16Mono, 44100, 16, 2, ""},                     // 5 s of stereo
        {2 * 5 * kSecond16Mono + 4, 44100, 16, 2, "longer than 5 s"},  // one stereo sample more
        {2 * 4 * 48000, 48000, 8, 2, ""},                              // 8-bit stereo, 4 s
        {2 * 6 * 48000, 48000, 8, 2, "longer than 5 s"},               // 8-bit stereo, 6 s
        {4 * 5 * 8000, 8000, 32, 1, ""},                               // 32-bit at the lowest rate
        {100, 7999, 16, 1, "7999 samples a second, outside 8000 to 192000"},
        {100, 192001, 16, 2, "192001 samples a second, outside 8000 to 192000"},
        {100, 192000, 16, 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(audio::outsideBounds(c.bytes, c.rate, c.bits, c.channels), c.why)
            << c.bytes << " bytes, " << c.rate << " Hz, " << c.bits << " bits, " << c.channels << " channels";
}

}  // namespace
