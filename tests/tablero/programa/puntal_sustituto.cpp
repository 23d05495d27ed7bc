// Stands in for the display program: adds to ./informe-puntal.txt how it was started (its
// arguments, working directory, open descriptors, blocked signals and one variable of its
// environment), then does what its environment asks:
//   PUNTAL_SUSTITUTO_INI    - the settings file it leaves behind, as a lesson would;
//   PUNTAL_SUSTITUTO_HASTA  - a file to wait for before ending.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv) {
    std::string descriptores;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.' || std::atoi(e->d_name) == dirfd(d)) continue;
            descriptores += std::string(" ") + e->d_name;
        }
        closedir(d);
    }
    sigset_t bloqueadas;
    sigprocmask(SIG_BLOCK, nullptr, &bloqueadas);
    struct sigaction pipe {};
    sigaction(SIGPIPE, nullptr, &pipe);

    {
        std::ofstream informe("informe-puntal.txt", std::ios::app);  // one record per start
        informe << "args";
        for (int i = 0; i < argc; ++i) informe << " [" << argv[i] << "]";
        informe << "\ncwd " << std::filesystem::current_path().string() << "\nfds" << descriptores
                << "\nsigusr1 " << (sigismember(&bloqueadas, SIGUSR1) ? "blocked" : "open") << "\nsigpipe "
                << (pipe.sa_handler == SIG_IGN ? "ignored" : "default") << "\nmarca "
                << (std::getenv("PUNTAL_SUSTITUTO_MARCA") ? std::getenv("PUNTAL_SUSTITUTO_MARCA") : "")
                << "\n";
    }
    if (const char* ini = std::getenv("PUNTAL_SUSTITUTO_INI")) std::ofstream("Tablero.ini") << ini;
    if (const char* hasta = std::getenv("PUNTAL_SUSTITUTO_HASTA"))
        while (!std::filesystem::exists(hasta)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 0;
}
