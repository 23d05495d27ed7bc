// Start of the display program, as a process on a virtual display of its own, to its first
// presented frame and to the first sound it makes. The clock starts just before the process
// is made. The first frame is the moment its frame log (PUNTAL_FRAME_LOG, written line by
// line right after each present) first holds a line; the first sound the moment the
// recording of SDL's disk audio driver first holds a non-zero sample. Both files are watched
// every 0.2 ms, so each time is late by at most that.
#include "platform/launch_token.h"
#include "process.h"
#include "temp_dir.h"
#include "virtual_display.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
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

void arranque(benchmark::State& state) {
    VirtualDisplay display;
    if (display.name().empty()) {
        state.SkipWithError("no virtual display");
        return;
    }
    double sumaCuadro = 0, sumaSonido = 0;
    for (auto _ : state) {
        testsupport::TempDir dir;
        // One card of three balls, which says "3"; the token spares the closing card.
        testsupport::writeFile(dir / "Tablero.ini", "[General]\nTiempoBit=2\n[Lecciones]\nLeccion1=3\n");
        testsupport::ProcessOptions o;
        o.cwd = dir.path();
        o.env["DISPLAY"] = display.name();
        o.env["SDL_AUDIODRIVER"] = "disk";
        o.env["SDL_DISKAUDIOFILE"] = (dir / "sound.raw").string();
        o.env["PUNTAL_FRAME_LOG"] = (dir / "frames.log").string();
        Grabacion grabacion(dir / "sound.raw");

        const Clock::time_point inicio = Clock::now();
        testsupport::Process p({testsupport::builtProgram("Puntal").string(), platform::kLaunchToken}, o);
        std::optional<Clock::duration> cuadro, sonido;
        for (bool vivo = true; !(cuadro && sonido);) {
            const Clock::time_point ahora = Clock::now();
            if (!cuadro && tieneLinea(dir / "frames.log")) cuadro = ahora - inicio;
            if (!sonido && grabacion.tieneSonido()) sonido = ahora - inicio;
            if (!vivo || ahora - inicio > 30s) break;   // one last look after the end
            vivo = p.running();
            std::this_thread::sleep_for(200us);
        }
        testsupport::ProcessResult r = p.wait(30s);
        if (!r.exited || r.status != 0) {
            state.SkipWithError(("the program failed: " + r.err).c_str());
            return;
        }
        if (!cuadro || !sonido) {
            state.SkipWithError(cuadro ? "no sound was recorded" : "no frame was presented");
            return;
        }
        const double segundosCuadro = std::chrono::duration<double>(*cuadro).count();
        const double segundosSonido = std::chrono::duration<double>(*sonido).count();
        state.SetIterationTime(segundosCuadro);
        sumaCuadro += segundosCuadro;
        sumaSonido += segundosSonido;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["first_frame_ms"] = sumaCuadro / n * 1000;
    state.counters["first_sound_ms"] = sumaSonido / n * 1000;
}

}  // namespace

// The time shown is the first frame's; the counters give both.
BENCHMARK(arranque)->Name("startup/Puntal")->UseManualTime()->Iterations(3)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
