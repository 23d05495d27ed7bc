// The work of one frame of the display program with a card of 100 balls on screen: the
// behaviour pass, the space step and the drawing (Universo::avanzar, waited for with glFinish
// so that the software renderer's drawing is counted), without the pacing to 60 frames a
// second. Reported against the 16.7 ms a frame may take, for three ways: plain (a GLU quadric
// per ball, every frame drawn: what a GL without buffer objects gets), each ball from its mesh
// in a buffer, and the program's way with a still card: its picture known to repeat the one on
// the screen and not drawn at all (the step and the picture's signature are all that is left).
#include "bench/mundo_programa.h"
#include "puntal/frame/universo.h"
#include "puntal/world/capacidades_gl.h"

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr double kPresupuesto = 1.0 / 60.0;  // seconds per frame

void trabajoDeUnCuadro(benchmark::State& state) {
    // One card of 100 balls that stays far longer than the benchmark runs.
    MundoPrograma mundo("[General]\nTiempoBit=100000\n[Lecciones]\nLeccion1=100\n");
    if (!mundo.error().empty()) {
        state.SkipWithError(mundo.error().c_str());
        return;
    }
    // What this GL offers, found out now that a context is current; given back at the end.
    const CapacidadesGL todas = capacidadesGL();
    struct Restaurar {
        CapacidadesGL todas;
        ~Restaurar() { capacidadesGL() = todas; }
    } restaurar{todas};
    capacidadesGL() = CapacidadesGL{state.range(0) >= 1 && todas.mallas};
    const bool omitir = state.range(0) >= 2;
    Universo* universo = mundo.universo();
    universo->avanzar();  // the first frame places the card
    glFinish();
    // The camera, the lesson script and the card's balls.
    if (universo->materias.cuenta != 2 + 100) {
        state.SkipWithError("the card does not hold 100 balls");
        return;
    }
    // The wall clock: the software renderer draws on threads of its own.
    // The frame's pass (which hands the drawing to GL) and the wait for GL to finish drawing
    // are also given apart.
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> pase{}, espera{};
    for (auto _ : state) {
        const auto antes = Clock::now();
        universo->pasar();
        universo->dibujar(omitir);
        const auto pasado = Clock::now();
        glFinish();
        const auto despues = Clock::now();
        pase += pasado - antes;
        espera += despues - pasado;
    }
    const auto cuadros = static_cast<double>(state.iterations());
    state.SetLabel(mundo.renderer());
    state.counters["budget_fraction"] = (pase + espera).count() / cuadros / kPresupuesto;
    state.counters["pass_ms"] = pase.count() / cuadros * 1000;
    state.counters["gl_finish_ms"] = espera.count() / cuadros * 1000;
}

}  // namespace

// 0: plain; 1: meshes; 2: meshes, and a still picture left undrawn.
BENCHMARK(trabajoDeUnCuadro)
    ->Name("frame_work/100_balls")
    ->ArgName("way")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0)
    ->UseRealTime();

BENCHMARK_MAIN();
