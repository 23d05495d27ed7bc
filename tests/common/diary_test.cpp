// The practice diary: its lines as written and read back, appends to a real file, the bound,
// and the places it cannot be written to.
#include "common/diary.h"

#include "common/atomic_file.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using common::DiaryEnd;
using common::DiaryEntry;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

DiaryEntry entrada(int day, int hour, int32_t lesson, DiaryEnd end = DiaryEnd::complete) {
    DiaryEntry e;
    e.year = 2026, e.month = 12, e.day = day, e.hour = hour, e.minute = 5, e.second = 9;
    e.lesson = lesson, e.pass = 2, e.cardsShown = end == DiaryEnd::complete ? 10 : 4, e.cards = 10;
    e.seconds = 61;
    e.end = end;
    return e;
}

const std::string kHeader = std::string(common::kDiaryHeader) + "\n";

// An append to `file` fails, for the reason `problem`.
void expectRefused(const fs::path& file, common::FileProblem problem) {
    EXPECT_FALSE(common::appendDiary(entrada(1, 9, 1), file.c_str())) << file;
    EXPECT_EQ(common::writeProblem(errno, file.c_str(), common::Links::refused), problem) << file;
}

TEST(Diary, LinesReadBackAsWrittenInEveryEnding) {
    for (DiaryEnd end : {DiaryEnd::complete, DiaryEnd::escape, DiaryEnd::closed}) {
        const DiaryEntry e = entrada(3, 9, 7, end);
        const std::string line = common::formatDiaryLine(e);
        EXPECT_EQ(common::parseDiary(kHeader + line), std::vector<DiaryEntry>{e}) << line;
    }
    EXPECT_EQ(common::formatDiaryLine(entrada(3, 9, 7, DiaryEnd::escape)),
              "2026-12-03,09:05:09,7,2,4,10,61,escape\n");
    // A complete lesson whose progress was not saved says so in a column of its own.
    DiaryEntry notSaved = entrada(3, 9, 7);
    notSaved.progressSaved = false;
    EXPECT_EQ(common::formatDiaryLine(notSaved), "2026-12-03,09:05:09,7,2,10,10,61,completa,no_guardado\n");
    EXPECT_EQ(common::parseDiary(kHeader + common::formatDiaryLine(notSaved)),
              std::vector<DiaryEntry>{notSaved});
}

TEST(Diary, ReadersSkipWhatIsNotAWholeLineAndIgnoreLaterColumns) {
    const std::string bytes = kHeader +
                              "2026-12-01,09:10:00,1,1,5,5,30,completa\n"
                              "2026-12-01,13:25:00,1,2,5,5,31,completa,voz=es,9\r\n"  // a later version
                              "2026-12-02,09:00:00,2,1,3,5,12,cansada\n"              // unknown ending
                              "2026-12-02,9:00:00,2,1,3,5,12,escape\n"                // not the time format
                              "2026-12-02,09:00:00,2,1,3,5,escape\n"                  // a column missing
                              "\n"
                              "2026-12-03,10:00:00,2,1,x,5,12,escape\n"
                              "2026-12-04,11:00:00,2,1,2,5,9,escape\n"
                              "2026-12-05,10:00:00,2,2,5,5,";  // torn: cut while written
    std::vector<DiaryEntry> got = common::parseDiary(bytes);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].hour, 9);
    EXPECT_EQ(got[1].pass, 2);
    EXPECT_EQ(got[1].seconds, 31);
    EXPECT_EQ(got[2].day, 4);
    EXPECT_EQ(got[2].end, DiaryEnd::escape);
}

TEST(Diary, AppendsStartWithTheHeaderAndCloseATornLineFirst) {
    TempDir dir;
    const fs::path file = dir / "Diario.csv";
    ASSERT_TRUE(common::appendDiary(entrada(1, 9, 1), file.c_str())) << std::strerror(errno);
    ASSERT_TRUE(common::appendDiary(entrada(1, 13, 2), file.c_str())) << std::strerror(errno);
    const std::string two = kHeader + common::formatDiaryLine(entrada(1, 9, 1)) +
                            common::formatDiaryLine(entrada(1, 13, 2));
    EXPECT_EQ(readFile(file), two);

    // An earlier write cut short: the torn piece becomes a line of its own, skipped by readers.
    writeFile(file, two + "2026-12-01,14:0");
    ASSERT_TRUE(common::appendDiary(entrada(2, 9, 3), file.c_str())) << std::strerror(errno);
    EXPECT_EQ(readFile(file), two + "2026-12-01,14:0\n" + common::formatDiaryLine(entrada(2, 9, 3)));
    EXPECT_EQ(common::parseDiary(readFile(file)).size(), 3u);

    // An empty file gets its header.
    writeFile(file, "");
    ASSERT_TRUE(common::appendDiary(entrada(2, 9, 3), file.c_str())) << std::strerror(errno);
    EXPECT_EQ(readFile(file), kHeader + common::formatDiaryLine(entrada(2, 9, 3)));
}

TEST(Diary, KeepsItsHeaderAndTheLastLinesOnceOverItsBound) {
    TempDir dir;
    const fs::path file = dir / "Diario.csv";
    std::string lines;
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(common::appendDiary(entrada(i, 9, i), file.c_str(), 3)) << std::strerror(errno);
        lines += common::formatDiaryLine(entrada(i, 9, i));
    }
    // Lines 3, 4 and 5, in a new file (the old one was replaced, not rewritten in place).
    EXPECT_EQ(readFile(file), kHeader + lines.substr(2 * common::formatDiaryLine(entrada(1, 9, 1)).size()));

    // The real bound: a diary at it stays at it, a new line replacing the oldest one.
    std::string full = kHeader;
    for (size_t i = 0; i < common::kDiaryMaxLines; ++i)
        full += common::formatDiaryLine(entrada(1 + i % 28, 9, int32_t(i)));
    writeFile(file, full);
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    ASSERT_TRUE(common::appendDiary(entrada(30, 9, -1), file.c_str())) << std::strerror(errno);
    std::vector<DiaryEntry> kept = common::parseDiary(readFile(file));
    ASSERT_EQ(kept.size(), common::kDiaryMaxLines);
    EXPECT_EQ(kept.front().lesson, 1);
    EXPECT_EQ(kept.back().lesson, -1);
    EXPECT_EQ(readFile(file).substr(0, kHeader.size()), kHeader);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(Diary, TheTailOfALongDiaryHoldsItsLastWholeLines) {
    TempDir dir;
    const fs::path file = dir / "Diario.csv";
    std::string bytes = kHeader;
    for (int i = 0; i < 1000; ++i) bytes += common::formatDiaryLine(entrada(1 + i % 28, 9, i));
    writeFile(file, bytes);
    const std::vector<DiaryEntry> all = common::parseDiary(readFile(file));
    ASSERT_EQ(all.size(), 1000u);
    const size_t line = common::formatDiaryLine(entrada(1, 9, 999)).size();
    struct Case {
        size_t bytes;
        size_t entries;
        bool whole;
    };
    // Cut within a line, at a line's start, and beyond the file.
    for (Case c :
         {Case{10 * line + 5, 10, false}, Case{10 * line, 9, false}, Case{bytes.size() + 1, 1000, true}}) {
        bool whole = !c.whole;
        std::vector<DiaryEntry> tail = common::readDiaryTail(file.c_str(), c.bytes, whole);
        EXPECT_EQ(whole, c.whole) << c.bytes;
        EXPECT_EQ(tail, std::vector<DiaryEntry>(all.end() - c.entries, all.end())) << c.bytes;
    }
}

TEST(Diary, APlaceThatCannotBeWrittenIsReportedAndLeftAlone) {
    TempDir dir;
    // A read-only folder: the diary cannot be made there (root included).
    fs::create_directory(dir / "solo_lectura");
    fs::permissions(dir / "solo_lectura", fs::perms::owner_read | fs::perms::owner_exec);
    expectRefused(dir / "solo_lectura" / "Diario.csv", common::FileProblem::readOnlyFolder);
    EXPECT_FALSE(fs::exists(dir / "solo_lectura" / "Diario.csv"));
    fs::permissions(dir / "solo_lectura", fs::perms::owner_all);

    // A directory in its place.
    fs::create_directory(dir / "Diario.csv");
    expectRefused(dir / "Diario.csv", common::FileProblem::notRegular);
    EXPECT_TRUE(fs::is_empty(dir / "Diario.csv"));

    // A FIFO in its place is refused at once, never waited on.
    ASSERT_EQ(::mkfifo((dir / "fifo.csv").c_str(), 0600), 0);
    expectRefused(dir / "fifo.csv", common::FileProblem::notRegular);

    // A read-only diary keeps its bytes.
    const fs::path file = dir / "leido.csv";
    writeFile(file, kHeader);
    fs::permissions(file, fs::perms::owner_read);
    expectRefused(file, common::FileProblem::readOnlyFile);
    EXPECT_EQ(readFile(file), kHeader);
}

TEST(Diary, NeverWritesThroughALinkNorTrimsWhatIsNoDiary) {
    TempDir dir;
    // Someone's file of many lines, and a diary that is a link to it.
    std::string theirs;
    for (int i = 0; i < 30; ++i) theirs += "line " + std::to_string(i) + "\n";
    writeFile(dir / "theirs.txt", theirs);
    fs::create_symlink(dir / "theirs.txt", dir / "Diario.csv");
    expectRefused(dir / "Diario.csv", common::FileProblem::link);
    EXPECT_EQ(readFile(dir / "theirs.txt"), theirs);
    EXPECT_TRUE(fs::is_symlink(dir / "Diario.csv"));
    // A dangling link is not followed either: nothing is made where it points.
    fs::create_symlink(dir / "nowhere.csv", dir / "dangling.csv");
    expectRefused(dir / "dangling.csv", common::FileProblem::link);
    EXPECT_FALSE(fs::exists(dir / "nowhere.csv"));

    // A regular file that does not begin as a diary gets the line, but is never cut.
    writeFile(dir / "other.csv", theirs);
    ASSERT_TRUE(common::appendDiary(entrada(1, 9, 1), (dir / "other.csv").c_str(), 3));
    EXPECT_EQ(readFile(dir / "other.csv"), theirs + common::formatDiaryLine(entrada(1, 9, 1)));
}

TEST(Diary, TwoAppendsAtOnceAtTheBoundLoseNoLine) {
    TempDir dir;
    const fs::path file = dir / "Diario.csv";
    // At the real bound, where each append trims a diary of about a megabyte.
    constexpr size_t kBound = common::kDiaryMaxLines;
    std::string full = kHeader;
    for (size_t i = 0; i < kBound; ++i) full += common::formatDiaryLine(entrada(1, 9, int32_t(i)));
    for (int run = 0; run < 50; ++run) {
        writeFile(file, full);
        // Two programs ending together, each appending its line (and trimming): both wait for
        // the same start, and the second follows the first by 0 to 7.5 ms, across the
        // first's trim.
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        pid_t children[2];
        for (int32_t c = 0; c < 2; ++c) {
            children[c] = ::fork();
            ASSERT_GE(children[c], 0);
            if (children[c] == 0) {
                ::close(start[1]);
                char go;
                [[maybe_unused]] const ssize_t n = ::read(start[0], &go, 1);
                if (c == 1) ::usleep(useconds_t(run % 26) * 300);
                ::_exit(common::appendDiary(entrada(2, 10, 1000 + c), file.c_str(), kBound) ? 0 : 1);
            }
        }
        ::close(start[0]);
        ::close(start[1]);
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "run " << run;
        }
        const std::vector<DiaryEntry> kept = common::parseDiary(readFile(file));
        ASSERT_EQ(kept.size(), kBound) << "run " << run;
        std::set<int32_t> last{kept[kBound - 2].lesson, kept[kBound - 1].lesson};
        ASSERT_EQ(last, (std::set<int32_t>{1000, 1001})) << "run " << run;
        EXPECT_EQ(kept.front().lesson, 2) << "run " << run;
    }
}

}  // namespace
