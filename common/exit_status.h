#pragma once
// What Puntal's exit status tells the program that started it about the settings file.
#include "common/atomic_file.h"

#include <optional>

namespace common {

// Besides 0 (the lesson ended: complete and saved, stopped by Escape, the window closed or a
// signal; or a try-out) and 1 (no window could be opened), one of these bases plus the
// FileProblem that caused it.
// Nothing was shown: the settings file cannot be read (a folder, unreadable, not text).
inline constexpr int kExitSettingsUnreadable = 32;
// The lesson was shown whole, but its progress could not be written.
inline constexpr int kExitProgressNotSaved = 64;

// The problem an exit status of `base` plus a FileProblem says, or none for any other status.
inline std::optional<FileProblem> exitProblem(int status, int base) {
    if (status <= base || status > base + static_cast<int>(FileProblem::other)) return std::nullopt;
    return static_cast<FileProblem>(status - base);
}

}  // namespace common
