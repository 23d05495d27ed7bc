#pragma once
// The command-line text by which Tablero tells Puntal that it started it (and that the
// lesson must end without the closing card). Exactly 18 characters, the same in both programs.
namespace platform {

inline constexpr char kLaunchToken[] = "PuntalDesdeTablero";
static_assert(sizeof kLaunchToken == 19, "the launch token is 18 characters");

}  // namespace platform
