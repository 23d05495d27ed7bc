// Writes one key of a settings file over and over, for the test that kills a writer at
// random moments. Each value is "v<n>" followed by padding, so every write is large.
#include "common/profile.h"

#include <string>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string padding(200000, 'x');
    for (long n = 0;; ++n) {
        std::string value = "v" + std::to_string(n) + padding;
        common::writeProfileStrings({{"General", "Valor", value}}, argv[1]);
    }
}
