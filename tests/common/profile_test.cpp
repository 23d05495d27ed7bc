/*
 * Checks the reading, rewriting and tidying of settings files made of sections and key=value
 * lines. Reads go through a snapshot of the file's content, and writes turn a list of entries into
 * new content that replaces the old file as a whole, so many tests compare bytes before and after.
 * Tables cover the format; the other tests arrange permissions, links, special files, failing
 * flushes and killed writers. The fsync wrapper's counter is shared by the whole program, so a
 * test that sets it has to bring it back to zero.
 */
#include "common/profile.h"

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <dlfcn.h>
#include <filesystem>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

// fsync wrapped: while failingFsyncs is above zero, each call fails with EIO instead of
// flushing. Every fsync of the program comes here, the settings code's included.
namespace {
std::atomic<int> failingFsyncs{0};
}  // namespace

// C linkage under the library's own name makes the program's calls bind to this function. A
// failure looks like the system's, -1 with errno set, and uses up one count, so a count of 1
// spoils the next flush and leaves the one after it real.
extern "C" int fsync(int fd) {
    if (failingFsyncs > 0) {
        --failingFsyncs;
        errno = EIO;
        return -1;
    }
    // RTLD_NEXT finds the next definition after this one, the C library's; calling fsync by name
    // here would call this function again without end.
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

namespace {

using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

// Takes a fresh snapshot for each call, so it sees what the file holds now. The default "DEF"
// tells a missing entry from one whose value is empty.
std::string read(const std::filesystem::path& file, const char* section, const char* key,
                 const char* def = "DEF", size_t capacity = 1024) {
    std::string value = common::ProfileSnapshot(file.c_str()).read(section, key, def, capacity);
    // A value has at most capacity - 1 characters; for capacities 0 and 1 the bound is 1, which
    // allows only the empty string.
    EXPECT_LT(value.size(), std::max<size_t>(capacity, 1));
    return value;
}

// Writes a list of one entry. The removal flag is left out, so an empty value is stored and not
// taken as a removal; on failure the callers read the cause from errno.
bool writeOne(const char* section, const char* key, const char* value, const std::filesystem::path& file) {
    return common::writeProfileStrings({{section, key, value}}, file.c_str());
}

// A case's description as its test name: letters and digits kept, the rest '_'.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& info) {
    // GoogleTest wants names of letters, digits and '_' that differ within a suite, so two
    // descriptions that differ only in punctuation would clash. "line without =" becomes
    // line_without__.
    std::string name;
    // The cast matters: isalnum on a negative char is undefined behaviour.
    for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

struct ReadCase {
    const char* what;
    // A std::string, so that a row can hold zero bytes inside its content.
    std::string file;
    const char* section;
    const char* key;
    // "DEF" here means that the entry must not be found.
    std::string expected;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }
};

class Reading : public testing::TestWithParam<ReadCase> {};

TEST_P(Reading, FindsTheValue) {
    TempDir dir;
    writeFile(dir / "Tablero.ini", GetParam().file);
    EXPECT_EQ(read(dir / "Tablero.ini", GetParam().section, GetParam().key), GetParam().expected);
}

const std::string kSample =
    "[General]\nLecciones=3\nTiempoBit=40\nIdioma=ingles\n[Lecciones]\nLeccion1=1,2,3\nLeccion2=1-5\n";

// Case is ignored only from A to Z: '@' and '[' differ from '`' and '{' by 32, just as 'A' does
// from 'a', so folding by that bit alone would match them wrongly. Blanks around a value go first,
// then a matching pair of quotes, which keeps the blanks inside " x ". The first of repeated
// sections wins too, so B in the second [General] is not found. Content with zero bytes is given a
// length, since a literal alone would end at the first one.
INSTANTIATE_TEST_SUITE_P(
    Files, Reading,
    testing::Values(
        ReadCase{"plain", kSample, "Lecciones", "Leccion2", "1-5"},
        ReadCase{"missing key", kSample, "General", "PaseActual", "DEF"},
        ReadCase{"missing section", kSample, "Otra", "Lecciones", "DEF"},
        ReadCase{"key of another section", kSample, "Lecciones", "TiempoBit", "DEF"},
        ReadCase{"names ignore case", kSample, "general", "TIEMPOBIT", "40"},
        ReadCase{"case ignored from A to Z", "[AZ]\nAZ=9\n", "az", "az", "9"},
        ReadCase{"the bytes beside the letters keep their case", "[General]\n@[=1\n", "General", "`{", "DEF"},
        ReadCase{"blanks around", "[ General ]\n  TiempoBit =  25  \n", "General", "TiempoBit", "25"},
        ReadCase{"empty value", "[General]\nIdioma=\n", "General", "Idioma", ""},
        ReadCase{"double quotes", "[General]\nIdioma=\" x \"\n", "General", "Idioma", " x "},
        ReadCase{"single quotes", "[General]\nIdioma='ingles'\n", "General", "Idioma", "ingles"},
        ReadCase{"unmatched quote kept", "[General]\nIdioma=\"ingles\n", "General", "Idioma", "\"ingles"},
        ReadCase{"comment line", "[General]\n;TiempoBit=1\nTiempoBit=2\n", "General", "TiempoBit", "2"},
        ReadCase{"first key wins", "[General]\nTiempoBit=1\nTiempoBit=2\n", "General", "TiempoBit", "1"},
        ReadCase{"first section wins", "[General]\nA=1\n[General]\nA=2\nB=3\n", "General", "B", "DEF"},
        ReadCase{"line without =", "[General]\nTiempoBit\nTiempoBit=9\n", "General", "TiempoBit", "9"},
        ReadCase{"CRLF", "[General]\r\nTiempoBit=12\r\n", "General", "TiempoBit", "12"},
        ReadCase{"CR alone ends a line", "[General]\rA=1\rTiempoBit=12\r[Lecciones]\rTiempoBit=3\r",
                 "General", "TiempoBit", "12"},
        ReadCase{"CR alone in an LF file", "[General]\nA=1\rTiempoBit=15\n", "General", "TiempoBit", "15"},
        ReadCase{"no final newline", "[General]\nTiempoBit=13", "General", "TiempoBit", "13"},
        ReadCase{"byte-order mark", "\xEF\xBB\xBF[General]\nTiempoBit=14\n", "General", "TiempoBit", "14"},
        ReadCase{"value with =", "[General]\nIdioma=a=b\n", "General", "Idioma", "a=b"},
        ReadCase{"UTF-8 value", "[Lecciones]\nLeccion1=\xC3\xB1\n", "Lecciones", "Leccion1", "\xC3\xB1"},
        ReadCase{"entry before any section", "A=1\n[General]\n", "General", "A", "DEF"},
        // Zero bytes: no text file, so no settings file (it reads as empty).
        ReadCase{"NUL bytes", std::string("[General]\nA=1\0\0\nB=2\n", 20), "General", "B", "DEF"},
        ReadCase{"binary garbage", std::string("\x00\xff\xfe[\x01=\x02\n\n\r\r\n[[]]=\n", 19), "General", "A",
                 "DEF"}),
    caseName<ReadCase>);

// The stored value has 21 characters; a capacity of 16 leaves 15 of them and a capacity of 1 none.
// The default is cut by the same rule.
TEST(ReadingLimits, ValueIsCutToCapacityMinusOne) {
    TempDir dir;
    writeFile(dir / "Tablero.ini", "[General]\nPasesPorLeccion=123456789012345678901\n");
    EXPECT_EQ(read(dir / "Tablero.ini", "General", "PasesPorLeccion", "1", 16), "123456789012345");
    EXPECT_EQ(read(dir / "Tablero.ini", "General", "Nada", "1234567890123456789", 16), "123456789012345");
    EXPECT_EQ(read(dir / "Tablero.ini", "General", "PasesPorLeccion", "1", 1), "");
}

// No file is made, so each read falls back to the default. In the last one "abc    d" has no blank
// at its end to trim, and the cut to five characters then exposes two blanks, which stay.
TEST(ReadingLimits, DefaultLosesItsTrailingBlanksOnly) {
    TempDir dir;
    EXPECT_EQ(read(dir / "Tablero.ini", "General", "A", "default \t "), "default");
    EXPECT_EQ(read(dir / "Tablero.ini", "General", "A", "  de fault  "), "  de fault");
    EXPECT_EQ(read(dir / "Tablero.ini", "General", "A", "   "), "");
    EXPECT_EQ(read(dir / "Tablero.ini", "General", "A", "abc    d", 6), "abc  ");  // cut after the trim
}

// The line holds 10485760 sevens. Its value is cut to 1023, yet B must still be found behind it.
TEST(ReadingLimits, HugeLineIsReadWithoutTrouble) {
    TempDir dir;
    writeFile(dir / "Tablero.ini", "[General]\nA=" + std::string(10 << 20, '7') + "\nB=ok\n");
    EXPECT_EQ(read(dir / "Tablero.ini", "General", "A"), std::string(1023, '7'));
    EXPECT_EQ(read(dir / "Tablero.ini", "General", "B"), "ok");
}

TEST(ReadingLimits, MissingUnreadableOrStrangeFilesGiveTheDefault) {
    TempDir dir;
    EXPECT_EQ(read(dir / "Tablero.ini", "General", "A"), "DEF");
    std::filesystem::create_directory(dir / "dir.ini");
    EXPECT_EQ(read(dir / "dir.ini", "General", "A"), "DEF");
    // Nobody writes to this FIFO, so a plain blocking open for reading would wait for a writer
    // without end.
    ASSERT_EQ(mkfifo((dir / "fifo.ini").c_str(), 0600), 0);
    EXPECT_EQ(read(dir / "fifo.ini", "General", "A"), "DEF");  // and does not hang
}

// Writing: the resulting file, byte for byte.
struct WriteCase {
    const char* what;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
    friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.what; }
};

class Writing : public testing::TestWithParam<WriteCase> {};

// Runs each row on the bytes alone and then through a real file, which must give the same content.
// The read-back equals the written value because the rows use no outer blanks or quotes, which
// reading would strip.
TEST_P(Writing, ChangesOnlyTheEntry) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(common::applyEntries(c.before == "<none>" ? "" : c.before, {{c.section, c.key, c.value}}),
              c.after);
    // The same through the file, and read back.
    TempDir dir;
    if (c.before != "<none>") writeFile(dir / "Tablero.ini", c.before);
    ASSERT_TRUE(writeOne(c.section, c.key, c.value, dir / "Tablero.ini"));
    EXPECT_EQ(readFile(dir / "Tablero.ini"), c.after);
    EXPECT_EQ(read(dir / "Tablero.ini", c.section, c.key), c.value);
}

// Replacing swaps what follows the '=', blanks included: "  paseactual = 1" becomes "  paseactual
// =7". A new key goes after its section's last filled line, ahead of the blank line before the
// next section; a new section goes to the end. Added lines use the line end the file already has.
// A missing final line end is supplied when something is added behind it, but a mere replacement
// leaves it missing.
INSTANTIATE_TEST_SUITE_P(
    Files, Writing,
    testing::Values(
        WriteCase{"new file", "<none>", "General", "PaseActual", "1", "[General]\nPaseActual=1\n"},
        WriteCase{"replace", "; plan\n[General]\nA=1\n\nPaseActual=1\n[Lecciones]\nLeccion1=5\n", "General",
                  "PaseActual", "2", "; plan\n[General]\nA=1\n\nPaseActual=2\n[Lecciones]\nLeccion1=5\n"},
        WriteCase{"replace keeps the key as written", "[general]\n  paseactual = 1\n", "General",
                  "PaseActual", "7", "[general]\n  paseactual =7\n"},
        WriteCase{"add at end of section", "[General]\nA=1\n\n[Lecciones]\nLeccion1=5\n", "General", "B", "2",
                  "[General]\nA=1\nB=2\n\n[Lecciones]\nLeccion1=5\n"},
        WriteCase{"add section", "[General]\nA=1\n", "Lecciones", "Leccion1", "1-5",
                  "[General]\nA=1\n[Lecciones]\nLeccion1=1-5\n"},
        WriteCase{"no final newline", "[General]\nA=1", "General", "B", "2", "[General]\nA=1\nB=2\n"},
        WriteCase{"keeps CRLF", "[General]\r\nA=1\r\n", "General", "B", "", "[General]\r\nA=1\r\nB=\r\n"},
        WriteCase{"keeps CR alone", "[General]\rA=1\r[Lecciones]\rL=2", "General", "A", "3",
                  "[General]\rA=3\r[Lecciones]\rL=2"},
        WriteCase{"adds with CR alone", "[General]\rA=1", "Lecciones", "L", "2",
                  "[General]\rA=1\r[Lecciones]\rL=2\r"},
        WriteCase{"keeps the byte-order mark", "\xEF\xBB\xBF[General]\nA=1\n", "General", "A", "3",
                  "\xEF\xBB\xBF[General]\nA=3\n"},
        WriteCase{"only the first of repeated keys", "[General]\nA=1\nA=2\n", "General", "A", "9",
                  "[General]\nA=9\nA=2\n"},
        WriteCase{"unknown lines stay", "[General]\nnonsense\nA=1\n", "General", "A", "x",
                  "[General]\nnonsense\nA=x\n"}),
    caseName<WriteCase>);

TEST(WritingSafety, RefusesWritesThatWouldInjectOtherEntries) {
    TempDir dir;
    const std::string before = "[General]\nA=1\n";
    writeFile(dir / "Tablero.ini", before);
    const std::string path = (dir / "Tablero.ini").string();
    // Written as they stand, these would change the file's structure. The first would add a line
    // LeccionActual=9, "A=B" would read back as key A, " ;A" would become a comment once its blank
    // is trimmed, and "[Lecciones" would start like a section header.
    for (auto [s, k, v] :
         {std::tuple{"General", "A", "1\nLeccionActual=9"}, std::tuple{"General", "A\r\nB", "1"},
          std::tuple{"Gen\neral", "A", "1"}, std::tuple{"General]\n[X", "A", "1"},
          std::tuple{"General", "A=B", "1"}, std::tuple{"General", "", "1"},
          std::tuple{"General", " ;A", "1"}, std::tuple{"General", "[Lecciones", "1"}}) {
        EXPECT_FALSE(writeOne(s, k, v, path)) << s << "/" << k << "/" << v;
    }
    EXPECT_EQ(readFile(dir / "Tablero.ini"), before);
}

TEST(WritingSafety, ReadOnlyFileOrDirectoryFailsAndKeepsTheFile) {
    TempDir dir;
    const std::string before = "[General]\nA=1\n";
    auto file = dir / "Tablero.ini";
    writeFile(file, before);
    // Renaming a new file over this one needs rights on the folder only, so the refusal has to
    // come from a check of the file itself.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    EXPECT_FALSE(writeOne("General", "A", "2", file));
    EXPECT_EQ(errno, EACCES);
    EXPECT_EQ(readFile(file), before);

    std::filesystem::permissions(file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Now the file may be written but its folder may not: nothing can be created beside it, so the
    // replacement fails just as the first write of new.ini does.
    std::filesystem::permissions(dir.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_FALSE(writeOne("General", "A", "2", file));
    EXPECT_FALSE(writeOne("General", "A", "2", dir / "new.ini"));
    EXPECT_EQ(errno, EACCES);
    // The rights have to come back before the folder can be emptied again.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(readFile(file), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "new.ini"));
    // Nothing is left behind by the failed attempts.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
        1);
}

// A write whose flush to disk fails must not be renamed over the file: after a crash the
// file could then hold neither the old content nor the new.
TEST(WritingSafety, AFailedFlushLeavesTheFileAsItWasAndIsReported) {
    TempDir dir;
    const std::string before = "[General]\nA=1\n";
    const auto file = dir / "Tablero.ini";
    writeFile(file, before);
    // One failure is enough, as the write must give up on it instead of going on to the rename.
    // Clearing errno makes sure that EIO comes from this write.
    failingFsyncs = 1;
    errno = 0;
    EXPECT_FALSE(common::writeProfileStrings({{"General", "A", "2"}, {"General", "B", "3"}}, file.c_str()));
    EXPECT_EQ(errno, EIO);
    // Back to zero even if the write made no flush, or the remaining count would break a later
    // test.
    failingFsyncs = 0;
    EXPECT_EQ(readFile(file), before);
    // A single entry in the folder means that the unfinished temporary file is gone as well.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
        1);
    // The failed attempt must not stand in the way of the next write, nor may its B turn up in the
    // file.
    EXPECT_TRUE(writeOne("General", "A", "2", file));
    EXPECT_EQ(readFile(file), "[General]\nA=2\n");
}

// Whether a file may be written is the system's answer for this user, not the mode bits: a
// file read-only to its owner is not replaced, though its group may write it. Tried as an
// ordinary user (as "nobody" in a child process when the tests run as root, who may write
// anything).
TEST(WritingSafety, AFileReadOnlyToItsOwnerIsNotReplacedThoughItsGroupMayWrite) {
    TempDir dir;
    const std::string before = "[General]\nA=1\n";
    const auto file = dir / "Tablero.ini";
    writeFile(file, before);
    // Mode 0460. For a file's owner the system looks at the owner's bits alone, so belonging to
    // the group that may write gives no right here.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::group_write);
    // The child process keeps the change of user away from the other tests. Its exit status is 0
    // for a refusal with EACCES, 1 for a write that went through, 2 for a refusal with another
    // errno and 3 when the change of user failed.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0) {
                const uid_t nadie = 65534;
                // The folder changes hands too, so that it cannot be the cause of the refusal. The
                // group goes before the user, because a process that is no longer root may not
                // change it freely.
                if (::chown(dir.path().c_str(), nadie, nadie) != 0 ||
                    ::chown(file.c_str(), nadie, nadie) != 0 || ::setresgid(nadie, nadie, nadie) != 0 ||
                    ::setresuid(nadie, nadie, nadie) != 0)
                    ::_exit(3);
            }
            errno = 0;
            const bool escrito = writeOne("General", "A", "2", file);
            ::_exit(escrito ? 1 : errno == EACCES ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(readFile(file), before);
}

TEST(WritingSafety, DirectoryInPlaceOfTheFileFails) {
    TempDir dir;
    std::filesystem::create_directory(dir / "Tablero.ini");
    EXPECT_FALSE(writeOne("General", "A", "2", dir / "Tablero.ini"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "Tablero.ini"));
}

TEST(WritingSafety, KeepsPermissionsAndWritesThroughTheUsersOwnLink) {
    TempDir dir;
    auto file = dir / "real.ini";
    writeFile(file, "[General]\nA=1\n");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    // A relative target is resolved from the link's folder, not from the working directory of the
    // tests.
    std::filesystem::create_symlink("real.ini", dir / "Tablero.ini");
    ASSERT_TRUE(writeOne("General", "A", "2", dir / "Tablero.ini"));
    // The replacement has to land on real.ini; a rename over the link's own name would turn the
    // link into a plain file and leave real.ini as it was.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "Tablero.ini"));
    EXPECT_EQ(readFile(file), "[General]\nA=2\n");
    // The content now sits in a new file, so mode 0640 survives only if it is carried over.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

// The settings file may be a link the family made (a plan on a USB stick), but not one that
// someone else planted, nor one to anything but a regular file of this user's: nothing is
// written there, and the reason is told.
TEST(WritingSafety, ALinkOfSomeoneElsesOrToADeviceIsRefused) {
    TempDir dir;
    const auto link = dir / "Tablero.ini";
    const std::string theirs = "root:x:0:0:root:/root:/bin/bash\n";
    writeFile(dir / "passwd", theirs);
    struct Case {
        const char* what;
        uid_t linkOwner, fileOwner;
        common::FileProblem problem;
    };
    const uid_t me = ::geteuid(), other = 65534;
    std::filesystem::create_symlink(dir / "passwd", link);
    // The accepted case has to come last: it alone changes the file, and the earlier ones compare
    // it with the untouched text. Without root it is also the only one that runs.
    for (const Case& c : {Case{"a link planted by another user", other, me, common::FileProblem::foreignLink},
                          Case{"a link to another user's file", me, other, common::FileProblem::foreignLink},
                          Case{"the user's own link and file", me, me, common::FileProblem::none}}) {
        if ((c.linkOwner != me || c.fileOwner != me) && me != 0) continue;  // only root gives files away
        // lchown changes the link itself, chown the file behind it. Both are set for each case, so
        // no owner carries over from the one before.
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0) << c.what;
        ASSERT_EQ(::chown((dir / "passwd").c_str(), c.fileOwner, c.fileOwner), 0) << c.what;
        errno = 0;
        EXPECT_EQ(writeOne("General", "LeccionActual", "2", link), c.problem == common::FileProblem::none)
            << c.what;
        if (c.problem != common::FileProblem::none) {
            EXPECT_EQ(common::writeProblem(errno, link.c_str(), common::Links::owned), c.problem) << c.what;
            EXPECT_EQ(readFile(dir / "passwd"), theirs) << c.what;
        }
    }
    // The line that is no entry stays, and the section the file lacked is added behind it.
    EXPECT_EQ(readFile(dir / "passwd"), theirs + "[General]\nLeccionActual=2\n");

    // A link to a device: a link to /dev/zero is neither read without end nor written.
    std::filesystem::remove(link);
    std::filesystem::create_symlink("/dev/zero", link);
    EXPECT_EQ(common::ProfileSnapshot(link.c_str()).problem(), common::FileProblem::notRegular);
    EXPECT_FALSE(writeOne("General", "A", "1", link));
    EXPECT_EQ(common::writeProblem(errno, link.c_str(), common::Links::owned),
              common::FileProblem::notRegular);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// A settings file that no program of ours wrote (not text, not a regular file, unreadable)
// reads as empty with its problem told, and is never written into.
TEST(WritingSafety, AFileThatCannotBeTheSettingsIsToldAndLeftAlone) {
    TempDir dir;
    const auto file = dir / "Tablero.ini";
    struct Case {
        const char* what;
        std::string bytes;
        common::FileProblem problem;
    };
    // Twelve bytes: the byte-order mark and the five characters of "[Gen]" at two bytes each.
    // Without the length the string would end at its first zero byte.
    const std::string utf16("\xFF\xFE[\0G\0e\0n\0]\0\n\0", 12);
    // A rejected file gives the default on reading, and the reason for the refused write is worked
    // out from errno and the path. The text row shows that the same key is found once the content
    // is accepted. In the binary row the literal is split after \x7F because E is a hex digit and
    // would join the escape.
    for (const Case& c : {Case{"UTF-16", utf16, common::FileProblem::notText},
                          Case{"binary",
                               std::string("\x7F"
                                           "ELF\x02\x01\0\0[General]\nA=5\n",
                                           20),
                               common::FileProblem::notText},
                          Case{"text", "[General]\nA=5\n", common::FileProblem::none}}) {
        writeFile(file, c.bytes);
        const common::ProfileSnapshot snapshot(file.c_str());
        EXPECT_EQ(snapshot.problem(), c.problem) << c.what;
        EXPECT_EQ(snapshot.read("General", "A", "d", 16), c.problem == common::FileProblem::none ? "5" : "d")
            << c.what;
        if (c.problem == common::FileProblem::none) continue;
        EXPECT_FALSE(writeOne("General", "PaseActual", "2", file)) << c.what;
        EXPECT_EQ(common::writeProblem(errno, file.c_str(), common::Links::owned), c.problem) << c.what;
        EXPECT_EQ(readFile(file), c.bytes) << c.what;
    }
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_EQ(common::ProfileSnapshot(file.c_str()).problem(), common::FileProblem::notRegular);
    EXPECT_FALSE(writeOne("General", "A", "2", file));
    EXPECT_EQ(common::writeProblem(errno, file.c_str(), common::Links::owned),
              common::FileProblem::notRegular);
    std::filesystem::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(common::ProfileSnapshot(file.c_str()).problem(), common::FileProblem::notRegular);
    EXPECT_FALSE(writeOne("General", "A", "2", file));  // and does not hang
    EXPECT_EQ(common::writeProblem(errno, file.c_str(), common::Links::owned),
              common::FileProblem::notRegular);
    // A missing file is no problem, only an empty start: the first write creates it.
    EXPECT_EQ(common::ProfileSnapshot((dir / "none.ini").c_str()).problem(), common::FileProblem::none);
}

// Several entries in one replacement leave exactly what the same entries written one by one
// leave, whatever the file looks like: new keys, new sections, keys met again, names in
// other cases or with blanks, every kind of line end.
TEST(WritingTogether, GivesTheBytesOfTheWritesInARow) {
    // The order matters, as later entries must see what earlier ones did. PaseActual is set to 1,
    // changed to 3 under another spelling and finally removed; " Y " and "Y" are one key, so 7
    // wins. A fourth member of true asks for removal, and removing from Nadie must not create that
    // section. Leccion1 is removed and then written anew.
    const std::vector<common::ProfileEntry> entries = {
        {"General", "LeccionActual", "2"},
        {"General", "PaseActual", "1"},
        {"Nueva", "A", "1"},
        {"general", "paseactual", "3"},
        {"Nueva", "B", "2"},
        {"nueva", "a", "4"},
        {" General", "X", "5"},
        {"General", " Y ", "6"},
        {"General", "Y", "7"},
        {"Lecciones", "Leccion3", "1-5"},
        {"Otra ", "C", ""},
        {"Otra", "C", "8"},
        {"General", "PaseActual", "", true},
        {"Nueva", "B", "", true},
        {"Lecciones", "Leccion1", "", true},
        {"Nadie", "Z", "", true},
        {"Lecciones", "Leccion1", "\"9\""},
    };
    // Starts that bear on where a line goes: no file, no bytes, a byte-order mark alone, last
    // lines without an end, the three kinds of line end, a repeated section and a header with
    // blanks inside.
    const std::string files[] = {
        "<none>",
        "",
        "\xEF\xBB\xBF",
        "[General]",
        "[General]\nLeccionActual=1\nPaseActual=2\n\n[Lecciones]\nLeccion1=5\n",
        "[General]\r\nA=1\r\n[Lecciones]\r\nLeccion1=5",
        "[General]\rA=1\r\r[Lecciones]\rLeccion1=5\r",
        "; plan\nX=0\n[General]\n  leccionactual = 1 \nPaseActual=2\n[General]\nPaseActual=9\n[Nueva]",
        "[Lecciones]\nLeccion1=1\n[ general ]\n;PaseActual=5\nnonsense\n\t\n",
    };
    // A removal takes the key's line out, and nothing else; a key it does not find is no change.
    EXPECT_EQ(common::applyEntries("[General]\r\nA=1\r\nB=2\r\n[L]\r\nC=3",
                                   {{"General", "a", "", true}, {"L", "C", "", true}}),
              "[General]\r\nB=2\r\n[L]\r\n");
    EXPECT_EQ(common::applyEntries("[General]\nA=1\n", {{"Otra", "A", "", true}, {"General", "Z", "", true}}),
              "[General]\nA=1\n");
    for (const std::string& before : files) {
        SCOPED_TRACE(before);
        TempDir dir;
        const auto together = dir / "together.ini", inARow = dir / "row.ini";
        if (before != "<none>") {
            writeFile(together, before);
            writeFile(inARow, before);
        }
        std::string row = before == "<none>" ? "" : before;
        // Feeding each result into the next call gives the reference that the single call has to
        // match. The two files then repeat the comparison on disk, one replaced once per entry,
        // the other once for the whole list.
        for (const auto& e : entries) row = common::applyEntries(row, {e});
        EXPECT_EQ(common::applyEntries(before == "<none>" ? "" : before, entries), row);
        for (const auto& e : entries) ASSERT_TRUE(common::writeProfileStrings({e}, inARow.c_str()));
        ASSERT_TRUE(common::writeProfileStrings(entries, together.c_str()));
        EXPECT_EQ(readFile(together), readFile(inARow));
        EXPECT_EQ(readFile(together), row);
    }
}

TEST(WritingTogether, OneRefusedEntryWritesNothing) {
    TempDir dir;
    const auto file = dir / "Tablero.ini";
    const std::string before = "[General]\nA=1\n";
    writeFile(file, before);
    // The first entry is good by itself, but the newline in the second refuses the whole list, so
    // A must stay 1.
    EXPECT_FALSE(
        common::writeProfileStrings({{"General", "A", "2"}, {"General", "B", "x\ny"}}, file.c_str()));
    // The zero byte makes this value unfit; the length 5 keeps it, and what follows it, in the
    // string.
    EXPECT_FALSE(common::writeProfileStrings({{"General", "A", std::string("2\0B=3", 5)}}, file.c_str()));
    // An empty list counts as success and leaves the file as it is.
    EXPECT_TRUE(common::writeProfileStrings({}, file.c_str()));
    EXPECT_EQ(readFile(file), before);
}

TEST(Snapshot, ReadsWhatTheFileHeldWhenItWasTaken) {
    TempDir dir;
    const auto file = dir / "Tablero.ini";
    writeFile(file, kSample + "[general]\nPaseActual=7\n");
    const common::ProfileSnapshot snapshot(file.c_str());
    // This write comes after the snapshot was taken, so the snapshot must go on giving 3.
    ASSERT_TRUE(writeOne("General", "Lecciones", "9", file));
    EXPECT_EQ(snapshot.read("General", "Lecciones", "1", 1024), "3");
    EXPECT_EQ(snapshot.read("GENERAL", "idioma", "", 4), "ing");
    EXPECT_EQ(snapshot.read("General", "PaseActual", "1  ", 1024), "1");  // a repeated section is not read
    EXPECT_EQ(snapshot.read("Lecciones", "Leccion2", "", 1024), "1-5");
    EXPECT_EQ(snapshot.read("Lecciones", "Leccion2", "", 0), "");
    EXPECT_EQ(common::ProfileSnapshot((dir / "none.ini").c_str()).read("General", "A", "d ", 1024), "d");
}

// Temporary files that killed writes left: only ours, only when clearly abandoned.
TEST(Leftovers, OnlyOldTemporaryFilesOfTheFilesWeReplaceAreRemoved) {
    TempDir dir;
    const auto file = dir / "Tablero.ini";
    writeFile(file, "[General]\nA=1\n");
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(6);
    // Sets back only the modification time, so that is what the age is judged by.
    auto make = [&](const std::string& name, bool aged) {
        writeFile(dir / name, "x");
        if (aged) std::filesystem::last_write_time(dir / name, old);
    };
    // A name is ours when it is a dot, the name of a file we replace, another dot and six letters
    // or digits. So "abc" is too short, "abc-12" holds a '-' and "abcdefg" has seven. Five of the
    // old files fit: two for Tablero.ini, one for the diary and two recordings, whose extension
    // may be in either case.
    make(".Tablero.ini.a1B2c3", true);
    make(".Tablero.ini.ZZZZZZ", true);
    make(".Tablero.ini.young1", false);  // a write in progress elsewhere
    make(".Tablero.ini.abc", true);      // not a name our writes make
    make(".Tablero.ini.abc-12", true);
    make(".Tablero.ini.abcdefg", true);
    make(".Otro.ini.a1B2c3", true);
    make(".Diario.csv.x9Y8z7", true);  // a trim of the diary
    make(".3mama.WAV.q1W2e3", true);   // a recorded number
    make(".7abuela.wav.q1W2e3", true);
    make(".notas.txt.q1W2e3", true);  // someone else's
    // Old and with a fitting end, but without the dot in front, so it stays.
    make("Tablero.ini.a1B2c3", true);
    std::filesystem::create_directory(dir / ".Tablero.ini.dir123");
    std::filesystem::create_symlink("Tablero.ini", dir / ".Tablero.ini.link12");
    // The settings file is made old as well, to show that age alone does not condemn a file.
    std::filesystem::last_write_time(file, old);

    EXPECT_EQ(common::removeAbandonedTemporaries(dir.path().c_str()), 5u);
    std::set<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        left.insert(e.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"Tablero.ini", ".Tablero.ini.young1", ".Tablero.ini.abc",
                                           ".Tablero.ini.abc-12", ".Tablero.ini.abcdefg", ".Otro.ini.a1B2c3",
                                           ".notas.txt.q1W2e3", "Tablero.ini.a1B2c3", ".Tablero.ini.dir123",
                                           ".Tablero.ini.link12"}));
}

TEST(Leftovers, BesideTheTargetOfALink) {
    TempDir dir;
    std::filesystem::create_directory(dir / "real");
    writeFile(dir / "real" / "plan.ini", "[General]\nA=1\n");
    std::filesystem::create_symlink("real/plan.ini", dir / "Tablero.ini");
    // A write through the link replaces plan.ini in its own folder, so the temporary file lies
    // there and is named after plan.ini, not Tablero.ini. The clean-up is given only the link's
    // folder and has to follow the link.
    writeFile(dir / "real" / ".plan.ini.Q1w2E3", "x");
    std::filesystem::last_write_time(dir / "real" / ".plan.ini.Q1w2E3",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(common::removeAbandonedTemporaries(dir.path().c_str()), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir / "real" / ".plan.ini.Q1w2E3"));
    EXPECT_EQ(common::removeAbandonedTemporaries((dir / "none").c_str()), 0u);
}

// A writer killed at random moments never leaves a file that reads as anything but one of
// the values it wrote, and never loses the other entries.
TEST(WritingSafety, KilledWriterLeavesOldOrNewContent) {
    TempDir dir;
    auto file = dir / "Tablero.ini";
    writeFile(file, "[General]\nLeccionActual=4\nValor=inicial\n[Lecciones]\nLeccion1=1-5\n");
    // The fixed seed repeats the same waits, 5 to 64 ms, in each run of the tests; the point at
    // which the writer is caught can still vary.
    std::mt19937 random(12345);
    for (int round = 0; round < 15; ++round) {
        // The rounds share one file, so each starts from what the last killed writer left.
        testsupport::Process writer({testsupport::builtProgram("profile_writer").string(), file.string()});
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 60));
        writer.kill(SIGKILL);
        auto result = writer.wait(std::chrono::seconds(10));
        // Proves that the writer was still running and ended by the kill, not by itself.
        ASSERT_EQ(result.signal, SIGKILL);

        // The written values are over 200000 characters long, which the usual capacity would cut;
        // FALTA would show that the entry was lost.
        std::string value = read(file, "General", "Valor", "FALTA", 300000);
        // Accepted are the starting value, while no write has got through yet, and a full one: 'v'
        // in front and, from the first x on, nothing but x. A value cut below that length, or with
        // other text among its x's, fails.
        EXPECT_TRUE(value == "inicial" ||
                    (value.size() > 200000 && value[0] == 'v' &&
                     value.find_first_not_of('x', value.find('x')) == std::string::npos))
            << value.substr(0, 40);
        EXPECT_EQ(read(file, "General", "LeccionActual"), "4");
        EXPECT_EQ(read(file, "Lecciones", "Leccion1"), "1-5");
    }
}

}  // namespace
