// What a still card costs the processor in the real program, as the control program starts it
// (the launch token as its only argument, in the directory of the settings file) on a virtual
// display of its own, with two rendering threads of the software GL, as on a family laptop:
// a lesson of one card of 1 or 100 balls for 10 s, in turn with the same card for 1 s. The
// processor time of the 10 s run minus the 1 s run, over the 9 s between them, is what each
// second a card stays costs after its first frame (the goal: 0.02 s at most); the 10 s run's
// own processor time is the whole card, start included (the goal at 1920 x 1080: 0.5 s).
// PUNTAL_BENCH_PROGRAM=path measures another build of the program instead of this one.
#include "bench/mediana.h"
#include "common/launch_token.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

double segundosDeHijos() {
    rusage uso{};
    getrusage(RUSAGE_CHILDREN, &uso);
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
           double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

// The processor time of a lesson of one card of `bolas` balls for `decimas` tenths of a
// second; negative, with `error` set, when the program failed.
double procesador(const std::string& display, int bolas, int decimas, std::string& error) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "Tablero.ini", "[General]\nTiempoBit=" + std::to_string(decimas) +
                                                    "\n[Lecciones]\nLeccion1=" + std::to_string(bolas) +
                                                    "\n");
    testsupport::ProcessOptions o;
    o.cwd = dir.path();
    o.env["DISPLAY"] = display;
    o.env["SDL_AUDIODRIVER"] = "dummy";
    o.env["LP_NUM_THREADS"] = "2";
    o.timeout = 60s;
    const char* otro = std::getenv("PUNTAL_BENCH_PROGRAM");
    const std::string programa = otro ? otro : testsupport::builtProgram("Puntal").string();
    const double antes = segundosDeHijos();
    testsupport::ProcessResult r = testsupport::runProcess({programa, common::kLaunchToken}, o);
    if (!r.exited || r.status != 0) {
        error = "the program failed: " + r.err;
        return -1;
    }
    return segundosDeHijos() - antes;
}

void procesadorPorSegundo(benchmark::State& state) {
    const std::string tamano = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    const int bolas = int(state.range(2));
    testsupport::OwnDisplay display(tamano);
    if (!display.running()) {
        state.SkipWithError("no virtual display");
        return;
    }
    std::vector<double> porSegundo, cartas;
    for (auto _ : state) {
        std::string error;
        const double larga = procesador(display.name(), bolas, 100, error);
        const double corta = procesador(display.name(), bolas, 10, error);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(larga);
        porSegundo.push_back((larga - corta) / 9);
        cartas.push_back(larga);
    }
    state.counters["cpu_per_card_s"] = mediana(porSegundo);
    state.counters["cpu_10s_card_s"] = mediana(cartas);
    state.counters["goal_fraction"] = mediana(porSegundo) / 0.02;
}

}  // namespace

// The time shown is the 10 s card's processor time; the counters give medians.
BENCHMARK(procesadorPorSegundo)
    ->Name("card_processor")
    ->ArgNames({"width", "height", "balls"})
    ->ArgsProduct({{1024}, {768}, {1, 100}})
    ->ArgsProduct({{1920}, {1080}, {1, 100}})
    ->ArgsProduct({{3840}, {2160}, {1, 100}})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
