#pragma once
// The launch a started program belongs to, told to the window manager: on X11 a
// startup-notification id (DESKTOP_STARTUP_ID) carrying the X server's time at the launch,
// which window managers honour when they decide whether the program's window may take the focus
// from ours.
#include <QObject>
#include <string>

namespace tablero {

class Activacion : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // "DESKTOP_STARTUP_ID=Tablero<pid>-<n>_TIME<time>" for the program started now; empty where
    // there is no such time (not X11, or the display does not answer).
    std::string entornoDeArranque();

private:
    int arranques_ = 0;
};

// On X11, whether the window that has the keyboard is a lesson's (Puntal's window, whose class
// is "CDios"): a Tablero opened then shows its dialog without taking the keyboard, which window
// managers answer by keeping the new window below the lesson.
bool leccionConElTeclado();

}  // namespace tablero
