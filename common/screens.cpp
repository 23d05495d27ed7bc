/*
 * Puts screens in a repeatable order and turns a 1-based number into a place in that order.
 */
#include "common/screens.h"

#include <algorithm>
#include <tuple>

namespace common {

std::vector<Screen> orderScreens(std::vector<Screen> screens) {
    if (screens.empty()) return screens;
    auto primary = std::find_if(screens.begin(), screens.end(), [](const Screen& s) { return s.primary; });
    if (primary == screens.end()) primary = screens.begin();
    // Rotating moves the primary to the front and keeps the others in their order.
    std::rotate(screens.begin(), primary, primary + 1);
    std::stable_sort(screens.begin() + 1, screens.end(), [](const Screen& a, const Screen& b) {
        const int64_t areaA = int64_t(a.width) * a.height, areaB = int64_t(b.width) * b.height;
        // The areas are swapped between the sides so that the larger screen sorts first.
        return std::tie(a.x, a.y, areaB, a.name) < std::tie(b.x, b.y, areaA, b.name);
    });
    return screens;
}

size_t screenIndex(int64_t number, size_t count) {
    // Number 0 must be excluded before subtracting 1; with count 2, numbers 0 and 3 both give 0.
    return number >= 1 && uint64_t(number) <= count ? size_t(number - 1) : 0;
}

}  // namespace common
