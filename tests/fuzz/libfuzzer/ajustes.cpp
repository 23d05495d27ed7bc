// libFuzzer: the settings file, read and written.
#include "common/profile.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Writes the input to a settings file named after the process, then reads one key into a 64-byte
// buffer. Inputs of even length also write a key and must read it back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string file = "/tmp/puntal-fuzz-" + std::to_string(getpid()) + ".ini";
    // Registered after the string is built, so at exit it runs before the string is destroyed.
    static const bool cleanup = (std::atexit([] { std::remove(file.c_str()); }), true);
    (void)cleanup;
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    char buffer[64];
    size_t n = common::readProfileString("General", "TiempoBit", "40", buffer, sizeof buffer, file.c_str());
    // A returned length of 64 or more would leave no room for the terminator.
    if (n >= sizeof buffer || buffer[n] != '\0') std::abort();
    if (size % 2 == 0) {
        if (!common::writeProfileString("General", "PaseActual", "7", file.c_str())) std::abort();
        n = common::readProfileString("General", "PaseActual", "-", buffer, sizeof buffer, file.c_str());
        if (std::string(buffer, n) != "7") std::abort();
    }
    return 0;
}
