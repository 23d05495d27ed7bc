// The display program's diary, run as a user would on the virtual display: the line each run
// adds (a plan walked through its wrap, Escape, a closed window), runs killed at random
// moments, and diaries that cannot be written.
#include "common/diary.h"
#include "common/exit_status.h"
#include "common/launch_token.h"
#include "common/profile.h"
#include "tests/support/frame_log.h"
#include "tests/support/process.h"
#include "tests/support/screen.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using common::DiaryEnd;
using common::DiaryEntry;
using testsupport::Process;
using testsupport::ProcessResult;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

const std::string kHeader = std::string(common::kDiaryHeader) + "\n";

class Diario : public testing::Test {
protected:
    void SetUp() override {
        display = testsupport::xvfbDisplay();
        ASSERT_FALSE(display.empty()) << "the test set-up starts a virtual display for this test";
    }
    testsupport::ProcessOptions opciones(const fs::path& donde) const {
        testsupport::ProcessOptions o;
        o.cwd = donde;
        o.env = {{"DISPLAY", display}, {"SDL_AUDIODRIVER", "dummy"}};
        return o;
    }
    testsupport::ProcessOptions opciones() const { return opciones(dir.path()); }
    // With each frame logged, for esperarCuadros.
    testsupport::ProcessOptions conCuadros() const {
        testsupport::ProcessOptions o = opciones();
        o.env["PUNTAL_FRAME_LOG"] = (dir / "frames.log").string();
        return o;
    }
    std::vector<std::string> orden() const {
        return {testsupport::builtProgram("Puntal").string(), common::kLaunchToken};
    }
    std::vector<DiaryEntry> diario() const { return common::parseDiary(readFile(dir / "Diario.csv")); }
    std::string progreso(const fs::path& ajustes) const {
        const common::ProfileSnapshot archivo(ajustes.c_str());
        return archivo.read("General", "LeccionActual", "-", 16) + "/" +
               archivo.read("General", "PaseActual", "-", 16);
    }
    // Waits until the program has run `n` steps.
    bool esperarCuadros(Process& p, int n) { return testsupport::waitForSteps(p, dir / "frames.log", n); }

    std::string display;
    TempDir dir;
};

// Two lessons of two passes, five runs: the fifth starts the plan again. Each run's line says
// the lesson and pass it showed, and the progress reaches the last lesson before it wraps.
TEST_F(Diario, APlanWalkedThroughItsWrapLeavesOneLinePerRun) {
    writeFile(
        dir / "Tablero.ini",
        "[General]\nTiempoBit=1\nLecciones=2\nPasesPorLeccion=2\n[Lecciones]\nLeccion1=1,2\nLeccion2=3\n");
    const std::vector<std::pair<int, int>> mostrados{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {1, 1}};
    const std::vector<std::string> despues{"-/2", "2/1", "2/2", "1/1", "1/2"};
    const std::time_t antes = std::time(nullptr);
    for (size_t i = 0; i < mostrados.size(); ++i) {
        ProcessResult r = testsupport::runProcess(orden(), opciones());
        ASSERT_TRUE(r.exited && r.status == 0) << r.err;
        EXPECT_EQ(r.err.find("diary"), std::string::npos) << r.err;
        EXPECT_EQ(progreso(dir / "Tablero.ini"), despues[i]) << "run " << i + 1;
    }
    std::vector<DiaryEntry> lineas = diario();
    ASSERT_EQ(lineas.size(), mostrados.size());
    std::tm hoy{};
    ::localtime_r(&antes, &hoy);
    for (size_t i = 0; i < lineas.size(); ++i) {
        SCOPED_TRACE("run " + std::to_string(i + 1));
        EXPECT_EQ(std::make_pair(int(lineas[i].lesson), int(lineas[i].pass)), mostrados[i]);
        const int cartas = mostrados[i].first == 1 ? 2 : 1;
        EXPECT_EQ(lineas[i].cards, cartas);
        EXPECT_EQ(lineas[i].cardsShown, cartas);
        EXPECT_EQ(lineas[i].end, DiaryEnd::complete);
        EXPECT_EQ(lineas[i].day, hoy.tm_mday);
        EXPECT_LE(lineas[i].seconds, 30);
    }
    EXPECT_EQ(readFile(dir / "Diario.csv").substr(0, kHeader.size()), kHeader);
}

// Escape during the third of five cards, and a window closed (a termination signal, or the
// terminal's hang-up) during the first: the cards that appeared, the progress untouched.
TEST_F(Diario, EscapeAndAClosedWindowSayHowFarTheLessonGot) {
    const std::string ajustes =
        "[General]\nTiempoBit=20\nLeccionActual=2\nPaseActual=1\n[Lecciones]\nLeccion2=1,2,3,4,5\n";
    writeFile(dir / "Tablero.ini", ajustes);
    {
        Process p(orden(), conCuadros());
        // Each card is 120 steps: step 250 is in the third card.
        ASSERT_TRUE(esperarCuadros(p, 250));
        ASSERT_TRUE(testsupport::pressKey(display, "Escape"));
        ProcessResult r = p.wait(20s);
        ASSERT_TRUE(r.exited && r.status == 0) << r.err;
    }
    // A termination signal, then the terminal it was started from closed (as the same).
    for (const int senal : {SIGTERM, SIGHUP}) {
        fs::remove(dir / "frames.log");
        Process p(orden(), conCuadros());
        ASSERT_TRUE(esperarCuadros(p, 30));
        p.kill(senal);
        ProcessResult r = p.wait(20s);
        ASSERT_TRUE(r.exited) << senal << r.err;
    }
    EXPECT_EQ(readFile(dir / "Tablero.ini"), ajustes);
    std::vector<DiaryEntry> lineas = diario();
    ASSERT_EQ(lineas.size(), 3u);
    EXPECT_EQ(lineas[2].end, DiaryEnd::closed);
    EXPECT_EQ(lineas[2].cardsShown, 1);
    EXPECT_EQ(lineas[0].end, DiaryEnd::escape);
    EXPECT_EQ(lineas[0].cardsShown, 3);
    EXPECT_EQ(lineas[0].cards, 5);
    EXPECT_EQ(lineas[0].lesson, 2);
    EXPECT_EQ(lineas[0].pass, 1);
    EXPECT_GE(lineas[0].seconds, 3);  // 250 steps at 60 a second
    EXPECT_EQ(lineas[1].end, DiaryEnd::closed);
    EXPECT_EQ(lineas[1].cardsShown, 1);
}

// What a diary of `antes` may be after a run that was killed: unchanged, with one whole line
// more, or trimmed to its bound after that line.
void comprobarTrasMuerte(const std::string& antes, const std::string& ahora) {
    if (ahora == antes) return;
    ASSERT_FALSE(ahora.empty());
    ASSERT_EQ(ahora.back(), '\n') << "a torn line";
    const size_t inicio = ahora.rfind('\n', ahora.size() - 2) + 1;
    const std::string nueva = ahora.substr(inicio);
    ASSERT_EQ(common::parseDiary(nueva).size(), 1u) << nueva;
    const std::string conNueva = antes + nueva;
    if (ahora == conNueva) return;
    // Trimmed: the header, then the last kDiaryMaxLines lines of the diary with the new one.
    size_t desde = conNueva.size() - 1;
    for (size_t i = 0; i < common::kDiaryMaxLines; ++i) desde = conNueva.rfind('\n', desde - 1);
    EXPECT_EQ(ahora, kHeader + conNueva.substr(desde + 1));
}

// A diary at its bound (so that every finished run trims it) and runs killed at random
// moments of their life: never a torn or lost earlier line, and the progress written whole.
TEST_F(Diario, KilledRunsLeaveEarlierLinesWhole) {
    const std::string ajustes =
        "[General]\nTiempoBit=1\nLecciones=3\nLeccionActual=1\nPaseActual=1\n[Lecciones]\nLeccion1=1\n";
    std::string lleno = kHeader;
    for (size_t i = 0; i < common::kDiaryMaxLines; ++i)
        lleno += "2026-11-" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(1 + i % 28) +
                 ",10:00:00,1,1,1,1,2,completa\n";
    const testsupport::ProcessOptions o = opciones();

    // One whole run: how long it lives.
    writeFile(dir / "Tablero.ini", ajustes);
    writeFile(dir / "Diario.csv", lleno);
    const auto desde = std::chrono::steady_clock::now();
    ProcessResult entera = testsupport::runProcess(orden(), o);
    ASSERT_TRUE(entera.exited && entera.status == 0) << entera.err;
    const auto vida = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                            desde);
    ASSERT_EQ(diario().size(), common::kDiaryMaxLines);
    ASSERT_NE(readFile(dir / "Diario.csv"), lleno);

    std::mt19937 azar(20261216);
    int muertos = 0, conLinea = 0;
    // Rounds go on until a hundred runs were killed before their end (a run may outpace the
    // measured one when the machine is less busy, and end before its kill).
    int ronda = 0;
    for (; muertos < 100 && ronda < 400; ++ronda) {
        SCOPED_TRACE("round " + std::to_string(ronda));
        writeFile(dir / "Tablero.ini", ajustes);
        writeFile(dir / "Diario.csv", lleno);
        {
            Process puntal(orden(), o);
            std::this_thread::sleep_for(std::chrono::microseconds(azar() % (vida.count() + 1)));
            puntal.kill(SIGKILL);
            if (puntal.wait(10s).signal == SIGKILL) ++muertos;
        }
        const std::string ahora = readFile(dir / "Diario.csv");
        comprobarTrasMuerte(lleno, ahora);
        if (ahora != lleno) ++conLinea;
        const std::string p = progreso(dir / "Tablero.ini");
        EXPECT_TRUE(p == "1/1" || p == "2/1") << p;
        if (HasFatalFailure()) return;
    }
    // Most were killed before their end; some got as far as their line.
    EXPECT_GE(muertos, 100);
    std::cout << muertos << " of " << ronda << " runs killed, " << conLinea << " diaries with the new line\n";
}

// The lesson and its progress go on when the diary cannot be written, with one line on
// standard error: a read-only folder (the settings file a link to a folder that is not), a
// directory in the diary's place, and a full disk (a file size limit that lets only part of
// the line in: that torn piece stays a line of its own that readers skip).
// A progress that cannot be written is said (standard error, the exit status, a box when started
// by hand) and noted in the diary; a settings file that cannot be Tablero's shows no lesson,
// counts none, and keeps its bytes.
TEST_F(Diario, AProgressNotSavedAndASettingsFileThatCannotBeReadAreSaid) {
    const std::string ajustes = "[General]\nTiempoBit=1\n[Lecciones]\nLeccion1=1\n";
    writeFile(dir / "Tablero.ini", ajustes);
    fs::permissions(dir / "Tablero.ini", fs::perms::owner_read | fs::perms::group_read);
    testsupport::ProcessOptions solo = opciones();
    solo.env["PUNTAL_NO_MESSAGE_BOX"] = "1";  // the box's text goes to standard error
    for (const bool conToken : {true, false}) {
        std::vector<std::string> o = orden();
        if (!conToken) o.pop_back();
        ProcessResult r = testsupport::runProcess(o, solo);
        ASSERT_TRUE(r.exited) << r.err;
        EXPECT_EQ(r.status,
                  common::kExitProgressNotSaved + static_cast<int>(common::FileProblem::readOnlyFile));
        EXPECT_NE(r.err.find("the progress could not be saved in ./Tablero.ini: the file is read-only"),
                  std::string::npos)
            << r.err;
        // Started by hand, nobody else is there to say it: the box (here on standard error).
        const bool caja = r.err.find(
                              "La lección se ha mostrado, pero el progreso no se ha podido guardar: el "
                              "archivo Tablero.ini es de solo lectura.") != std::string::npos;
        EXPECT_EQ(caja, !conToken) << r.err;
    }
    EXPECT_EQ(readFile(dir / "Tablero.ini"), ajustes);
    const std::vector<DiaryEntry> lineas = diario();
    ASSERT_EQ(lineas.size(), 2u);
    EXPECT_EQ(lineas[0].end, DiaryEnd::complete);
    EXPECT_FALSE(lineas[0].progressSaved);
    EXPECT_NE(readFile(dir / "Diario.csv").find(",completa,no_guardado\n"), std::string::npos);
    fs::remove(dir / "Tablero.ini");
    fs::remove(dir / "Diario.csv");

    struct Caso {
        const char* que;
        std::function<void(const fs::path&)> hacer;
        common::FileProblem problema;
    };
    const std::string utf16("\xFF\xFE[\0G\0]\0\n\0", 10);
    const Caso casos[] = {
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, common::FileProblem::notRegular},
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         common::FileProblem::notRegular},
        {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
         common::FileProblem::notRegular},
        {"UTF-16", [&](const fs::path& f) { writeFile(f, utf16); }, common::FileProblem::notText},
        {"binary",
         [](const fs::path& f) {
             writeFile(f, std::string("\x7F"
                                      "ELF\x02\x01\0\0\0\0",
                                      12));
         },
         common::FileProblem::notText},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const fs::path ini = dir / "Tablero.ini";
        c.hacer(ini);
        const std::string antes = fs::is_regular_file(ini) ? readFile(ini) : "";
        ProcessResult r = testsupport::runProcess(orden(), opciones());
        ASSERT_TRUE(r.exited) << r.err;
        EXPECT_EQ(r.status, common::kExitSettingsUnreadable + static_cast<int>(c.problema));
        EXPECT_NE(r.err.find("the settings file ./Tablero.ini cannot be read"), std::string::npos) << r.err;
        if (fs::is_regular_file(ini)) {
            EXPECT_EQ(readFile(ini), antes);
        }
        EXPECT_FALSE(fs::exists(dir / "Diario.csv"));
        fs::remove(ini);
    }
}

TEST_F(Diario, ADiaryThatCannotBeWrittenStopsNothing) {
    const std::string ajustes = "[General]\nTiempoBit=1\nLecciones=2\n[Lecciones]\nLeccion1=1\n";
    auto comprobar = [&](const ProcessResult& r, const fs::path& ini) {
        ASSERT_TRUE(r.exited && r.status == 0) << r.err;
        EXPECT_EQ(progreso(ini), "2/1");
        size_t lineas = 0;
        for (size_t at = 0; (at = r.err.find("Puntal: the diary", at)) != std::string::npos; ++at) ++lineas;
        EXPECT_EQ(lineas, 1u) << r.err;
    };
    {
        SCOPED_TRACE("read-only folder");
        fs::create_directory(dir / "escribible");
        fs::create_directory(dir / "solo_lectura");
        writeFile(dir / "escribible" / "Tablero.ini", ajustes);
        fs::create_symlink(dir / "escribible" / "Tablero.ini", dir / "solo_lectura" / "Tablero.ini");
        fs::permissions(dir / "solo_lectura", fs::perms::owner_read | fs::perms::owner_exec);
        comprobar(testsupport::runProcess(orden(), opciones(dir / "solo_lectura")),
                  dir / "escribible" / "Tablero.ini");
        fs::permissions(dir / "solo_lectura", fs::perms::owner_all);
        EXPECT_FALSE(fs::exists(dir / "solo_lectura" / "Diario.csv"));
    }
    {
        SCOPED_TRACE("a directory in its place");
        writeFile(dir / "Tablero.ini", ajustes);
        fs::create_directory(dir / "Diario.csv");
        comprobar(testsupport::runProcess(orden(), opciones()), dir / "Tablero.ini");
        EXPECT_TRUE(fs::is_empty(dir / "Diario.csv"));
        fs::remove(dir / "Diario.csv");
    }
    {
        SCOPED_TRACE("disk full");
        writeFile(dir / "Tablero.ini", ajustes);
        const std::string antes = kHeader + "2026-12-01,09:10:00,1,1,1,1,2,completa\n";
        writeFile(dir / "Diario.csv", antes);
        // The size limit is the program's own, and the signal it would raise is ignored (as
        // the shell's trap leaves it through exec): writes past it fail as on a full disk.
        std::vector<std::string> conLimite{
            "/bin/sh", "-c",
            "trap '' XFSZ; exec prlimit --fsize=" + std::to_string(antes.size() + 10) + " -- \"$@\"", "sh"};
        for (const std::string& a : orden()) conLimite.push_back(a);
        comprobar(testsupport::runProcess(conLimite, opciones()), dir / "Tablero.ini");
        const std::string ahora = readFile(dir / "Diario.csv");
        EXPECT_EQ(ahora.size(), antes.size() + 10);
        EXPECT_EQ(ahora.substr(0, antes.size()), antes);
        EXPECT_EQ(diario().size(), 1u);

        // The next run closes the torn piece and adds its line.
        ProcessResult r = testsupport::runProcess(orden(), opciones());
        ASSERT_TRUE(r.exited && r.status == 0) << r.err;
        EXPECT_EQ(r.err.find("diary"), std::string::npos) << r.err;
        EXPECT_EQ(diario().size(), 2u);
    }
}

}  // namespace
