#pragma once
// Which file of the working directory a sound name stands for, as Puntal looks its sounds up
// and as Tablero's voice dialog finds the recordings Puntal will play.
#include <cstddef>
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

}  // namespace common
