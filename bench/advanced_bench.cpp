// The Advanced dialog on large settings files, on Qt's offscreen platform: opening it (the
// file read for the general values and the first 1,000 lessons) and saving it (all of them
// written back in one replacement). The goal: both well within a second.
#include "tablero/dialogos/avanzado.h"
#include "tests/support/temp_dir.h"

#include <QListWidget>
#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string lecciones(int cuantas) {
    std::string s;
    for (int i = 1; i <= cuantas; ++i)
        s += "Leccion" + std::to_string(i) + "=" + std::to_string(i) + "-" + std::to_string(i + 9) +
             ",1-100\n";
    return s;
}

// 100,000 lessons (1.9 MB), of which the dialog shows the first 1,000.
std::string cienMil() {
    return "[General]\nLecciones=100000\nTiempoBit=40\nPasesPorLeccion=2\n[Lecciones]\n" + lecciones(100000);
}

// A comment line of 50 MB before 1,000 lessons.
std::string comentarioEnorme() {
    return "; " + std::string(50 << 20, '-') + "\n[General]\nLecciones=1000\n[Lecciones]\n" + lecciones(1000);
}

void abrir(benchmark::State& state, std::string (*archivo)()) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "Tablero.ini", archivo());
    testsupport::ScopedCwd cwd(dir.path());
    for (auto _ : state) {
        Avanzado dlg;
        if (dlg.m_lista->count() != 1000) state.SkipWithError("the rows were not read");
    }
}

void guardar(benchmark::State& state, std::string (*archivo)()) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "Tablero.ini", archivo());
    testsupport::ScopedCwd cwd(dir.path());
    Avanzado dlg;
    for (auto _ : state) dlg.guardarConfiguracion();
}

}  // namespace

BENCHMARK_CAPTURE(abrir, cien_mil, cienMil)
    ->Name("advanced/open_100000_lessons")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(guardar, cien_mil, cienMil)
    ->Name("advanced/save_100000_lessons")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(abrir, comentario, comentarioEnorme)
    ->Name("advanced/open_50MB_comment")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(guardar, comentario, comentarioEnorme)
    ->Name("advanced/save_50MB_comment")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
