// The start of a card's sound (reproducirSonido), which runs inside the frame the card starts
// in, against the 1/60 s frame: a built-in sound, files within the bounds of what is played
// (the largest and slowest to convert among them), and files that are refused. In process,
// on SDL's dummy audio driver (the device is opened before the clock runs).
#include "puntal/lessons/sonido.h"
#include "tests/support/audio_recording.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace {

using audiorecording::wave;

constexpr double kPresupuesto = 1.0 / 60.0;  // seconds per frame

std::string muestras(size_t bytes) {
    std::string d(bytes, '\0');
    for (size_t i = 0; i < bytes; ++i) d[i] = static_cast<char>((i * 37) & 0xFF);
    return d;
}

struct Caso {
    const char* nombre;  // the benchmark's and the file's
    std::string (*imagen)();
};

const Caso kCasos[] = {
    {"57.WAV", nullptr},  // built in: played from the program's own bytes
    {"1s_22050Hz_mono_16bit.WAV", [] { return wave(1, 22050, 16, muestras(22050 * 2)); }},
    {"5s_48000Hz_stereo_16bit.WAV", [] { return wave(2, 48000, 16, muestras(48000 * 4 * 5)); }},
    {"5s_8000Hz_stereo_8bit.WAV", [] { return wave(2, 8000, 8, muestras(8000 * 2 * 5)); }},
    {"4MiB_192000Hz_8ch_32bit.WAV", [] { return wave(8, 192000, 32, muestras(4 * 1024 * 1024 - 44)); }},
    {"refused_1KB_1Hz.WAV", [] { return wave(1, 1, 8, muestras(1000)); }},
    {"refused_6s_8000Hz.WAV", [] { return wave(1, 8000, 8, muestras(8000 * 6)); }},
    {"refused_8MiB.WAV", [] { return wave(2, 44100, 16, muestras(8 * 1024 * 1024)); }},
    {"refused_fifo.WAV", nullptr},
};

void inicio(benchmark::State& state, const Caso& caso) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testsupport::TempDir dir;
    testsupport::ScopedCwd cwd(dir.path());
    if (caso.imagen) testsupport::writeFile(dir / caso.nombre, caso.imagen());
    if (std::string(caso.nombre) == "refused_fifo.WAV") mkfifo(caso.nombre, 0600);
    const Texto nombre(caso.nombre);
    lecciones::reproducirSonido(Texto("0.WAV"));  // opens the device
    for (auto _ : state) lecciones::reproducirSonido(nombre);
    lecciones::reproducirSonido(Texto(""));
    state.counters["frame_fraction"] = benchmark::Counter(
        kPresupuesto, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

const bool registrados = [] {
    for (const Caso& c : kCasos)
        benchmark::RegisterBenchmark((std::string("sound_start/") + c.nombre).c_str(), inicio, c)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
