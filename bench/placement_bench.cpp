// Placing a card: Guion::mostrarBit(0) for a card of N balls on the display program's world,
// the attempts it made (two draws of the generator each) and its time; and the capacity of a
// card, the balls that fit at 2.0 apart before the bounded placement gives up.
#include "bench/mundo_programa.h"
#include "puntal/frame/universo.h"
#include "puntal/lessons/azar.h"
#include "puntal/lessons/guion.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

// The lesson script is made inert for the benchmark's frames: a card is shown only when the
// benchmark calls mostrarBit, and the lesson never ends.
constexpr int32_t kPasosInertes = INT_MIN / 2;

// A card starts within one frame: its placement against the 16.7 ms a frame may take.
constexpr double kPresupuesto = 1.0 / 60.0;

struct Tarjeta {
    int64_t intentos = 0;
    int32_t bolas = 0;
    double segundos = 0;  // mostrarBit(0) alone
};

// Places a card of `n` balls from `semilla`, then takes it off the world (not timed).
class Colocador {
public:
    explicit Colocador(const MundoPrograma& mundo) : mundo_(mundo), guion_(mundo.guion()) {}

    Tarjeta colocar(int32_t n, uint32_t semilla) {
        lecciones::sembrarAzar(semilla);
        guion_->tarjetaActual = 0;
        guion_->tarjetas[0] = {common::Drawn::balls, n, {std::to_string(n)}, false};
        const uint32_t antes = mundo_.universo()->materias.cuenta;
        const int64_t tiradas = lecciones::tiradasHechas();
        const auto desde = std::chrono::steady_clock::now();
        guion_->mostrarBit(0);
        Tarjeta t;
        t.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
        t.intentos = (lecciones::tiradasHechas() - tiradas) / 2;
        t.bolas = static_cast<int32_t>(mundo_.universo()->materias.cuenta - antes);
        guion_->mostrarBit(guion_->pasosPorBit - 1);
        guion_->pasos = kPasosInertes;
        mundo_.universo()->avanzar();  // the balls go
        return t;
    }

private:
    const MundoPrograma& mundo_;
    Guion* guion_;
};

const char* kAjustes = "[General]\nTiempoBit=100000\n[Lecciones]\nLeccion1=1\n";

// Silences the program's note on standard error that a card did not fit, while it lives.
class SinAvisos {
public:
    SinAvisos() : anterior_(std::cerr.rdbuf(avisos_.rdbuf())) {}
    ~SinAvisos() { std::cerr.rdbuf(anterior_); }

private:
    std::ostringstream avisos_;
    std::streambuf* anterior_;
};

// Whether the program's world was made; its lesson script is then kept from acting on its own.
bool inerte(benchmark::State& state, MundoPrograma& mundo) {
    if (!mundo.error().empty()) {
        state.SkipWithError(mundo.error().c_str());
        return false;
    }
    mundo.guion()->pasos = kPasosInertes;
    return true;
}

// The same seeds 1, 2, ... on every run, so the attempts and completions are the same figures
// on every commit that places balls the same way.
void colocarTarjeta(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    MundoPrograma mundo(kAjustes);
    if (!inerte(state, mundo)) return;
    Colocador colocador(mundo);
    SinAvisos sinAvisos;
    colocador.colocar(n, 0);  // the sound device opens with the first card
    int64_t intentos = 0;
    int64_t completas = 0;
    double segundos = 0;
    uint32_t semilla = 1;
    for (auto _ : state) {
        Tarjeta t = colocador.colocar(n, semilla++);
        state.SetIterationTime(t.segundos);
        intentos += t.intentos;
        completas += t.bolas == n;
        segundos += t.segundos;
    }
    const auto tarjetas = static_cast<double>(state.iterations());
    state.counters["budget_fraction"] = segundos / tarjetas / kPresupuesto;
    state.counters["attempts"] = static_cast<double>(intentos) / tarjetas;
    state.counters["attempts_per_ball"] = static_cast<double>(intentos) / tarjetas / n;
    // Cards on which every ball found its place.
    state.counters["completed_fraction"] = static_cast<double>(completas) / tarjetas;
}

// A card of far more balls than fit: the balls placed before the placement gave up, the
// median over seeds, and the time such a card takes to start.
void capacidad(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    MundoPrograma mundo(kAjustes);
    if (!inerte(state, mundo)) return;
    Colocador colocador(mundo);
    SinAvisos sinAvisos;
    std::vector<int32_t> colocadas;
    int64_t intentos = 0;
    double segundos = 0;
    uint32_t semilla = 1;
    colocador.colocar(n, 0);
    for (auto _ : state) {
        Tarjeta t = colocador.colocar(n, semilla++);
        state.SetIterationTime(t.segundos);
        colocadas.push_back(t.bolas);
        intentos += t.intentos;
        segundos += t.segundos;
    }
    state.counters["budget_fraction"] = segundos / static_cast<double>(state.iterations()) / kPresupuesto;
    std::sort(colocadas.begin(), colocadas.end());
    state.counters["balls_placed_median"] = colocadas[colocadas.size() / 2];
    state.counters["balls_placed_min"] = colocadas.front();
    state.counters["balls_placed_max"] = colocadas.back();
    state.counters["attempts"] = static_cast<double>(intentos) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(colocarTarjeta)
    ->Name("placement")
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(150)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(capacidad)
    ->Name("capacity")
    ->Arg(400)
    ->Iterations(101)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
