// The settings file of 100 lessons: the reads the two programs make of it (the general keys
// and every lesson's content), and one write, which replaces the file atomically (a temporary
// file flushed to disk, renamed over it, the directory flushed).
#include "common/profile.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The general section in cienLecciones spells out Lecciones=100 as text, so a change here has to
// be made there too.
constexpr int kLecciones = 100;
const char* const kGenerales[] = {"Lecciones", "LeccionActual",   "PaseActual",
                                  "TiempoBit", "PasesPorLeccion", "Idioma"};

std::string cienLecciones() {
    std::string s =
        "[General]\nLecciones=100\nLeccionActual=37\nPaseActual=2\nTiempoBit=40\n"
        "PasesPorLeccion=3\nIdioma=ingles\n[Lecciones]\n";
    // Each lesson mixes two ranges and a single card: lesson 37 becomes Leccion37=37-46,74,1-100.
    for (int i = 1; i <= kLecciones; ++i)
        s += "Leccion" + std::to_string(i) + "=" + std::to_string(i) + "-" + std::to_string(i + 9) + "," +
             std::to_string(2 * i) + ",1-100\n";
    return s;
}

void leer(benchmark::State& state) {
    testsupport::TempDir dir;
    const std::string archivo = (dir / "Tablero.ini").string();
    testsupport::writeFile(archivo, cienLecciones());
    size_t leidos = 0;
    for (auto _ : state) {
        // Made anew in each iteration, so the time covers building the snapshot as well as the
        // reads from it.
        const common::ProfileSnapshot ajustes(archivo.c_str());
        for (const char* clave : kGenerales) leidos += ajustes.read("General", clave, "", 1024).size();
        for (int i = 1; i <= kLecciones; ++i) {
            const std::string clave = "Leccion" + std::to_string(i);
            leidos += ajustes.read("Lecciones", clave.c_str(), "", 1024).size();
        }
    }
    benchmark::DoNotOptimize(leidos);
    // The sum of the lengths read over all iterations; it stays 0 only if every read came back
    // empty.
    if (leidos == 0) state.SkipWithError("nothing was read");
    // Keys per iteration, not over the run: 6 general ones and 100 lessons give 106.
    state.counters["keys_read"] = std::size(kGenerales) + kLecciones;
}

void escribir(benchmark::State& state) {
    testsupport::TempDir dir;
    const std::string archivo = (dir / "Tablero.ini").string();
    testsupport::writeFile(archivo, cienLecciones());
    int pase = 0;
    for (auto _ : state) {
        // Cycles 2, 3, 1, 2, so consecutive writes always carry different values.
        const std::string valor = std::to_string(++pase % 3 + 1);
        if (!common::writeProfileStrings({{"General", "PaseActual", valor}}, archivo.c_str())) {
            state.SkipWithError("the write failed");
            return;
        }
    }
}

}  // namespace

BENCHMARK(leer)->Name("settings/read_100_lessons")->Unit(benchmark::kMicrosecond)->UseRealTime();
// Wall time counts here because waiting for the disk uses almost no CPU time.
BENCHMARK(escribir)->Name("settings/write_one_key")->Unit(benchmark::kMicrosecond)->UseRealTime();

BENCHMARK_MAIN();
