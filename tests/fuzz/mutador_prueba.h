#pragma once
// Generated and mutated inputs for the parsers that read outside input: random bytes, and
// valid inputs changed by flips, cuts, repeats, splices and tokens the parsers care about.
// Deterministic for a seed (PUNTAL_FUZZ_SEED overrides it, to repeat a failing run).
#include <cstdint>
#include <random>
#include <string>
#include <vector>

class Mutador {
public:
    explicit Mutador(uint64_t semilla);

    uint64_t semilla() const { return semilla_; }
    std::string aleatorio(size_t maximo);  // random bytes
    std::string mutar(std::string entrada, const std::vector<std::string>& fichas);
    size_t hasta(size_t n) { return n == 0 ? 0 : azar_() % n; }

private:
    uint64_t semilla_;
    std::mt19937_64 azar_;
};

// How many inputs each parser gets in one run.
inline constexpr int kEntradas = 3000;
