// Tablero with a diary at its bound (20,000 lessons) against no diary. On Qt's offscreen
// platform, in process: the main dialog made and shown (its "Hoy" line reads the diary), and
// the diary dialog opened and painted. The real program on a virtual display of its own, with
// and without the diary in turn: from just before its start to its window mapped, and from the
// key of "Diario…" to the diary dialog mapped and painted. The goal: no slower with the diary
// than without, within 10 %.
#include "bench/mediana.h"
#include "bench/virtual_display.h"
#include "common/diary.h"
#include "tablero/dialogos/diario_dlg.h"
#include "tablero/dialogos/tablero_dlg.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDate>
#include <QListView>
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// The real Tablero on a virtual display of the benchmark's own, started by hasta_ventana (with
// `antes` as its options) from a folder with the diary at its bound and from one without, in
// turn. The time shown is with the diary; the counters give the medians, the ratio pair by pair,
// and the same for the program's processor time.
void real(benchmark::State& state, std::vector<std::string> antes) {
    VirtualDisplay display;
    if (!display.started(state)) return;
    testsupport::TempDir lleno, vacio;
    prepararCarpeta(lleno, true);
    prepararCarpeta(vacio, false);
    antes.insert(antes.begin(), testsupport::builtProgram("hasta_ventana").string());
    antes.push_back(testsupport::builtProgram("Tablero").string());
    // Milliseconds seen and processor milliseconds, as hasta_ventana prints them.
    const auto medir = [&](const testsupport::TempDir& dir) -> std::pair<double, double> {
        testsupport::ProcessOptions o;
        o.cwd = dir.path();
        o.env = {{"DISPLAY", display.name()}, {"QT_QPA_PLATFORM", "xcb"}, {"LANG", "es_ES.UTF-8"}};
        const testsupport::ProcessResult r = testsupport::runProcess(antes, o);
        if (!r.exited || r.status != 0) state.SkipWithError(("no window: " + r.err).c_str());
        std::pair<double, double> t{};
        std::istringstream(r.out) >> t.first >> t.second;
        return t;
    };
    medir(vacio);  // the first start reads the program and its libraries from disk
    std::vector<double> con, sin, proporciones, cpuCon, cpuSin, cpuProporciones;
    for (auto _ : state) {
        const auto s = medir(vacio), c = medir(lleno);
        state.SetIterationTime(c.first / 1000);
        con.push_back(c.first), sin.push_back(s.first), proporciones.push_back(c.first / s.first);
        cpuCon.push_back(c.second), cpuSin.push_back(s.second),
            cpuProporciones.push_back(c.second / s.second);
    }
    state.counters["with_diary_ms"] = mediana(con);
    state.counters["without_ms"] = mediana(sin);
    state.counters["ratio"] = mediana(proporciones);
    state.counters["cpu_with_ms"] = mediana(cpuCon);
    state.counters["cpu_without_ms"] = mediana(cpuSin);
    state.counters["cpu_ratio"] = mediana(cpuProporciones);
}

// From just before the start to the main window mapped.
void arranque(benchmark::State& state) { real(state, {}); }

// From the access key of "Diario…" (Alt+D, typed as a keyboard does) in the main window to the
// diary dialog mapped and painted. Qt shows a button worked by its access key pressed for 100 ms
// before it acts: part of what is seen, the same with and without the diary.
void graficoTecla(benchmark::State& state) { real(state, {"--tecla", "Alt_L+d"}); }

// The same from a click on "Diario…", which acts at once; the button is where it is in process.
void graficoClic(benchmark::State& state) {
    CTableroDlg dlg;
    dlg.show();
    QApplication::processEvents();
    const QWidget* boton = dlg.findChild<QWidget*>("diario");
    const QPoint centro = boton->mapTo(&dlg, boton->rect().center());
    real(state, {"--clic", std::to_string(centro.x()) + "," + std::to_string(centro.y())});
}

}  // namespace

BENCHMARK(inicio)->Name("diary/main_dialog")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(grafico)->Name("diary/chart")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(arranque)
    ->Name("diary/tablero_start")
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(graficoTecla)
    ->Name("diary/chart_opening_key")
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(graficoClic)
    ->Name("diary/chart_opening_click")
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
