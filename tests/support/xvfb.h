#pragma once
// The virtual display that the test set-up started for the process tests.
#include <string>

namespace testsupport {

// The display name (":N") of the shared virtual display; empty when none runs.
std::string xvfbDisplay();

}  // namespace testsupport
