#pragma once
// Finding and starting the display program.
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tablero {

// The folder of our own executable.
std::filesystem::path carpetaPropia();

// Where a program is looked for, in order: `carpetaPropia`, then the absolute folders of
// `rutaBusqueda` (a PATH-style list; null reads as empty). The current directory is never
// searched, nor are empty or relative entries of the list, so that a program dropped beside a
// settings file is not run. Each folder once. Empty when neither gives an absolute folder.
std::vector<std::filesystem::path> carpetasDeBusqueda(const std::filesystem::path& carpetaPropia,
                                                      const char* rutaBusqueda);

// The executable `nombre` in the first of `carpetasDeBusqueda` that holds one.
std::optional<std::filesystem::path> buscarPrograma(const std::string& nombre,
                                                    const std::filesystem::path& carpetaPropia,
                                                    const char* rutaBusqueda);

// Starts `programa` with `argumentos` (the first being its name), our environment (with
// `anadido`'s "NAME=value" entries, when not empty, in place of any of that name) and current
// directory, only the standard input, output and error open, and default signal handling; its
// standard error goes to `errorEstandar` when that is a descriptor (>= 0), else it is ours.
// The process id, or -1 with errno set when it could not be started.
pid_t iniciarPrograma(const std::filesystem::path& programa, const std::vector<std::string>& argumentos,
                      const std::string& anadido = {}, int errorEstandar = -1);

}  // namespace tablero
