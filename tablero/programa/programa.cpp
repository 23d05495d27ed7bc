/*
 * Finds an executable in an ordered list of folders and starts it with a controlled environment,
 * set of descriptors and signal state. buscarPrograma tries the folders in the order
 * carpetasDeBusqueda gives them, so a program beside our own executable wins over one on the
 * search path. iniciarPrograma does no search: it takes the path as given. Failures come back as
 * an empty path, nullopt, or -1 with errno, not as exceptions from the file system calls.
 */
#include "tablero/programa/programa.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <string_view>
#include <unistd.h>

extern char** environ;

namespace tablero {

namespace {

// Directories can carry the execute bit too, so access alone would accept a folder of that name.
bool esEjecutable(const std::filesystem::path& ruta) {
    std::error_code error;
    return std::filesystem::is_regular_file(ruta, error) && access(ruta.c_str(), X_OK) == 0;
}

}  // namespace

std::filesystem::path carpetaPropia() {
    std::error_code error;
    const auto propio = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : propio.parent_path();
}

std::vector<std::filesystem::path> carpetasDeBusqueda(const std::filesystem::path& carpetaPropia,
                                                      const char* rutaBusqueda) {
    std::vector<std::filesystem::path> carpetas;
    if (carpetaPropia.is_absolute()) carpetas.push_back(carpetaPropia);
    std::string_view resto = rutaBusqueda ? rutaBusqueda : "";
    // The last piece has no colon after it: find gives npos, substr takes all that is left, and
    // the loop returns once that piece is handled. "/usr/bin:/bin" is cut at 8, then leaves
    // "/bin".
    for (;;) {
        const auto fin = resto.find(':');
        // Each folder once, however it is written ("/usr/bin/" is "/usr/bin").
        std::filesystem::path carpeta = std::filesystem::path(resto.substr(0, fin)).lexically_normal();
        // Normalising keeps a trailing slash, which shows as an empty file name; parent_path drops
        // it. The root "/" has no relative part and stays as it is.
        if (!carpeta.has_filename() && carpeta.has_relative_path()) carpeta = carpeta.parent_path();
        if (carpeta.is_absolute() && std::find(carpetas.begin(), carpetas.end(), carpeta) == carpetas.end())
            carpetas.push_back(carpeta);
        if (fin == std::string_view::npos) return carpetas;
        resto.remove_prefix(fin + 1);
    }
}

std::optional<std::filesystem::path> buscarPrograma(const std::string& nombre,
                                                    const std::filesystem::path& carpetaPropia,
                                                    const char* rutaBusqueda) {
    for (const auto& carpeta : carpetasDeBusqueda(carpetaPropia, rutaBusqueda))
        if (esEjecutable(carpeta / nombre)) return carpeta / nombre;
    return std::nullopt;
}

pid_t iniciarPrograma(const std::filesystem::path& programa, const std::vector<std::string>& argumentos,
                      const std::string& anadido, int errorEstandar) {
    std::vector<char*> argv;
    // The pointers borrow the strings of argumentos, and later of anadido and environ, so these
    // must stay unchanged until posix_spawn returns. The casts only satisfy its char* parameter
    // type.
    for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> entorno;
    // The "=" is part of the compared prefix: with "LANG=es", an inherited "LANG=C" is dropped but
    // "LANGUAGE=en" is kept.
    const std::string_view nombre = std::string_view(anadido).substr(0, anadido.find('=') + 1);
    for (char** e = environ; *e; ++e)
        if (anadido.empty() || std::string_view(*e).substr(0, nombre.size()) != nombre) entorno.push_back(*e);
    if (!anadido.empty()) entorno.push_back(const_cast<char*>(anadido.c_str()));
    entorno.push_back(nullptr);

    posix_spawn_file_actions_t acciones;
    posix_spawnattr_t atributos;
    posix_spawn_file_actions_init(&acciones);
    posix_spawnattr_init(&atributos);
    // File actions run in the order they are added. The copy to 2 must come before the closing
    // from 3 up, which would otherwise close errorEstandar first.
    if (errorEstandar >= 0) posix_spawn_file_actions_adddup2(&acciones, errorEstandar, 2);
    // Nothing of ours beyond the three standard streams reaches the child.
    posix_spawn_file_actions_addclosefrom_np(&acciones, 3);
    // A blocked mask and ignored signals survive an exec, so a child would inherit ours. The two
    // flags below are what makes the mask and the defaults take effect.
    sigset_t ninguna, todas;
    sigemptyset(&ninguna);
    sigfillset(&todas);
    posix_spawnattr_setsigmask(&atributos, &ninguna);
    posix_spawnattr_setsigdefault(&atributos, &todas);
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = -1;
    const int error = posix_spawn(&pid, programa.c_str(), &acciones, &atributos, argv.data(), entorno.data());
    posix_spawnattr_destroy(&atributos);
    posix_spawn_file_actions_destroy(&acciones);
    if (error != 0) {
        // posix_spawn returns its error instead of setting errno. It is stored after the destroy
        // calls, so that they cannot overwrite it.
        errno = error;
        return -1;
    }
    return pid;
}

}  // namespace tablero
