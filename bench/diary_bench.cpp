// Tablero with a diary at its bound (20,000 lessons) against no diary, on Qt's offscreen
// platform: the main dialog made and shown (its "Hoy" line reads the diary), and the diary
// dialog opened and painted. The goal: no slower with the diary than without, within 10 %.
#include "common/diary.h"
#include "tablero/diario_dlg.h"
#include "tablero/tablero_dlg.h"
#include "tests/support/temp_dir.h"

#include <QApplication>
#include <QDate>
#include <QListWidget>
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

template <typename Hacer>
void conDiario(benchmark::State& state, bool lleno, Hacer hacer) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "Tablero.ini",
                           "[General]\nLecciones=30\nPasesPorLeccion=2\n[Lecciones]\nLeccion1=1-10\n");
    if (lleno) testsupport::writeFile(dir / "Diario.csv", diarioLleno());
    testsupport::ScopedCwd cwd(dir.path());
    for (auto _ : state) hacer(state);
}

void inicio(benchmark::State& state) {
    conDiario(state, state.range(0) != 0, [](benchmark::State& s) {
        CTableroDlg dlg;
        dlg.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dlg.grab());
        if (s.range(0) && !dlg.findChild<QWidget*>("hoy")) s.SkipWithError("no line");
    });
}

void grafico(benchmark::State& state) {
    conDiario(state, state.range(0) != 0, [](benchmark::State& s) {
        DiarioDlg dlg;
        dlg.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dlg.grab());
        if (s.range(0) && dlg.recientes->count() != DiarioDlg::kRecientes)
            s.SkipWithError("the diary was not read");
    });
}

}  // namespace

BENCHMARK(inicio)->Name("diary/main_dialog")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(grafico)->Name("diary/chart")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
