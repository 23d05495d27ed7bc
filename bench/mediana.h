#pragma once
// The middle of a set of measurements (the mean of the two middle ones for an even count): what
// the benchmarks quote on a noisy, shared machine. Empty sets give 0.
#include <algorithm>
#include <vector>

inline double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
