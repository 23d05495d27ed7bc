#pragma once
// How finely a full-screen frame's picture is drawn. Where drawing the picture at the display's
// resolution cannot keep up with 60 frames a second, it is drawn at a lower one and scaled up to
// the letterbox (presentation.cpp), so the cost of a frame is bounded by the picture, not the screen.
//
// The rule, from the frames themselves: a frame's drawing time (from its start until GL has
// finished it, the copy to the screen aside) has half a step (1/120 s) to itself, the other half
// being left to show it. Levels draw 1, 1/2, 1/4, 1/8 and 1/16 of the pixels (each side scaled
// by the same factor, so balls stay round and the whole picture is drawn, only coarser). Two
// frames in a row over the budget go down as many levels as the faster of them needs to fit it
// (the cost of a software renderer follows the pixels drawn); a single slow frame (a window's
// first, a moment of load) changes nothing. After 120 frames in a row drawn in under a third of
// the budget (the level above, twice the pixels, would still fit), one level up, back to full
// resolution in the end. Never below the program's own picture: the levels stop where a side
// would be drawn with fewer pixels than the picture has (so a display no larger than the picture
// is always drawn in full: what costs there is not the pixels).
#include <chrono>
#include <cstdint>

namespace window {

class DrawScale {
public:
    static constexpr int32_t kLowest = 4;  // 1/16 of the pixels: each side at 1/4, at most
    static constexpr std::chrono::nanoseconds kBudget{1'000'000'000 / 120};
    static constexpr int32_t kFastFramesToRise = 120;

    // The factor each side of the picture is drawn at: 2^(-level/2).
    double factor() const;
    int32_t level() const { return level_; }
    // Whether the picture can be drawn at a lower resolution at all (else nothing to measure).
    bool scalable() const { return lowest_ > 0; }
    // The picture is `picture` pixels high (or wide) and is shown at `shown`: the lowest level
    // draws it with no fewer pixels than its own.
    void fit(int32_t picture, int32_t shown);
    // A frame was drawn at the current level in `drawing`.
    void drawn(std::chrono::nanoseconds drawing);

private:
    int32_t level_ = 0;
    int32_t lowest_ = kLowest;
    int64_t slow_ = 0;  // the drawing time of the frame before, in ns, if it was over the budget
    int32_t fast_ = 0;  // frames in a row under a third of it
};

}  // namespace window
