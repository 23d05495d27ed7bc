// How long a lesson lasts against how long it is set to last: 5 cards at "TiempoBit" 2 (12
// steps each) without the closing card, which the program runs as 5 x 12 + 2 steps, i.e.
// 62/60 s. Measured from the frame log of the real program on a virtual display of its own:
// from the first present to the last, plus the last frame's own 1/60 s on screen. The limit
// is 1 % either way.
#include "bench/virtual_display.h"
#include "common/launch_token.h"
#include "tests/support/frame_log.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr int kCuadros = 5 * 12 + 2;
constexpr double kFijado = kCuadros / 60.0;
constexpr double kLimite = 0.01;

void tiempoDeLeccion(benchmark::State& state) {
    VirtualDisplay display;
    if (!display.started(state)) return;
    double suma = 0;
    for (auto _ : state) {
        testsupport::TempDir dir;
        testsupport::writeFile(dir / "Tablero.ini",
                               "[General]\nTiempoBit=2\n[Lecciones]\nLeccion1=1,2,3,4,5\n");
        testsupport::ProcessOptions o;
        o.cwd = dir.path();
        o.env["DISPLAY"] = display.name();
        o.env["SDL_AUDIODRIVER"] = "dummy";
        o.env["PUNTAL_FRAME_LOG"] = (dir / "frames.log").string();
        o.timeout = 60s;
        auto r = testsupport::runProcess({testsupport::builtProgram("Puntal").string(), common::kLaunchToken},
                                         o);
        if (!r.exited || r.status != 0) {
            state.SkipWithError(("the program failed: " + r.err).c_str());
            return;
        }
        std::vector<double> t = testsupport::readFrameLog(dir / "frames.log");
        const long pasos = testsupport::stepsShown(dir / "frames.log");
        if (pasos != kCuadros) {
            state.SkipWithError(
                ("the lesson ran " + std::to_string(pasos) + " steps, not " + std::to_string(kCuadros))
                    .c_str());
            return;
        }
        const double medido = t.back() - t.front() + 1.0 / 60.0;
        state.SetIterationTime(medido);
        suma += medido;
    }
    const double proporcion = suma / static_cast<double>(state.iterations()) / kFijado;
    state.counters["measured_over_set"] = proporcion;
    // The error as a fraction of the 1 % allowed: above 1 is out of bounds.
    state.counters["limit_fraction"] = std::abs(proporcion - 1.0) / kLimite;
}

}  // namespace

BENCHMARK(tiempoDeLeccion)
    ->Name("lesson_time/5_cards_TiempoBit_2")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
