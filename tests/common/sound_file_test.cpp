// Which file of the working directory a sound name stands for.
#include "common/sound_file.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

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

}  // namespace
