#pragma once
// The frequency of a pure tone at 44,100 Hz, from its rising zero crossings; 0 with fewer than
// two. For the tests that check what a take or an import became.
#include "tablero/sonido/toma.h"

#include <cstdint>
#include <vector>

inline double frecuencia(const std::vector<int16_t>& m) {
    std::vector<size_t> subidas;
    for (size_t i = 1; i < m.size(); ++i)
        if (m[i - 1] < 0 && m[i] >= 0) subidas.push_back(i);
    if (subidas.size() < 2) return 0;
    return static_cast<double>(subidas.size() - 1) * tablero::kMuestrasPorSegundo /
           static_cast<double>(subidas.back() - subidas.front());
}
