#include "xvfb.h"

#include <cstdlib>
#include <fstream>

namespace testsupport {

std::string xvfbDisplay() {
    const char* file = std::getenv("PUNTAL_XVFB_FILE");
    if (!file) return {};
    std::ifstream in(file);
    std::string display;
    in >> display;
    return display;
}

}  // namespace testsupport
