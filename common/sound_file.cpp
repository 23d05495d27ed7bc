#include "common/sound_file.h"

#include "common/ascii.h"

#include <cstring>
#include <filesystem>

namespace common {

namespace {

// The "Idioma" text ends up in the name, so a name could reach outside the working directory
// ("/../../x"): only names of a file in it are opened.
bool isFileName(const char* name) {
    return name[0] != '\0' && std::strchr(name, '/') == nullptr && std::strcmp(name, ".") != 0 &&
           std::strcmp(name, "..") != 0;
}

}  // namespace

std::string findSoundFile(const char* name) {
    if (!isFileName(name)) return {};
    namespace fs = std::filesystem;
    std::string chosen;
    std::error_code error;
    for (fs::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
        std::string candidate = it->path().filename().string();
        if (candidate == name) return candidate;
        if (sameIgnoringAsciiCase(candidate, name) && (chosen.empty() || candidate < chosen))
            chosen = std::move(candidate);
    }
    return chosen;
}

}  // namespace common
