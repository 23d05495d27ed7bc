#pragma once
// The presentation of the window's frames, on SDL and GL: each frame runs the world's steps due
// (60 a second by the clock, frame_pacing.h) and is presented at its last step's time, only when
// its picture changed; full screen, the picture at its own aspect in the letterbox (letterbox.h),
// kept to the part a mirroring screen shows too, and drawn at a lower resolution where drawing
// it in full is slow (draw_scale.h). With PUNTAL_FRAME_LOG=path each present is logged as
// "<frame> <seconds since the first present> <the step it shows, from 0>".
#include "puntal/platform/letterbox.h"
#include "puntal/platform/window.h"

#include <cstdint>

namespace window {

// One frame's painting: make the context current before drawing, and learn how many steps of
// the world the frame is to run (the world steps 60 times a second of wall clock, see
// frame_pacing.h); after it, flush and present the back buffer at the time of the last step it
// ran (`stepsRun`, at most what beginPaint gave; the rest stay due).
int32_t beginPaint(Handle window, GLContext context);
// Whether this frame, begun, may leave the screen as it is when its picture is `unchanged` from
// the last one shown: a picture is drawn and presented only when it changes, so a still card
// costs its first frame and then only its steps. Not right after the window was exposed or
// resized (the screen may not hold the picture). A frame that leaves the screen as it is draws
// nothing and presents nothing: endPaint sleeps until a step is due again. Every display tried
// keeps the last picture presented without a present again: X11 without a compositor (an
// expose is told) and with one (its copy of the window), and Wayland (the surface's buffer).
bool keepsUnchangedPicture();
void endPaint(Handle window, int32_t stepsRun, bool unchanged = false);

// What the window tells the presentation (window.cpp). Its GL context is made: whether the
// buffer swap waits for the display (then that wait paces the frames), and whether GL can draw
// into a framebuffer of a lower resolution.
void presentWith(bool swapWaits, bool canScale);
// Full screen: the picture of `width` x `height` goes into the letterbox, kept to `shared` (the
// part of the screen a mirror shows too, in window pixels from the upper left; 0 wide: all).
void letterboxPicture(int32_t width, int32_t height);
void keepToShared(const Rect& shared);
// The screen may not hold the last picture presented (the window exposed or resized): the next
// frame is drawn and presented.
void pictureLost();

}  // namespace window
