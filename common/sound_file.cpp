/*
 * Resolves a sound name to the actual spelling of a directory entry, and reads or produces the
 * small text that names a recorded voice's base. readVoiceBase looks its file up through
 * findSoundFile, then opens the spelling found, relative to the working directory. A missing or
 * unreadable file and an unknown word all lead to the Spanish voice.
 */
#include "common/sound_file.h"

#include "common/ascii.h"
#include "common/regular_file.h"
#include "common/settings.h"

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

// A base file holds one short word; anything longer is not one.
constexpr size_t kBaseFileLimit = 64;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string findSoundFile(const char* name) { return findSoundFile(".", name); }

std::string findSoundFile(const std::filesystem::path& folder, const char* name) {
    if (!isFileName(name)) return {};
    namespace fs = std::filesystem;
    std::string chosen;
    std::error_code error;
    // A listing error ends the loop, and the best match found so far is returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string candidate = it->path().filename().string();
        if (candidate == name) return candidate;
        // Keeping the smallest candidate makes the result independent of the listing order:
        // "101INGLES.WAV" wins over "101Ingles.WAV", since 'N' sorts before 'n'.
        if (sameIgnoringAsciiCase(candidate, name) && (chosen.empty() || candidate < chosen))
            chosen = std::move(candidate);
    }
    return chosen;
}

std::string voiceBaseFileName(const std::string& voice) { return voice + ".VOZ"; }

BuiltInVoice readVoiceBase(const std::string& voice) {
    const std::string file = findSoundFile(voiceBaseFileName(voice).c_str());
    std::string text;
    if (file.empty() || readRegularFile(file.c_str(), kBaseFileLimit, text) != FileRead::ok)
        return BuiltInVoice::spanish;
    // Without a newline end is npos, and substr then takes the whole text. A CR before the newline
    // goes with the trailing blanks.
    const size_t end = text.find('\n');
    std::string line = text.substr(0, end);
    while (!line.empty() && isBlank(line.back())) line.pop_back();
    size_t start = 0;
    while (start < line.size() && isBlank(line[start])) ++start;
    return sameIgnoringAsciiCase(line.substr(start), settings::kEnglish) ? BuiltInVoice::english
                                                                         : BuiltInVoice::spanish;
}

std::string voiceBaseText(BuiltInVoice base) {
    return base == BuiltInVoice::english ? std::string(settings::kEnglish) + "\n" : std::string("espanol\n");
}

const char* builtInSuffix(BuiltInVoice base) {
    return base == BuiltInVoice::english ? settings::kEnglish : "";
}

}  // namespace common
