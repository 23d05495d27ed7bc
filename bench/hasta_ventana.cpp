// hasta_ventana [--tecla KEYS | --clic X,Y] PROGRAM [ARG ...]: starts the program on $DISPLAY and times it
// window by window, as a person sees it. Then ends the program (SIGTERM) and waits for it.
// - Without --tecla: prints the milliseconds from just before the start to its first top-level
//   window mapped, and the program's processor time until then.
// - With --tecla KEYS (keysyms joined by '+', e.g. "Alt_L+d"): once the first window is mapped,
//   painted and has drawn nothing for 300 ms, gives it the input focus and types KEYS as a
//   keyboard would (XTest). Prints the milliseconds from the key to the next top-level window
//   mapped and painted (its last drawing, seen with XDamage, before 300 ms without any), the
//   program's processor time over that span, and the milliseconds from the key to that window
//   mapped and to its first drawing.
// - With --clic X,Y: the same with a click of the first mouse button at X,Y in the first window,
//   timed from the button let go.
// Exit status 0 when timed, 1 when the program ended first or nothing came within 30 s, 2 without
// a display, the extensions or a program.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The program's processor time (all its threads) in milliseconds.
double procesador(pid_t pid) {
    clockid_t reloj;
    timespec t{};
    if (clock_getcpuclockid(pid, &reloj) != 0 || clock_gettime(reloj, &t) != 0) return 0;
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A window gone before its damage was asked for is no fault of the program's.
int ignorar(Display*, XErrorEvent*) { return 0; }

struct Programa {
    Display* x = nullptr;
    pid_t pid = -1;
    int eventoDamage = 0;
    bool vivo = true;
    Clock::time_point limite = Clock::now() + std::chrono::seconds(30);
    std::vector<std::pair<Window, Clock::time_point>> mapeadas;  // top-level windows, in turn
    std::map<Window, Clock::time_point> primeraPintura, ultimaPintura;

    // Reads the display's events until `hecho` holds; false when the program ended or time ran out.
    bool esperar(const std::function<bool()>& hecho) {
        while (!hecho()) {
            if (!vivo || Clock::now() > limite) return false;
            while (XPending(x)) leer();
            if (hecho()) return true;
            pollfd p{ConnectionNumber(x), POLLIN, 0};
            poll(&p, 1, 5);
            vivo = waitpid(pid, nullptr, WNOHANG) == 0;
        }
        return true;
    }

    void leer() {
        XEvent e;
        XNextEvent(x, &e);
        const Clock::time_point ahora = Clock::now();
        if (e.type == CreateNotify && !e.xcreatewindow.override_redirect && eventoDamage)
            XDamageCreate(x, e.xcreatewindow.window, XDamageReportNonEmpty);
        else if (e.type == MapNotify && !e.xmap.override_redirect)
            mapeadas.emplace_back(e.xmap.window, ahora);
        else if (eventoDamage && e.type == eventoDamage + XDamageNotify) {
            const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
            XDamageSubtract(x, d.damage, None, None);
            primeraPintura.emplace(d.drawable, ahora);
            ultimaPintura[d.drawable] = ahora;
        }
    }

    // Painted, and nothing drawn in it for `quieta`.
    bool asentada(Window w, Clock::duration quieta) const {
        const auto u = ultimaPintura.find(w);
        return u != ultimaPintura.end() && Clock::now() - u->second >= quieta;
    }
};

// Presses the keys in order and lets them go in the reverse order.
bool teclear(Display* x, const std::string& teclas) {
    std::vector<KeyCode> codigos;
    std::istringstream in(teclas);
    for (std::string nombre; std::getline(in, nombre, '+');) {
        const KeySym s = XStringToKeysym(nombre.c_str());
        const KeyCode c = s == NoSymbol ? 0 : XKeysymToKeycode(x, s);
        if (!c) return false;
        codigos.push_back(c);
    }
    for (KeyCode c : codigos) XTestFakeKeyEvent(x, c, True, CurrentTime);
    for (auto c = codigos.rbegin(); c != codigos.rend(); ++c) XTestFakeKeyEvent(x, *c, False, CurrentTime);
    XFlush(x);
    return true;
}

// Moves the pointer to X,Y in the window and clicks there.
bool pulsar(Display* x, Window w, const std::string& donde) {
    int px = 0, py = 0, rx = 0, ry = 0;
    Window hijo;
    if (std::sscanf(donde.c_str(), "%d,%d", &px, &py) != 2 ||
        !XTranslateCoordinates(x, w, DefaultRootWindow(x), px, py, &rx, &ry, &hijo))
        return false;
    XTestFakeMotionEvent(x, DefaultScreen(x), rx, ry, CurrentTime);
    XTestFakeButtonEvent(x, 1, True, CurrentTime);
    XTestFakeButtonEvent(x, 1, False, CurrentTime);
    XFlush(x);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool clic = argc > 2 && std::strcmp(argv[1], "--clic") == 0;
    const char* accion = argc > 2 && (clic || std::strcmp(argv[1], "--tecla") == 0) ? argv[2] : nullptr;
    char** programa = argv + (accion ? 3 : 1);
    Display* x = argc > (accion ? 3 : 1) ? XOpenDisplay(nullptr) : nullptr;
    int evento = 0, error = 0, mayor = 0, menor = 0;
    if (!x || (accion && (!XTestQueryExtension(x, &evento, &error, &mayor, &menor) ||
                          !XDamageQueryExtension(x, &evento, &error)))) {
        std::fprintf(stderr,
                     "usage: hasta_ventana [--tecla KEYS | --clic X,Y] PROGRAM [ARG ...] "
                     "(with DISPLAY set; the options need XTest and DAMAGE)\n");
        return 2;
    }
    XSetErrorHandler(ignorar);
    // Every window made or mapped as a child of the root: the programs' top-level windows.
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, False);

    const Clock::time_point inicio = Clock::now();
    Programa p;
    p.x = x, p.eventoDamage = accion ? evento : 0;
    if (posix_spawnp(&p.pid, programa[0], nullptr, nullptr, programa, environ) != 0) {
        std::perror(programa[0]);
        return 2;
    }
    bool hecho = p.esperar([&] { return !p.mapeadas.empty(); });
    if (hecho && !accion) std::printf("%.3f %.3f\n", ms(p.mapeadas[0].second - inicio), procesador(p.pid));
    if (hecho && accion) {
        const Window principal = p.mapeadas[0].first;
        hecho = p.esperar([&] { return p.asentada(principal, std::chrono::milliseconds(300)); });
        XSetInputFocus(x, principal, RevertToPointerRoot, CurrentTime);
        XSync(x, False);
        const double cpu = procesador(p.pid);
        const Clock::time_point tecla = Clock::now();
        hecho = hecho && (clic ? pulsar(x, principal, accion) : teclear(x, accion)) && p.esperar([&] {
            return p.mapeadas.size() > 1 && p.primeraPintura.count(p.mapeadas.back().first);
        });
        const Window nueva = hecho ? p.mapeadas.back().first : None;
        hecho = hecho && p.esperar([&] { return p.asentada(nueva, std::chrono::milliseconds(300)); });
        if (hecho)
            std::printf("%.3f %.3f %.3f %.3f\n", ms(p.ultimaPintura[nueva] - tecla), procesador(p.pid) - cpu,
                        ms(p.mapeadas.back().second - tecla), ms(p.primeraPintura[nueva] - tecla));
    }
    if (p.vivo) {
        kill(p.pid, SIGTERM);
        waitpid(p.pid, nullptr, 0);
    }
    if (!hecho) {
        std::fprintf(stderr, "hasta_ventana: %s showed no window\n", programa[0]);
        return 1;
    }
    return 0;
}
