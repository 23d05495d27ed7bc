// libFuzzer: the settings file, read and written.
#include "common/profile.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Round-trips each input through a scratch file: a snapshot reads one setting within its size
// limit, and even-sized inputs without a file problem also get a value stored and read back; any
// mismatch aborts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The process id keeps fuzzers running in parallel off each other's file.
    static const std::string file = "/tmp/puntal-fuzz-" + std::to_string(getpid()) + ".ini";
    // A static initialiser runs once, so the removal is registered once per process.
    static const bool cleanup = (std::atexit([] { std::remove(file.c_str()); }), true);
    (void)cleanup;
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    const common::ProfileSnapshot before(file.c_str());
    if (before.read("General", "TiempoBit", "40", 64).size() >= 64) std::abort();
    // A file that is not text is never written into.
    if (size % 2 == 0 && before.problem() == common::FileProblem::none) {
        if (!common::writeProfileStrings({{"General", "PaseActual", "7"}}, file.c_str())) std::abort();
        if (common::ProfileSnapshot(file.c_str()).read("General", "PaseActual", "-", 64) != "7") std::abort();
    }
    return 0;
}
