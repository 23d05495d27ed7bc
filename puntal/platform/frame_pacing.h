#pragma once
// The world steps 60 times a second of wall clock, whatever the display's refresh rate and
// however long a frame takes to draw: a lesson counts its time in steps, so a card lasts its set
// time on any machine, and only the number of pictures shown drops on a slow one.
#include <chrono>
#include <cstdint>

namespace window {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int64_t kStepsPerSecond = 60;
    // The most steps one frame runs: steps due beyond them are run by the next frames, so a
    // one-off slow frame (a window's first ones) costs the card no time.
    static constexpr int32_t kMaxSteps = 15;
    // The most steps the schedule stays behind. Further behind (a stalled machine), the steps
    // beyond them are given up for lost and the schedule moves on: nothing is fast-forwarded.
    static constexpr int32_t kMaxBehind = 60;

    // A frame begins at `now`: how many steps of the world it is to run, from 1 to kMaxSteps.
    // Step k is due at the schedule's start + k / 60 s. The frame runs the next step, and
    // before it every step whose time has already passed. With `swapWaits` (the buffer swap
    // waits for the display) the frame is shown about a step from now: it may then run no step
    // at all (a display faster than 60 Hz), and half a step's jitter counts as on time.
    int32_t steps(Clock::time_point now, bool swapWaits = false);

    // The frame ran `ran` steps (at most what steps gave; fewer leaves the rest due): when it is
    // to be shown, at its last step's time (past when the frame is late: then at once).
    Clock::time_point deadline(int32_t ran);
    // The frame ran `ran` steps and shows nothing (its picture is the one on the screen): when
    // the next frame is to begin: the time of the last step run (by then the next one is due).
    // Steps keep their time whether their pictures are shown or not.
    Clock::time_point rest(int32_t ran);

    // What the frame just shown cost: `drawing` from its beginning until it was ready to show,
    // `showing` for the swap to show it (the program's own wait aside). Under the program's own
    // pacing a frame is begun and handed to the swap that much ahead (averaged over the last
    // frames), so it appears at its step's time even where showing a picture is slow itself (a
    // large display's copy to the screen).
    void cost(Clock::duration drawing, Clock::duration showing);

    // When the frame was actually shown. The schedule counts from the moment its first frame
    // appeared (the very first present of a window can take long).
    void presented(Clock::time_point at);

    // The steps run so far.
    int64_t stepsRun() const { return done_; }

private:
    Clock::time_point at(int64_t step) const;

    bool started_ = false;  // a frame has been shown
    Clock::time_point start_;
    int64_t done_ = 0;                       // steps run since start_
    Clock::duration drawing_{}, showing_{};  // averages of cost
};

}  // namespace window
