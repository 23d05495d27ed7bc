// hasta_ventana PROGRAM [ARG ...]: starts the program on $DISPLAY and waits until it maps its
// first top-level window; prints the milliseconds from just before the start to that moment,
// then ends the program (SIGTERM) and waits for it. Exit status 0 when a window was mapped,
// 1 when the program ended first or none came within 30 s, 2 without a display or program.
// Used to time a dialog program's start as a person sees it, window by window.
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char** argv) {
    Display* x = argc > 1 ? XOpenDisplay(nullptr) : nullptr;
    if (!x) {
        std::fprintf(stderr, "usage: hasta_ventana PROGRAM [ARG ...] (with DISPLAY set)\n");
        return 2;
    }
    // Every window mapped as a child of the root: the programs' top-level windows.
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, False);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point inicio = Clock::now();
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::perror(argv[1]);
        return 2;
    }
    bool mapeada = false, vivo = true;
    while (!mapeada && vivo && Clock::now() - inicio < std::chrono::seconds(30)) {
        while (!mapeada && XPending(x)) {
            XEvent e;
            XNextEvent(x, &e);
            mapeada = e.type == MapNotify && !e.xmap.override_redirect;
        }
        if (mapeada) break;
        pollfd p{ConnectionNumber(x), POLLIN, 0};
        poll(&p, 1, 10);
        vivo = waitpid(pid, nullptr, WNOHANG) == 0;
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - inicio).count();
    if (vivo) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    if (!mapeada) {
        std::fprintf(stderr, "hasta_ventana: %s mapped no window\n", argv[1]);
        return 1;
    }
    std::printf("%.3f\n", ms);
    return 0;
}
