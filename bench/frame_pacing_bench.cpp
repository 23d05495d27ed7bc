// Frame pacing of the display program's window, measured on the test program under a virtual
// display of its own (no vertical sync there: the pacing is the program's alone). The time of
// 600 steps comes from the program's frame log (PUNTAL_FRAME_LOG), not from a stopwatch
// around the process, so start-up is not counted. A run outside 10.0 s +- 1 % is an error.
#include "bench/virtual_display.h"
#include "tests/support/frame_log.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

void pacing(benchmark::State& state, const char* program) {
    VirtualDisplay display;
    if (!display.started(state)) return;
    for (auto _ : state) {
        testsupport::TempDir dir;
        testsupport::ProcessOptions o;
        o.env["DISPLAY"] = display.name();
        o.env["PUNTAL_FRAME_LOG"] = (dir / "frames.log").string();
        o.timeout = 60s;
        auto r = testsupport::runProcess({testsupport::builtProgram(program), "cuadros=601"}, o);
        if (!r.exited || r.status != 0) {
            state.SkipWithError(("the program failed: " + r.err).c_str());
            return;
        }
        std::vector<double> t = testsupport::readFrameLog(dir / "frames.log");
        if (testsupport::stepsShown(dir / "frames.log") != 601) {
            state.SkipWithError("the frame log does not end at step 600");
            return;
        }
        double total = t.back() - t.front();
        double longest = 0;
        for (size_t i = 1; i < t.size(); ++i) longest = std::max(longest, t[i] - t[i - 1]);
        state.SetIterationTime(total);
        state.counters["seconds_600_frames"] = total;
        state.counters["longest_frame_ms"] = longest * 1000;
        if (total < 9.9 || total > 10.1) {
            state.SkipWithError(("600 frames took " + std::to_string(total) + " s").c_str());
            return;
        }
    }
}

BENCHMARK_CAPTURE(pacing, full_screen, "programa_prueba_pantalla")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(pacing, windowed, "programa_prueba_ventana")
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
