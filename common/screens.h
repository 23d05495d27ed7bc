#pragma once
// Which screen a lesson is shown on. Tablero offers the screens by number and Puntal shows the
// lesson on the one of that number, so both number them here, by one rule over what their
// window systems tell them (the same list on X11: RandR's monitors).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace common {

// A screen as the window system describes it: its rectangle on the desktop, in pixels.
struct Screen {
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool primary = false;
    std::string name;

    bool operator==(const Screen&) const = default;
};

// The screens in the order they are numbered from 1: the primary first (the first one listed
// when none is marked), then the others by their top left corner, left to right and then top
// to bottom; where two share a corner (a mirror), the larger first, then by name.
std::vector<Screen> orderScreens(std::vector<Screen> screens);

// The place in a list of `count` ordered screens of the screen with the number `number`; the
// primary's (0) for a number that names none.
size_t screenIndex(int64_t number, size_t count);

}  // namespace common
