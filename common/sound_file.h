#pragma once
// Which file of the working directory a sound name stands for, as Puntal looks its sounds up
// and as Tablero's voice dialog finds the recordings Puntal will play; and the built-in voice a
// recorded voice leans on for what it has no recording of.
#include <cstddef>
#include <filesystem>
#include <string>

namespace common {

// The largest sound file Puntal plays (and Tablero's voice dialog reads): 4 MiB, more than
// 5 s of 44,100 Hz stereo 16-bit sound.
inline constexpr size_t kLargestSoundFile = 4 * 1024 * 1024;

// The one of exactly that name, else the first in byte order whose name differs from it only
// in the case of ASCII letters ("101INGLES.WAV" for "101ingles.WAV"). Found in one listing of
// the directory, so it is never outside it; it may be a folder or a FIFO (the player refuses
// those). Empty when there is none, or when the name is empty, holds a '/', or is "." or "..".
std::string findSoundFile(const char* name);
// The same in `folder` (a name of a file in it, never a path).
std::string findSoundFile(const std::filesystem::path& folder, const char* name);

// A recorded voice's base: the built-in voice that says a number or word the voice has no
// recording of. It is kept among the voice's own files, "<voice>.VOZ" in the working directory
// (found as a sound is, case ignored), so a folder copied elsewhere keeps it: a text file whose
// first line is kEnglish ("ingles", case ignored, blanks around it too) for the English voice;
// anything else, and no file at all, stands for the Spanish one.
enum class BuiltInVoice { spanish, english };
std::string voiceBaseFileName(const std::string& voice);
// Read safely: a regular file of at most a few bytes (a FIFO or a folder is Spanish).
BuiltInVoice readVoiceBase(const std::string& voice);
// What writing `base` stores in the file.
std::string voiceBaseText(BuiltInVoice base);
// The "Idioma" text of the built-in voice (the suffix of its sounds' names).
const char* builtInSuffix(BuiltInVoice base);

}  // namespace common
