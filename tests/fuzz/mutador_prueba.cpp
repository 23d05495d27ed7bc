/*
 * Makes test inputs from one random generator: fresh random strings, or a given string put through
 * one to eight edits. Both kinds draw from the same stream, so a result depends on the calls made
 * before it as well as on the seed.
 */
#include "tests/fuzz/mutador_prueba.h"

#include <cstdlib>

Mutador::Mutador(uint64_t semilla) {
    // Text that is not a number reads as 0, which then becomes the seed.
    if (const char* fija = std::getenv("PUNTAL_FUZZ_SEED")) semilla = std::strtoull(fija, nullptr, 10);
    semilla_ = semilla;
    azar_.seed(semilla);
}

std::string Mutador::aleatorio(size_t maximo) {
    std::string s(hasta(maximo + 1), '\0');
    for (char& c : s) c = static_cast<char>(azar_());
    return s;
}

std::string Mutador::mutar(std::string s, const std::vector<std::string>& fichas) {
    const int cambios = 1 + static_cast<int>(hasta(8));
    for (int i = 0; i < cambios; ++i) {
        // The + 1 lets an insertion land after the last character; an empty string gives 0.
        const size_t donde = hasta(s.size() + 1);
        switch (hasta(7)) {
        case 0:  // flip a bit
            if (!s.empty()) s[hasta(s.size())] ^= static_cast<char>(1 << hasta(8));
            break;
        case 1:  // a random byte
            if (!s.empty()) s[hasta(s.size())] = static_cast<char>(azar_());
            break;
        case 2:  // cut a piece out
            // A count running past the end just removes what is left.
            s.erase(donde, hasta(64));
            break;
        case 3:  // repeat a piece
            if (!s.empty()) {
                size_t desde = hasta(s.size());
                s.insert(donde, s.substr(desde, hasta(128)));
            }
            break;
        case 4:  // a token the parser cares about
            if (!fichas.empty()) s.insert(donde, fichas[hasta(fichas.size())]);
            break;
        case 5:  // cut the end off
            s.resize(hasta(s.size() + 1));
            break;
        case 6:  // a little random noise
            s.insert(donde, aleatorio(8));
            break;
        }
    }
    return s;
}
