// Which file of the working directory a sound name stands for.
#include "common/sound_file.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::writeFile;

TEST(FindSoundFile, IsTheOneOfThatNameWhateverItsCase) {
    struct Case {
        std::vector<const char*> files;
        const char* name;
        const char* found;  // "" for none
    };
    const Case cases[] = {
        {{"101ingles.WAV"}, "101ingles.WAV", "101ingles.WAV"},
        {{"101INGLES.WAV"}, "101ingles.WAV", "101INGLES.WAV"},
        {{"101ingles.wav", "101INGLES.WAV", "101ingles.WAV"},
         "101ingles.WAV",
         "101ingles.WAV"},                                                       // exact first
        {{"101ingles.wav", "101INGLES.WAV"}, "101ingles.WAV", "101INGLES.WAV"},  // then byte order
        {{"101ingles.WAV"}, "101ingles.WA", ""},
        {{"101ingles.WAV"}, "101ingles.WAVE", ""},
        {{"7\xC3\xB1.WAV"}, "7\xC3\x91.WAV", ""},  // only ASCII letters match either case
        {{"x.WAV"}, "", ""},
    };
    for (const Case& c : cases) {
        TempDir dir;
        ScopedCwd cwd(dir.path());
        for (const char* f : c.files) writeFile(dir / f, "x");
        EXPECT_EQ(common::findSoundFile(c.name), c.found) << c.name;
    }
}

// Found in the directory's own listing: a folder of that name is found too (the player refuses
// it), a name that reaches elsewhere never.
TEST(FindSoundFile, NeverOutsideTheDirectory) {
    TempDir dir;
    std::filesystem::create_directories(dir / "work" / "sub");
    writeFile(dir / "x.WAV", "x");
    writeFile(dir / "work" / "sub" / "x.WAV", "x");
    std::filesystem::create_directory(dir / "work" / "Folder.WAV");
    ScopedCwd cwd(dir / "work");
    const std::string absolute = (dir / "x.WAV").string();
    for (const char* name : {"../x.WAV", "sub/x.WAV", "./sub", absolute.c_str(), ".", "..", "sub/", "x.WAV"})
        EXPECT_EQ(common::findSoundFile(name), "") << name;
    EXPECT_EQ(common::findSoundFile("folder.wav"), "Folder.WAV");
    EXPECT_EQ(common::findSoundFile("SUB"), "sub");
}

// A recorded voice's base, as Puntal reads it from the voice's "<voice>.VOZ": English only for
// a first line that is "ingles"; Spanish for anything else, and for what is no small regular
// file (read without waiting on a FIFO).
TEST(VoiceBase, EnglishOnlyForAFirstLineSayingSo) {
    using common::BuiltInVoice;
    struct Case {
        const char* file;
        const char* text;  // null: a FIFO; "/": a folder
        BuiltInVoice base;
    };
    const std::string large(1000, ' ');
    const Case cases[] = {
        {"mama.VOZ", "ingles\n", BuiltInVoice::english},
        {"MAMA.voz", " INGLES \r\n", BuiltInVoice::english},
        {"mama.VOZ", "ingles", BuiltInVoice::english},
        {"mama.VOZ", "espanol\n", BuiltInVoice::spanish},
        {"mama.VOZ", "\ningles\n", BuiltInVoice::spanish},
        {"mama.VOZ", "inglesa\n", BuiltInVoice::spanish},
        {"papa.VOZ", "ingles\n", BuiltInVoice::spanish},  // another voice's
        {"mama.VOZ", nullptr, BuiltInVoice::spanish},
        {"mama.VOZ", "/", BuiltInVoice::spanish},
    };
    for (const Case& c : cases) {
        TempDir dir;
        ScopedCwd cwd(dir.path());
        if (!c.text) ASSERT_EQ(mkfifo((dir / c.file).c_str(), 0600), 0);
        else if (std::string(c.text) == "/") std::filesystem::create_directory(dir / c.file);
        else writeFile(dir / c.file, c.text);
        EXPECT_EQ(common::readVoiceBase("mama"), c.base) << c.file << " " << (c.text ? c.text : "FIFO");
    }
    TempDir dir;
    ScopedCwd cwd(dir.path());
    writeFile(dir / "mama.VOZ", "ingles\n" + large);  // no small file
    EXPECT_EQ(common::readVoiceBase("mama"), BuiltInVoice::spanish);
    EXPECT_EQ(common::readVoiceBase("../mama"), BuiltInVoice::spanish);
    EXPECT_EQ(common::voiceBaseText(BuiltInVoice::english), "ingles\n");
}

}  // namespace
