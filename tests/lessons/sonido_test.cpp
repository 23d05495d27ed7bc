// Playing the spoken numbers through the real SDL audio path: the disk driver records every
// sample the device plays, in its format (signed 16-bit, mono, 44,100 Hz), in real time.
#include "puntal/lessons/sonido.h"

#include "common/resources.h"
#include "puntal/platform/audio.h"

#include <gtest/gtest.h>

#include "tests/support/audio_recording.h"
#include "tests/support/temp_dir.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace audiorecording;
using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::writeFile;

std::vector<int16_t> samplesOf(std::string_view bytes) {
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

bool silent(std::string_view bytes) { return bytes.find_first_not_of('\0') == std::string_view::npos; }

void play(const char* name) { lecciones::reproducirSonido(Texto(name)); }

class Sonido : public ::testing::Test {
protected:
    void SetUp() override {
        mark = startRecording();
        ASSERT_GT(mark, 0u) << "the disk audio driver records nothing";
    }

    // Plays `name` and checks that nothing but silence follows for a while.
    void expectNothingPlayedFor(const char* name) {
        size_t from = recordedSize();
        play(name);
        std::string after = recordingOf(from + kBytesPerSecond / 2).substr(from);
        EXPECT_TRUE(silent(after)) << "'" << name << "' played something";
    }

    size_t mark = 0;
};

TEST_F(Sonido, BuiltInSoundIsPlayedSampleForSample) {
    play("57.WAV");
    std::string_view expected = builtIn("57.WAV");
    size_t at = waitFor(expected, mark);
    ASSERT_NE(at, std::string::npos);
    std::string all = recordingOf(at + expected.size() + 8192);
    EXPECT_TRUE(silent(std::string_view(all).substr(at + expected.size()))) << "the sound went on";
}

TEST_F(Sonido, NamesDifferingOnlyInCaseFindTheSameSound) {
    std::string_view expected = builtIn("7INGLES.WAV");
    for (const char* name : {"7ingles.WAV", "7Ingles.wav"}) {
        size_t from = recordedSize();
        play(name);
        EXPECT_NE(waitFor(expected, from), std::string::npos) << name;
    }
}

// Started at once after another, a sound, or a name that plays nothing, cuts the first.
TEST_F(Sonido, ASoundStartedAtOnceCutsTheOneBefore) {
    std::string_view first = builtIn("100INGLES.WAV");
    for (const char* second : {"1.WAV", "no-such-sound.WAV"}) {
        SCOPED_TRACE(second);
        size_t from = recordedSize();
        play("100INGLES.WAV");
        play(second);
        std::string all = recordingOf(from + first.size() + kBytesPerSecond);
        if (std::strcmp(second, "1.WAV") == 0) {
            EXPECT_NE(all.find(builtIn("1.WAV"), from), std::string::npos);
        }
        EXPECT_EQ(all.find(first, from), std::string::npos) << "the first sound played whole";
    }
}

// Cut while playing: the recording holds the first sound's beginning, then the second whole.
TEST_F(Sonido, ASoundCutsTheOneStillPlaying) {
    std::string_view first = builtIn("59.WAV");  // the longest sound
    std::string_view second = builtIn("3.WAV");
    play("59.WAV");
    size_t start = waitFor(first.substr(0, 2048), mark);
    ASSERT_NE(start, std::string::npos);
    play("3.WAV");
    size_t next = waitFor(second, start);
    ASSERT_NE(next, std::string::npos);
    std::string all = recordingOf(next + second.size());
    ASSERT_LT(next - start, first.size()) << "the first sound was not cut";
    EXPECT_EQ(std::string_view(all).substr(start, next - start), first.substr(0, next - start));
}

// A name without a built-in sound is played from a file of the working directory, in any
// WAVE format: here 8-bit stereo at 22,050 Hz, a 441 Hz tone of half a second.
TEST_F(Sonido, FileOfAnotherFormatIsConvertedAndPlayed) {
    TempDir dir;
    ScopedCwd cwd(dir.path());
    const uint32_t rate = 22050, frames = rate / 2;
    std::string data;
    for (uint32_t i = 0; i < frames; ++i) {
        char v = static_cast<char>(128 + std::lround(100 * std::sin(2 * std::numbers::pi * 441 * i / rate)));
        data += v;
        data += v;
    }
    writeFile(dir / "101.WAV", wave(2, rate, 8, data));

    size_t from = recordedSize();
    play("101.WAV");
    std::string all = recordingOf(from + 3 * kBytesPerSecond);
    std::vector<int16_t> played = samplesOf(std::string_view(all).substr(from));

    size_t first = played.size(), last = 0, crossings = 0;
    int peak = 0;
    for (size_t i = 0; i < played.size(); ++i) {
        if (std::abs(played[i]) > 1000) {
            first = std::min(first, i);
            last = i;
        }
        peak = std::max(peak, std::abs(int(played[i])));
    }
    ASSERT_LT(first, last) << "nothing was played";
    for (size_t i = first + 1; i <= last; ++i) crossings += (played[i - 1] < 0) != (played[i] < 0);
    EXPECT_NEAR(double(last - first), 22050.0, 22050 * 0.03);  // half a second at 44,100 Hz
    EXPECT_NEAR(double(crossings), 441.0, 441 * 0.03);         // still a 441 Hz tone
    EXPECT_NEAR(peak, 100 * 256, 100 * 256 * 0.1);             // 8-bit level in 16 bits
}

// The file fallback opens only files of the working directory.
TEST_F(Sonido, NamesReachingOutsideTheWorkingDirectoryPlayNothing) {
    TempDir dir;
    fs::path work = dir / "work";
    fs::create_directories(work / "sub");
    std::span<const uint8_t> image = common::findResource("WAVE", "57INGLES.WAV");
    std::string wave(reinterpret_cast<const char*>(image.data()), image.size());
    for (const fs::path& file : {dir / "x.WAV", work / "sub" / "x.WAV", work / "x.WAV"})
        writeFile(file, wave);
    ScopedCwd cwd(work);

    std::string absolute = (dir / "x.WAV").string();
    for (const char* name : {"../x.WAV", "sub/x.WAV", absolute.c_str(), "..", ".", ""}) {
        expectNothingPlayedFor(name);
    }
    // The same file under a plain name is played: the fixture itself is sound.
    size_t from = recordedSize();
    play("x.WAV");
    EXPECT_NE(waitFor(builtIn("57INGLES.WAV"), from), std::string::npos);
}

// A file is found whatever the case of its ASCII letters ("101INGLES.WAV" for "101ingles.WAV"):
// the file of exactly the name first, else the first such name in byte order.
TEST_F(Sonido, FilesAreFoundIgnoringTheCaseOfTheirName) {
    const std::string a(builtIn("57INGLES.WAV")), b(builtIn("3.WAV")), c(builtIn("1.WAV"));
    struct Case {
        std::vector<std::pair<const char*, const std::string*>> files;
        const std::string* heard;
    };
    const Case cases[] = {
        {{{"101INGLES.WAV", &a}}, &a},
        {{{"101ingles.wav", &a}}, &a},
        {{{"101Ingles.Wav", &a}}, &a},
        {{{"101INGLES.WAV", &b}, {"101ingles.WAV", &a}, {"101ingles.wav", &c}}, &a},
        {{{"101INGLES.wav", &c}, {"101INGLES.WAV", &b}}, &b},
    };
    for (const Case& k : cases) {
        TempDir dir;
        ScopedCwd cwd(dir.path());
        std::string listed;
        for (const auto& [name, samples] : k.files) {
            writeFile(dir / name, wave(1, 44100, 16, *samples));
            listed += std::string(name) + " ";
        }
        SCOPED_TRACE(listed);
        size_t from = recordedSize();
        play("101ingles.WAV");
        EXPECT_NE(waitFor(*k.heard, from), std::string::npos);
    }
}

// Only regular files are opened: a FIFO named like a sound is silence at once, it never waits
// for a writer. (Should the start wait, a writer opens the FIFO after a second to free it.)
TEST_F(Sonido, AFifoNamedLikeASoundIsSilenceWithoutWaiting) {
    TempDir dir;
    ScopedCwd cwd(dir.path());
    for (const char* fifo : {"7z.WAV", "7Z.wav"}) {
        SCOPED_TRACE(fifo);
        const fs::path path = dir / fifo;
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        std::atomic<bool> started{false};
        std::atomic<bool> freed{false};
        std::thread writer([&] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
            while (!started && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            while (!started) {
                int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    freed = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        expectNothingPlayedFor("7z.WAV");
        started = true;
        writer.join();
        EXPECT_FALSE(freed) << "the sound start waited for a writer";
        fs::remove(path);
    }
}

// What is played is bounded: a file of at most 4 MiB, 8,000 to 192,000 samples a second, at
// most 5 s long. Anything else is silence and one line on standard error naming the file.
TEST_F(Sonido, SoundsBeyondTheBoundsAreRefusedWithOneLine) {
    TempDir dir;
    ScopedCwd cwd(dir.path());
    auto tone = [](size_t bytes) {
        std::string d(bytes, '\0');
        for (size_t i = 0; i < bytes; ++i) d[i] = static_cast<char>(i % 40 < 20 ? 200 : 56);
        return d;
    };
    struct Case {
        const char* name;
        std::string image;
        bool played;
    };
    const Case cases[] = {
        {"1hz.WAV", wave(1, 1, 8, tone(1000)), false},
        {"7999hz.WAV", wave(1, 7999, 8, tone(7999)), false},
        {"192001hz.WAV", wave(1, 192001, 16, tone(192000)), false},
        {"long.WAV", wave(1, 8000, 8, tone(8000 * 5 + 8)), false},
        {"big.WAV", wave(8, 192000, 32, tone(4 * 1024 * 1024)), false},  // 0.7 s
        {"8000hz5s.WAV", wave(1, 8000, 8, tone(8000 * 5)), true},
        {"192000hz.WAV", wave(2, 192000, 16, tone(192000)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(dir / c.name, c.image);
        testing::internal::CaptureStderr();
        size_t from = recordedSize();
        play(c.name);
        const std::string said = testing::internal::GetCapturedStderr();
        std::string after = recordingOf(from + kBytesPerSecond / 2).substr(from);
        if (c.played) {
            EXPECT_FALSE(silent(after)) << "nothing was played";
            EXPECT_EQ(said, "");
        } else {
            EXPECT_TRUE(silent(after)) << "something was played";
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            EXPECT_NE(said.find(c.name), std::string::npos) << said;
        }
    }
}

TEST_F(Sonido, UnreadableFilesPlayNothing) {
    TempDir dir;
    ScopedCwd cwd(dir.path());
    std::span<const uint8_t> image = common::findResource("WAVE", "5.WAV");
    std::string wave(reinterpret_cast<const char*>(image.data()), image.size());
    writeFile(dir / "empty.WAV", "");
    writeFile(dir / "header.WAV", wave.substr(0, 30));
    writeFile(dir / "text.WAV", "cinco, cinco, cinco, cinco, cinco, cinco, cinco, cinco\n");
    writeFile(dir / "nofmt.WAV", "RIFF" + le32(4108) + "WAVEdata" + le32(4096) + std::string(4096, 'U'));
    fs::create_directory(dir / "folder.WAV");
    for (const char* name :
         {"empty.WAV", "header.WAV", "text.WAV", "nofmt.WAV", "folder.WAV", "missing.WAV"}) {
        expectNothingPlayedFor(name);
    }
}

TEST_F(Sonido, NullTextIsTheEmptyNameAndPlaysNothing) {
    Texto nothing(nullptr);
    ASSERT_EQ(nothing.cadena, nullptr);
    size_t from = recordedSize();
    lecciones::reproducirSonido(nothing);
    EXPECT_TRUE(silent(recordingOf(from + kBytesPerSecond / 2).substr(from)));
}

}  // namespace
