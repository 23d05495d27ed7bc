// Lessons far longer than any in use against a lesson of 5 cards: what the lesson's length
// costs the display program.
//   - start/<lesson>: the real program on a virtual display of its own, from just before the
//     process is made to its first presented frame (its frame log's first line), and its peak
//     memory until then (VmHWM, read every 0.2 ms while waiting and once more at that frame).
//   - script/<lesson>: in process (SDL offscreen GL), the lesson script's own work: making it
//     (reading the settings, expanding the lesson), then its behaviour pass (Guion::vivir) in
//     every frame of the lesson's first 10 s, kept apart for the frames where a card starts
//     (which place the card's balls) and the others; reported against the 1/60 s frame.
#include "bench/mediana.h"
#include "bench/mundo_programa.h"
#include "bench/virtual_display.h"
#include "common/launch_token.h"
#include "puntal/frame/dios.h"
#include "puntal/frame/universo.h"
#include "puntal/lessons/guion.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr double kPresupuesto = 1.0 / 60.0;  // seconds per frame
constexpr int kCuadrosMedidos = 600;         // 10 s of lesson

struct Leccion {
    const char* nombre;
    const char* ajustes;
};

const Leccion kLecciones[] = {
    {"5_cards", "[General]\nTiempoBit=2\n[Lecciones]\nLeccion1=1-5\n"},
    {"1-2147483647", "[General]\nTiempoBit=2\n[Lecciones]\nLeccion1=1-2147483647\n"},
    {"1-1000000", "[General]\nTiempoBit=2\n[Lecciones]\nLeccion1=1-1000000\n"},
    {"5_cards/TiempoBit_0", "[General]\nTiempoBit=0\n[Lecciones]\nLeccion1=1-5\n"},
    {"5_cards_of_100/TiempoBit_0", "[General]\nTiempoBit=0\n[Lecciones]\nLeccion1=96-100\n"},
    {"1-20000/TiempoBit_0", "[General]\nTiempoBit=0\n[Lecciones]\nLeccion1=1-20000\n"},
};

// Peak resident memory of a running process in MB, or nothing once it is gone.
std::optional<double> picoDeMemoria(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string linea;
    while (std::getline(status, linea))
        if (linea.rfind("VmHWM:", 0) == 0) return std::stod(linea.substr(6)) / 1024.0;
    return std::nullopt;
}

bool tieneLinea(const std::filesystem::path& archivo) {
    std::error_code e;
    return std::filesystem::file_size(archivo, e) > 0 && !e;
}

void arranque(benchmark::State& state, const Leccion& leccion) {
    VirtualDisplay display;
    if (!display.started(state)) return;
    double sumaCuadro = 0, sumaMemoria = 0;
    for (auto _ : state) {
        testsupport::TempDir dir;
        testsupport::writeFile(dir / "Tablero.ini", leccion.ajustes);
        testsupport::ProcessOptions o;
        o.cwd = dir.path();
        o.env["DISPLAY"] = display.name();
        o.env["SDL_AUDIODRIVER"] = "dummy";
        o.env["PUNTAL_FRAME_LOG"] = (dir / "frames.log").string();

        const Clock::time_point inicio = Clock::now();
        testsupport::Process p({testsupport::builtProgram("Puntal").string(), common::kLaunchToken}, o);
        std::optional<Clock::duration> cuadro;
        double memoria = 0;
        while (!cuadro && Clock::now() - inicio < 60s && p.running()) {
            const bool visto = tieneLinea(dir / "frames.log");
            const Clock::time_point ahora = Clock::now();
            if (auto m = picoDeMemoria(p.pid())) memoria = std::max(memoria, *m);
            if (visto) cuadro = ahora - inicio;
            else std::this_thread::sleep_for(200us);
        }
        p.kill(SIGKILL);
        p.wait(10s);
        if (!cuadro) {
            state.SkipWithError("no frame was presented within 60 s");
            return;
        }
        const double segundos = std::chrono::duration<double>(*cuadro).count();
        state.SetIterationTime(segundos);
        sumaCuadro += segundos;
        sumaMemoria += memoria;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["first_frame_ms"] = sumaCuadro / n * 1000;
    state.counters["peak_MB"] = sumaMemoria / n;
}

void guion(benchmark::State& state, const Leccion& leccion) {
    std::vector<double> hacer, primero, conTarjeta, sinTarjeta;
    for (auto _ : state) {
        MundoPrograma mundo(leccion.ajustes);
        if (!mundo.error().empty()) {
            state.SkipWithError(mundo.error().c_str());
            return;
        }
        Guion* g = mundo.guion();
        Universo* universo = mundo.universo();
        // Another script made from the same settings, timed, then let go.
        const auto antesDeHacer = Clock::now();
        Guion* otro = new Guion(g, g->dios, false);
        hacer.push_back(std::chrono::duration<double>(Clock::now() - antesDeHacer).count());
        otro->muerta = true;
        universo->Espacio::avanzar();

        // The frames of the program's own script, each with the world's removal and motion
        // but without drawing, until the lesson ends (the program stops there).
        for (int cuadro = 0; cuadro < kCuadrosMedidos && g->dios->encendido; ++cuadro) {
            const bool empieza = g->pasosPorBit > 0 ? g->pasos % g->pasosPorBit == 0 : g->pasos == 0;
            const auto antes = Clock::now();
            g->vivir();
            const double s = std::chrono::duration<double>(Clock::now() - antes).count();
            // The frame that ends the lesson also writes the progress: not the lesson's length.
            if (g->dios->encendido || cuadro == 0)
                (cuadro == 0 ? primero : empieza ? conTarjeta : sinTarjeta).push_back(s);
            universo->Espacio::avanzar();
        }
    }
    state.counters["make_script_ms"] = mediana(hacer) * 1000;
    state.counters["first_frame_script_ms"] = mediana(primero) * 1000;
    state.counters["card_start_script_ms"] = mediana(conTarjeta) * 1000;
    state.counters["frame_script_us"] = mediana(sinTarjeta) * 1e6;
    const double peor = sinTarjeta.empty() ? 0 : *std::max_element(sinTarjeta.begin(), sinTarjeta.end());
    state.counters["frame_script_max_us"] = peor * 1e6;
    state.counters["frame_script_budget_fraction"] = peor / kPresupuesto;
}

const bool registrados = [] {
    for (const Leccion& l : kLecciones) {
        benchmark::RegisterBenchmark((std::string("start/") + l.nombre).c_str(), arranque, l)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("script/") + l.nombre).c_str(), guion, l)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
