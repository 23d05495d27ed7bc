// Start of the display program, as a process on a virtual display of its own, to its first
// presented frame and to the first sound it makes, started as the control program starts it;
// and, in turn with it, the start of a minimal SDL and GL program to its first frame (the
// floor: what opening a window with GL costs here), and of the same program drawing one lit
// ball before that frame (what any first drawing adds). The clock starts just before the process
// is made. The first frame is the moment its frame log (PUNTAL_FRAME_LOG, written line by
// line right after each present) first holds a line; the first sound the moment the
// recording of SDL's disk audio driver first holds a non-zero sample. Both files are watched
// every 0.2 ms, so each time is late by at most that.
#include "bench/mediana.h"
#include "bench/virtual_display.h"
#include "common/launch_token.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The recording read as it grows: whether a non-zero 16-bit sample has arrived.
class Grabacion {
public:
    explicit Grabacion(std::filesystem::path archivo) : archivo_(std::move(archivo)) {}
    bool tieneSonido() {
        std::ifstream in(archivo_, std::ios::binary);
        if (!in) return false;
        in.seekg(static_cast<std::streamoff>(leidos_));
        std::vector<char> nuevo(64 * 1024);
        in.read(nuevo.data(), static_cast<std::streamsize>(nuevo.size()));
        const size_t n = static_cast<size_t>(in.gcount()) & ~size_t{1};
        leidos_ += n;
        for (size_t i = 0; i < n; i += 2)
            if (nuevo[i] != 0 || nuevo[i + 1] != 0) return true;
        return false;
    }

private:
    std::filesystem::path archivo_;
    size_t leidos_ = 0;
};

bool tieneLinea(const std::filesystem::path& archivo) {
    std::error_code e;
    return std::filesystem::file_size(archivo, e) > 0 && !e;
}

struct Arranque {
    std::optional<double> cuadro, sonido;  // seconds from the start
    std::string error;
};

// Starts `programa` (with `argumento`) in a directory with a lesson of one card of three balls
// (which says "3"), and watches for its first frame and, when `conSonido`, its first sound.
Arranque arrancar(const std::string& display, const std::string& programa, const std::string& argumento,
                  bool conSonido) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "Tablero.ini", "[General]\nTiempoBit=2\n[Lecciones]\nLeccion1=3\n");
    testsupport::ProcessOptions o;
    o.cwd = dir.path();
    o.env["DISPLAY"] = display;
    o.env["SDL_AUDIODRIVER"] = "disk";
    o.env["SDL_DISKAUDIOFILE"] = (dir / "sound.raw").string();
    o.env["PUNTAL_FRAME_LOG"] = (dir / "frames.log").string();
    Grabacion grabacion(dir / "sound.raw");

    const Clock::time_point inicio = Clock::now();
    testsupport::Process p({testsupport::builtProgram(programa).string(), argumento}, o);
    std::optional<Clock::duration> cuadro, sonido;
    for (bool vivo = true; !(cuadro && (sonido || !conSonido));) {
        const Clock::time_point ahora = Clock::now();
        if (!cuadro && tieneLinea(dir / "frames.log")) cuadro = ahora - inicio;
        if (conSonido && !sonido && grabacion.tieneSonido()) sonido = ahora - inicio;
        if (!vivo || ahora - inicio > 30s) break;  // one last look after the end
        vivo = p.running();
        std::this_thread::sleep_for(200us);
    }
    testsupport::ProcessResult r = p.wait(30s);
    Arranque a;
    if (!r.exited || r.status != 0) a.error = programa + " failed: " + r.err;
    else if (!cuadro) a.error = programa + ": no frame was presented";
    else if (conSonido && !sonido) a.error = programa + ": no sound was recorded";
    if (cuadro) a.cuadro = std::chrono::duration<double>(*cuadro).count();
    if (sonido) a.sonido = std::chrono::duration<double>(*sonido).count();
    return a;
}

void arranque(benchmark::State& state) {
    VirtualDisplay display;
    if (!display.started(state)) return;
    std::vector<double> cuadros, sonidos, suelos, suelosConBola, proporciones, bolaSobreSuelo,
        sobreSueloConBola;
    for (auto _ : state) {
        const Arranque suelo = arrancar(display.name(), "programa_minimo", "", false);
        const Arranque sueloConBola = arrancar(display.name(), "programa_minimo", "--bola", false);
        const Arranque puntal = arrancar(display.name(), "Puntal", common::kLaunchToken, true);
        for (const Arranque* a : {&suelo, &sueloConBola, &puntal}) {
            if (!a->error.empty()) {
                state.SkipWithError(a->error.c_str());
                return;
            }
        }
        state.SetIterationTime(*puntal.cuadro);
        cuadros.push_back(*puntal.cuadro);
        sonidos.push_back(*puntal.sonido);
        suelos.push_back(*suelo.cuadro);
        suelosConBola.push_back(*sueloConBola.cuadro);
        proporciones.push_back(*puntal.cuadro / *suelo.cuadro);
        bolaSobreSuelo.push_back(*sueloConBola.cuadro / *suelo.cuadro);
        sobreSueloConBola.push_back(*puntal.cuadro / *sueloConBola.cuadro);
    }
    state.counters["first_frame_ms"] = mediana(cuadros) * 1000;
    state.counters["first_sound_ms"] = mediana(sonidos) * 1000;
    state.counters["floor_ms"] = mediana(suelos) * 1000;
    state.counters["floor_one_ball_ms"] = mediana(suelosConBola) * 1000;
    // Each start over the floor's start just before it (the goal: 1.10 at most); the floor that
    // draws one lit ball over the floor (what the GL driver's first drawing costs any program);
    // the display program over that floor (what is its own).
    state.counters["over_floor"] = mediana(proporciones);
    state.counters["one_ball_over_floor"] = mediana(bolaSobreSuelo);
    state.counters["over_floor_one_ball"] = mediana(sobreSueloConBola);
}

}  // namespace

// The time shown is the display program's first frame; the counters give medians.
BENCHMARK(arranque)->Name("startup/Puntal")->UseManualTime()->Iterations(7)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
