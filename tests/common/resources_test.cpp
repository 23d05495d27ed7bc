// The resources embedded from puntal/assets: lookup, and the inventory of spoken numbers.
#include "common/resources.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

#include <cstring>
#include <string>

namespace {

using common::findResource;

// Copies the view into a string so that == compares length and content in one step.
std::string bytes(std::span<const uint8_t> s) { return {reinterpret_cast<const char*>(s.data()), s.size()}; }

// Put together byte by byte, so p needs no alignment. The top byte is widened to unsigned before
// its shift, since a value of 128 or more shifted by 24 would not fit an int.
uint32_t le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The file the build embedded (PUNTAL_ASSETS_DIR is the source folder of the assets).
std::string sourceFile(const std::string& relative) {
    std::string bytes = testsupport::readFile(std::string(PUNTAL_ASSETS_DIR "/") + relative);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. The caller goes on
    // with the empty string and its own comparison then fails too.
    EXPECT_FALSE(bytes.empty()) << relative;
    return bytes;
}

TEST(Resources, NamesAndTypesIgnoreAsciiCase) {
    std::span<const uint8_t> sound = findResource("WAVE", "7INGLES.WAV");
    ASSERT_FALSE(sound.empty());
    // The first element spells out std::pair because the bare braces after it give the compiler no
    // type to deduce.
    for (auto [type, name] :
         {std::pair{"WAVE", "7ingles.WAV"}, {"wave", "7INGLES.wav"}, {"Wave", "7Ingles.WAV"}}) {
        std::span<const uint8_t> found = findResource(type, name);
        // Equal pointers, not just equal bytes: each spelling must lead to the same embedded copy.
        EXPECT_EQ(found.data(), sound.data()) << type << " " << name;
        EXPECT_EQ(found.size(), sound.size()) << type << " " << name;
    }
    EXPECT_NE(findResource("WAVE", "7.WAV").data(), sound.data());
}

TEST(Resources, OnlyExactNamesOfTheRightTypeAreFound) {
    // Most rows sit one step away from a real entry: a number past either end, a trailing space, a
    // leading zero, a lost extension, or a real name under the other type.
    for (auto [type, name] : {std::pair{"WAVE", "101.WAV"},
                              {"WAVE", "-1.WAV"},
                              {"WAVE", ""},
                              {"WAVE", "7.WAV "},
                              {"WAVE", "07.WAV"},
                              {"WAVE", "7"},
                              {"WAVE", "WAVE/7.WAV"},
                              {"TEXTURA", "7.WAV"},
                              {"WAVE", "COPYRIGHT"},
                              {"", "7.WAV"}}) {
        EXPECT_TRUE(findResource(type, name).empty()) << "'" << type << "' '" << name << "'";
    }
}

TEST(Resources, ClosingPictureIsTheOneBitBmpOfTheAssets) {
    std::span<const uint8_t> picture = findResource("textura", "copyright");
    // 62 bytes of headers and palette plus 640 rows of 640 / 8 = 80 bytes make 51262. It is an
    // ASSERT because the fixed offsets below are read without further checks.
    ASSERT_EQ(picture.size(), 51262u);
    const uint8_t* p = picture.data();
    EXPECT_EQ(std::memcmp(p, "BM", 2), 0);
    EXPECT_EQ(le32(p + 10), 62u);  // bits offset
    EXPECT_EQ(le32(p + 14), 40u);  // info header size
    EXPECT_EQ(le32(p + 18), 640u);
    EXPECT_EQ(le32(p + 22), 640u);  // positive: bottom row first
    EXPECT_EQ(le16(p + 28), 1u);    // bits per pixel
    EXPECT_EQ(le32(p + 30), 0u);    // uncompressed
    const uint8_t palette[8] = {0, 0, 0, 0, 255, 255, 255, 0};
    EXPECT_EQ(std::memcmp(p + 54, palette, 8), 0);  // entry 0 black, entry 1 white
    EXPECT_TRUE(bytes(picture) == sourceFile("TEXTURA/COPYRIGHT")) << "not the file's bytes";
}

// Every spoken number: "RIFF"/"WAVE" with "fmt ", "PAD ", "data" in this order, PCM mono
// 44,100 Hz 16-bit, 0.28 to 1.49 s, and byte for byte the file of the assets.
TEST(Resources, AllSpokenNumbersArePresentInTheirFormat) {
    for (const char* language : {"", "INGLES"}) {
        for (int n = 0; n <= 100; ++n) {
            std::string name = std::to_string(n) + language + ".WAV";
            SCOPED_TRACE(name);
            std::span<const uint8_t> sound = findResource("WAVE", name.c_str());
            // 12 bytes of RIFF header, 8 + 16 for "fmt " and 8 for the "data" header make 44, the
            // least a PCM file can have.
            ASSERT_GE(sound.size(), 44u);
            const uint8_t* p = sound.data();
            size_t size = sound.size();
            EXPECT_EQ(std::memcmp(p, "RIFF", 4), 0);
            EXPECT_EQ(le32(p + 4), size - 8);
            EXPECT_EQ(std::memcmp(p + 8, "WAVE", 4), 0);

            std::string order;
            size_t at = 12, dataSize = 0;
            while (at + 8 <= size) {
                std::string id(reinterpret_cast<const char*>(p + at), 4);
                uint32_t length = le32(p + at + 4);
                // Must stand before the chunk's body is read. A failure ends the whole test, so
                // later numbers go unchecked.
                ASSERT_LE(at + 8 + length, size) << id;
                order += "[" + id + "]";
                if (id == "fmt ") {
                    const uint8_t* f = p + at + 8;
                    ASSERT_GE(length, 16u);
                    EXPECT_EQ(le16(f), 1u);      // PCM
                    EXPECT_EQ(le16(f + 2), 1u);  // mono
                    EXPECT_EQ(le32(f + 4), 44100u);
                    EXPECT_EQ(le32(f + 8), 88200u);  // bytes a second
                    EXPECT_EQ(le16(f + 12), 2u);     // block alignment
                    EXPECT_EQ(le16(f + 14), 16u);
                }
                if (id == "data") dataSize = length;
                // Chunks start at even offsets, so an odd length is followed by one filler byte:
                // length 5 moves on by 14.
                at += 8 + length + (length & 1);
            }
            // Catches stray bytes too short to form a chunk header, and a missing filler byte at
            // the end.
            EXPECT_EQ(at, size);
            EXPECT_EQ(order, "[fmt ][PAD ][data]");
            // 44,100 samples of 2 bytes make 88,200 bytes a second. Without a "data" chunk this
            // gives 0 and fails the lower limit.
            double seconds = dataSize / 88200.0;
            EXPECT_GE(seconds, 0.28);
            EXPECT_LE(seconds, 1.49);
            EXPECT_TRUE(bytes(sound) == sourceFile("WAVE/" + name)) << "not the file's bytes";
        }
    }
}

}  // namespace
