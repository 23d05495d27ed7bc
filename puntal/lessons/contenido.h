#pragma once
// A lesson's content ("3,1-5,8") as the entries it is made of, in order.
#include <cstdint>
#include <vector>

// One entry: a single number (desde == hasta, esRango false) or the range desde-hasta.
struct EntradaContenido {
    bool esRango;
    int32_t desde;
    int32_t hasta;

    bool operator==(const EntradaContenido&) const = default;
};

// Every comma and the end of the text close one entry; '-' turns the number so far into the
// lower bound of a range; digits accumulate (saturating at the 32-bit limit); every other
// character is skipped. So "" is the single entry 0 and "1,2," is 1, 2, 0.
std::vector<EntradaContenido> leerContenido(const char* texto);
