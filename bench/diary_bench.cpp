// Tablero with a diary at its bound (20,000 lessons) against no diary. On Qt's offscreen
// platform, in process: the main dialog made and shown (its "Hoy" line reads the diary), and
// the diary dialog opened and painted. The real program on a virtual display of its own: from
// just before its start to its window mapped, with and without the diary in turn. The goal: no
// slower with the diary than without, within 10 %.
#include "bench/mediana.h"
#include "bench/virtual_display.h"
#include "common/diary.h"
#include "tablero/diario_dlg.h"
#include "tablero/tablero_dlg.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDate>
#include <QListView>
#include <benchmark/benchmark.h>

#include <string>

namespace {

// The diary at its bound: four lessons a day, up to today.
std::string diarioLleno() {
    std::string s = std::string(common::kDiaryHeader) + "\n";
    const QDate hoy = QDate::currentDate();
    for (size_t i = 0; i < common::kDiaryMaxLines; ++i) {
        const QDate dia = hoy.addDays(-static_cast<qint64>((common::kDiaryMaxLines - 1 - i) / 4));
        common::DiaryEntry e;
        e.year = dia.year(), e.month = dia.month(), e.day = dia.day(), e.hour = 9 + int(i % 4) * 3;
        e.lesson = int32_t(i % 30) + 1, e.pass = 1, e.cards = 12, e.cardsShown = i % 7 ? 12 : 5,
        e.seconds = 75;
        e.end = i % 7 ? common::DiaryEnd::complete : common::DiaryEnd::escape;
        s += common::formatDiaryLine(e);
    }
    return s;
}

// A folder with a plan, and the diary at its bound when `lleno`.
void prepararCarpeta(const testsupport::TempDir& dir, bool lleno) {
    testsupport::writeFile(dir / "Tablero.ini",
                           "[General]\nLecciones=30\nPasesPorLeccion=2\n[Lecciones]\nLeccion1=1-10\n");
    if (lleno) testsupport::writeFile(dir / "Diario.csv", diarioLleno());
}

// `hacer` once before the clock starts (the process's first dialog loads fonts and styles),
// then measured.
void conDiario(benchmark::State& state, void (*hacer)(benchmark::State&)) {
    testsupport::TempDir dir;
    prepararCarpeta(dir, state.range(0) != 0);
    testsupport::ScopedCwd cwd(dir.path());
    hacer(state);
    for (auto _ : state) hacer(state);
}

// Each dialog made, shown, laid out and painted (not inlined, so a profiler sees one call each).
[[gnu::noinline]] void mostrarPrincipal(benchmark::State& s) {
    CTableroDlg dlg;
    dlg.show();
    QApplication::processEvents();
    if (s.range(0) && !dlg.findChild<QWidget*>("hoy")) s.SkipWithError("no line");
}

[[gnu::noinline]] void mostrarDiario(benchmark::State& s) {
    DiarioDlg dlg;
    dlg.show();
    QApplication::processEvents();
    if (s.range(0) && dlg.recientes->model()->rowCount() != DiarioDlg::kRecientes)
        s.SkipWithError("the diary was not read");
}

void inicio(benchmark::State& state) { conDiario(state, mostrarPrincipal); }
void grafico(benchmark::State& state) { conDiario(state, mostrarDiario); }

// The real Tablero, started from a folder with the diary and from one without, in turn; the
// time shown is with the diary, the counters give the medians and the ratio pair by pair.
void arranque(benchmark::State& state) {
    VirtualDisplay display;
    if (display.name().empty()) {
        state.SkipWithError("no virtual display");
        return;
    }
    testsupport::TempDir lleno, vacio;
    prepararCarpeta(lleno, true);
    prepararCarpeta(vacio, false);
    const auto mapeada = [&](const testsupport::TempDir& dir) -> double {
        testsupport::ProcessOptions o;
        o.cwd = dir.path();
        o.env = {{"DISPLAY", display.name()}, {"QT_QPA_PLATFORM", "xcb"}, {"LANG", "es_ES.UTF-8"}};
        const testsupport::ProcessResult r = testsupport::runProcess(
            {testsupport::builtProgram("hasta_ventana").string(),
             testsupport::builtProgram("Tablero").string()},
            o);
        if (!r.exited || r.status != 0) state.SkipWithError(("no window: " + r.err).c_str());
        return std::atof(r.out.c_str()) / 1000;
    };
    mapeada(vacio);  // the first start reads the program and its libraries from disk
    std::vector<double> con, sin, proporciones;
    for (auto _ : state) {
        const double s = mapeada(vacio), c = mapeada(lleno);
        state.SetIterationTime(c);
        con.push_back(c), sin.push_back(s), proporciones.push_back(c / s);
    }
    state.counters["with_diary_ms"] = mediana(con) * 1000;
    state.counters["without_ms"] = mediana(sin) * 1000;
    state.counters["ratio"] = mediana(proporciones);
}

}  // namespace

BENCHMARK(inicio)->Name("diary/main_dialog")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(grafico)->Name("diary/chart")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(arranque)
    ->Name("diary/tablero_start")
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
