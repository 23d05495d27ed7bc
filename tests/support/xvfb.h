#pragma once
// Virtual displays: the one the test set-up started for the process tests, and displays of a
// test's own (which it may resize, run a window manager on, or end).
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

#include <memory>
#include <string>

namespace testsupport {

// The display name (":N") of the shared virtual display; empty when none runs.
std::string xvfbDisplay();

// A virtual display of the test's own, of the given size ("1280x1024"), for as long as it
// lives.
class OwnDisplay {
public:
    explicit OwnDisplay(const std::string& size);
    // Instead of Xvfb, Xorg with its dummy video driver, for real RandR outputs: DUMMY0 (the
    // primary, lit at `size`) and DUMMY1 to DUMMY15, off until a test sets them with xrandr.
    struct DummyOutputs {};
    OwnDisplay(const std::string& size, DummyOutputs);
    ~OwnDisplay();
    bool running() { return xvfb_->running(); }
    const std::string& name() const { return name_; }
    // Ends the display server with `signal`, as a logout or a crash would.
    void end(int signal) { xvfb_->kill(signal); }
    // The environment a program needs to open its windows there, with silent sound.
    ProcessOptions options() const;

private:
    // Starts the server `command` gives for a display name, on the first free display number.
    void start(const std::vector<std::string>& command, std::chrono::milliseconds patience);

    std::unique_ptr<TempDir> dir_;  // the dummy driver's configuration and log
    std::string name_;
    std::unique_ptr<Process> xvfb_;
};

}  // namespace testsupport
