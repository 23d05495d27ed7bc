#pragma once
// A virtual display of the benchmark's own (not the test run's shared one), started and
// stopped with the test set-up's scripts.
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

class VirtualDisplay {
public:
    VirtualDisplay() {
        testsupport::runProcess({PUNTAL_XVFB_START, state_.string()});
        std::ifstream in(state_);
        in >> name_;
    }
    ~VirtualDisplay() { testsupport::runProcess({PUNTAL_XVFB_STOP, state_.string()}); }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when the display did not start.
    const std::string& name() const { return name_; }
    // Whether the display started; when not, `state` skips the benchmark and says why.
    bool started(benchmark::State& state) const {
        if (name_.empty()) state.SkipWithError("no virtual display");
        return !name_.empty();
    }

private:
    testsupport::TempDir dir_;
    std::filesystem::path state_ = dir_ / "xvfb.display";
    std::string name_;
};
