#pragma once
// The launch a started program belongs to, told to the window manager: on X11 a
// startup-notification id (DESKTOP_STARTUP_ID) carrying the time of the adult's key press or
// click that started it, which window managers honour when they decide whether the program's
// window may take the focus from ours.
#include <QObject>
#include <string>

namespace tablero {

class Activacion : public QObject {
    Q_OBJECT
public:
    // Watches the application's key presses and clicks for their window-system time.
    explicit Activacion(QObject* padre = nullptr);
    ~Activacion() override;

    // "DESKTOP_STARTUP_ID=Tablero<pid>-<n>_TIME<time>" for the next program started; empty
    // where there is no such time (not X11, or no key press or click yet).
    std::string entornoDeArranque();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    unsigned long tiempo_ = 0;
    int arranques_ = 0;
};

// On X11, whether the window that has the keyboard is a lesson's (Puntal's window, whose class
// is "CDios"): a Tablero opened then shows its dialog without taking the keyboard, which window
// managers answer by keeping the new window below the lesson.
bool leccionConElTeclado();

}  // namespace tablero
