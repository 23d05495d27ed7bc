#pragma once
// The launch a started program belongs to, told to the window manager: on X11 a
// startup-notification id (DESKTOP_STARTUP_ID) carrying the X server's time at the launch,
// which window managers honour when they decide whether the program's window may take the focus
// from ours.
#include <string>

namespace tablero {

// "DESKTOP_STARTUP_ID=Tablero<pid>-<n>_TIME<time>" for the program started now (the n-th launch
// of this Tablero, whichever dialog started it); empty where there is no such time (not X11, or
// the display does not answer).
std::string entornoDeArranque();

// On X11, whether the window that has the keyboard is a lesson's (Puntal's window, whose class
// is "CDios"): a Tablero opened then shows its dialog without taking the keyboard, which window
// managers answer by keeping the new window below the lesson.
bool leccionConElTeclado();

}  // namespace tablero
