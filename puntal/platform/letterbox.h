#pragma once
// Where a picture goes when it is scaled to fit a larger drawable at its own aspect ratio.
#include "common/screens.h"

#include <cstdint>
#include <vector>

namespace window {

struct Rect {
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

// The largest rectangle of the picture's aspect that fits the drawable, centred (GL window
// coordinates: origin at the lower left).
Rect fitPicture(int32_t drawableWidth, int32_t drawableHeight, int32_t pictureWidth, int32_t pictureHeight);

// The part of the screen `on` that every screen overlapping it shows too, relative to its top
// left corner (origin at the upper left): a mirror at a lower resolution shows only the top
// left of the picture it shares, so a picture kept to this part is whole on each. All of `on`
// where nothing else overlaps it.
Rect sharedArea(const common::Screen& on, const std::vector<common::Screen>& screens);

// The screen numbered `number` (common/screens.h: 1 the primary, 2 and on the others; one that
// names none, the primary) among `screens` as the window system lists them: its `bounds`, and
// the part of it a mirror shows too (`shared`, sharedArea). False when there are none.
bool chosenScreen(const std::vector<common::Screen>& screens, int32_t number, Rect& bounds, Rect& shared);

// The part `shared` of a window of `windowWidth` x `windowHeight` (window pixels from its upper
// left; 0 wide: all of it) in its drawable of `drawableWidth` x `drawableHeight` pixels (which a
// scaled Wayland output makes larger), in GL window coordinates (from the lower left) and
// within the drawable: the whole drawable where `shared` is empty or nothing of it is left.
Rect sharedInDrawable(const Rect& shared, int32_t windowWidth, int32_t windowHeight, int32_t drawableWidth,
                      int32_t drawableHeight);

}  // namespace window
