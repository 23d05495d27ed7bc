// What a card of many balls costs the real program, as the control program starts it (the
// launch token as its only argument, in the directory of the settings file) on a virtual
// display of its own: a lesson of one 3 s card of 100 balls against the same lesson with 1
// ball, run in turn. The wall clock of each whole run, start to end, gives the ratio (the goal:
// 1.01 at most: a card lasts its set time whatever it shows); the processor time of each run
// over the frames it presented gives the cost of a frame.
// And the card's own time on displays of other sizes, and on a GL without framebuffer objects:
// from its frame log, the first present to the last one plus a step (the set time: 182 steps,
// 3.033 s), against the 1-ball card at 1024 x 768 run in turn; with the pictures shown a second.
// PUNTAL_BENCH_PROGRAM=path measures another build of the program instead of this one.
#include "bench/mediana.h"
#include "bench/virtual_display.h"
#include "common/launch_token.h"
#include "tests/support/frame_log.h"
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
using Clock = std::chrono::steady_clock;

double segundosDeHijos() {
    rusage uso{};
    getrusage(RUSAGE_CHILDREN, &uso);
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
           double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

struct Vuelta {
    double segundos = 0;  // wall clock, start to end
    double procesadorPorCuadro = 0;
    double carta = 0;  // the card, by its frame log
    size_t cuadros = 0;
    std::string error;
};

Vuelta leccion(const std::string& display, int bolas, bool sinFbo = false) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "Tablero.ini",
                           "[General]\nTiempoBit=30\n[Lecciones]\nLeccion1=" + std::to_string(bolas) + "\n");
    testsupport::ProcessOptions o;
    o.cwd = dir.path();
    o.env["DISPLAY"] = display;
    o.env["SDL_AUDIODRIVER"] = "dummy";
    if (sinFbo) o.env["MESA_EXTENSION_OVERRIDE"] = "-GL_ARB_framebuffer_object";
    o.env["PUNTAL_FRAME_LOG"] = (dir / "frames.log").string();
    o.timeout = 60s;
    const char* otro = std::getenv("PUNTAL_BENCH_PROGRAM");
    const std::string programa = otro ? otro : testsupport::builtProgram("Puntal").string();
    const double procesador = segundosDeHijos();
    const Clock::time_point inicio = Clock::now();
    testsupport::ProcessResult r = testsupport::runProcess({programa, common::kLaunchToken}, o);
    Vuelta v;
    v.segundos = std::chrono::duration<double>(Clock::now() - inicio).count();
    const std::vector<double> tiempos = testsupport::readFrameLog(dir / "frames.log");
    const size_t cuadros = tiempos.size();
    if (!r.exited || r.status != 0) v.error = "the program failed: " + r.err;
    else if (cuadros == 0) v.error = "no frame was presented";
    else v.procesadorPorCuadro = (segundosDeHijos() - procesador) / double(cuadros);
    if (cuadros > 0) v.carta = tiempos.back() - tiempos.front() + 1.0 / 60;
    v.cuadros = cuadros;
    return v;
}

void cienContraUna(benchmark::State& state) {
    VirtualDisplay display;
    if (!display.started(state)) return;
    std::vector<double> proporciones, cien, una, cuadroCien, cuadroUna;
    for (auto _ : state) {
        const Vuelta a = leccion(display.name(), 1);
        const Vuelta b = leccion(display.name(), 100);
        for (const Vuelta* v : {&a, &b}) {
            if (!v->error.empty()) {
                state.SkipWithError(v->error.c_str());
                return;
            }
        }
        state.SetIterationTime(b.segundos);
        proporciones.push_back(b.segundos / a.segundos);
        una.push_back(a.segundos);
        cien.push_back(b.segundos);
        cuadroUna.push_back(a.procesadorPorCuadro);
        cuadroCien.push_back(b.procesadorPorCuadro);
    }
    state.counters["ratio_100_to_1"] = mediana(proporciones);
    state.counters["run_100_s"] = mediana(cien);
    state.counters["run_1_s"] = mediana(una);
    state.counters["cpu_frame_100_ms"] = mediana(cuadroCien) * 1000;
    state.counters["cpu_frame_1_ms"] = mediana(cuadroUna) * 1000;
}

// The card of 100 balls on a display of `width` x `height` (without framebuffer objects when
// `sinFbo`), in turn with the card of 1 ball at 1024 x 768.
void tiempoDeCarta(benchmark::State& state) {
    const std::string tamano = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    testsupport::OwnDisplay pequena("1024x768"), grande(tamano);
    if (!pequena.running() || !grande.running()) {
        state.SkipWithError("no virtual display");
        return;
    }
    std::vector<double> proporciones, cartas, imagenes;
    for (auto _ : state) {
        const Vuelta una = leccion(pequena.name(), 1);
        const Vuelta cien = leccion(grande.name(), 100, state.range(2) != 0);
        for (const Vuelta* v : {&una, &cien}) {
            if (!v->error.empty()) {
                state.SkipWithError(v->error.c_str());
                return;
            }
        }
        state.SetIterationTime(cien.carta);
        proporciones.push_back(cien.carta / una.carta);
        cartas.push_back(cien.carta);
        imagenes.push_back(double(cien.cuadros) / cien.carta);
    }
    state.counters["card_s"] = mediana(cartas);
    state.counters["ratio_to_1_ball"] = mediana(proporciones);  // the goal: 1.01 at most
    state.counters["pictures_per_s"] = mediana(imagenes);
}

}  // namespace

BENCHMARK(tiempoDeCarta)
    ->Name("card_time/100_balls")
    ->ArgNames({"width", "height", "no_fbo"})
    ->Args({1024, 768, 0})
    ->Args({1920, 1080, 0})
    ->Args({2560, 1440, 0})
    ->Args({3840, 2160, 0})
    ->Args({1024, 768, 1})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// The time shown is the 100-ball run's; the counters give medians, the ratio pair by pair.
BENCHMARK(cienContraUna)
    ->Name("card_balls/100_vs_1")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
