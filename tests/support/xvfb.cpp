#include "tests/support/xvfb.h"

#include <fstream>

namespace testsupport {

std::string xvfbDisplay() {
    std::ifstream in(std::string(PUNTAL_BUILD_DIR) + "/xvfb.display");
    std::string display;
    in >> display;
    return display;
}

}  // namespace testsupport
