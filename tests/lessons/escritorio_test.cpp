// The display program on the desktops people use: a display that goes away mid-lesson, what
// the window asks of the window manager and the compositor, the screensaver. Each test has a
// virtual display of its own.
#include "tests/support/frame_log.h"
#include "tests/support/process.h"
#include "tests/support/screen.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <regex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testsupport::builtProgram;
using testsupport::OwnDisplay;
using testsupport::Process;
using testsupport::ProcessOptions;
using testsupport::ProcessResult;
using testsupport::readFile;
using testsupport::runProcess;
using testsupport::TempDir;
using testsupport::writeFile;

// A lesson of three cards of 4 s each, long enough to be cut short.
const std::string kAjustes = "[General]\nTiempoBit=40\nPaseActual=1\n[Lecciones]\nLeccion1=3,5,7\n";

class Escritorio : public testing::Test {
protected:
    ProcessOptions opciones(const OwnDisplay& pantalla) const {
        ProcessOptions o = pantalla.options();
        o.cwd = dir.path();
        o.env["PUNTAL_FRAME_LOG"] = (dir / "frames.log").string();
        return o;
    }
    // Waits until the program has run `n` steps.
    bool esperarCuadros(Process& p, long n) { return testsupport::waitForSteps(p, dir / "frames.log", n); }

    TempDir dir;
};

TEST_F(Escritorio, WhenTheDisplayGoesAwayPuntalEndsAtOnceAndLeavesTheProgressAsItWas) {
    struct Caso {
        int senal;
        const char* sonido;
    };
    for (Caso caso : {Caso{SIGKILL, "dummy"}, Caso{SIGTERM, "disk"}, Caso{SIGKILL, "disk"}}) {
        SCOPED_TRACE(std::string(strsignal(caso.senal)) + ", sound " + caso.sonido);
        OwnDisplay pantalla("1024x768");
        ASSERT_TRUE(pantalla.running());
        writeFile(dir / "Tablero.ini", kAjustes);
        // A log left by the previous case would satisfy esperarCuadros before the new process had
        // drawn anything.
        std::filesystem::remove(dir / "frames.log");
        ProcessOptions o = opciones(pantalla);
        o.env["SDL_AUDIODRIVER"] = caso.sonido;
        o.env["SDL_DISKAUDIOFILE"] = (dir / "sonido.raw").string();
        Process p({builtProgram("Puntal").string()}, o);
        // TiempoBit=40 makes 6 x 40 = 240 frames a card, so at 30 frames the first card is still
        // on screen and the lesson is far from its end.
        ASSERT_TRUE(esperarCuadros(p, 30));

        pantalla.end(caso.senal);
        // Three cards of 4 s take 12 s, so an exit within these 2 s cannot be the lesson finishing
        // by itself.
        ProcessResult r = p.wait(2s);
        EXPECT_FALSE(r.timedOut) << "still running 2 s after the display ended";
        EXPECT_TRUE(r.exited && r.status != 0) << r.err;
        EXPECT_EQ(readFile(dir / "Tablero.ini"), kAjustes);
    }
}

// The display lost while the program is still making its window, its visual and its GL context
// (30 to 50 ms after its start here): it ends the same way, with no fault.
TEST_F(Escritorio, WhenTheDisplayGoesAwayWhileTheWindowIsMadePuntalEndsTheSameWay) {
    {
        // One start first, so that the program's libraries are read before the times are taken.
        OwnDisplay pantalla("1024x768");
        ASSERT_TRUE(pantalla.running());
        writeFile(dir / "Tablero.ini", kAjustes);
        std::filesystem::remove(dir / "frames.log");
        Process p({builtProgram("Puntal").string()}, opciones(pantalla));
        ASSERT_TRUE(esperarCuadros(p, 1));
    }
    int perdidas = 0;  // the runs that had opened the display when it went
    for (int ms : {30, 35, 40, 45, 50}) {
        SCOPED_TRACE(std::to_string(ms) + " ms");
        OwnDisplay pantalla("1024x768");
        ASSERT_TRUE(pantalla.running());
        writeFile(dir / "Tablero.ini", kAjustes);
        Process p({builtProgram("Puntal").string()}, opciones(pantalla));
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        pantalla.end(SIGKILL);
        ProcessResult r = p.wait(5s);
        EXPECT_FALSE(r.timedOut) << "still running 5 s after the display ended";
        // Gone before the program reached it, the display was never there.
        const bool nuncaAbierta = r.status == 1 &&
                                  r.err.find("no display to show the window on") != std::string::npos;
        perdidas += r.status == 3;
        EXPECT_TRUE(r.exited && (r.status == 3 || nuncaAbierta))
            << "status " << r.status << ", signal " << r.signal << "\n"
            << r.err;
        EXPECT_EQ(readFile(dir / "Tablero.ini"), kAjustes);
        EXPECT_FALSE(std::filesystem::exists(dir / "core"));
    }
    EXPECT_GE(perdidas, 3) << "the display went too early to try the loss while the window is made";
}

// A D-Bus session bus of the test's own, with a monitor recording every call to the
// screensaver (whether or not anything serves it).
class BusDeSesion {
public:
    // The address is built first because the daemon's arguments use it. The comma expression then
    // deletes the socket of an earlier bus in the same directory before the daemon starts;
    // otherwise the wait below could take the old file for the new bus.
    explicit BusDeSesion(const std::filesystem::path& carpeta)
        : direccion_("unix:path=" + (carpeta / "bus").string()),
          bus_((std::filesystem::remove(carpeta / "bus"),
                std::vector<std::string>{"/usr/bin/dbus-daemon", "--session", "--nofork", "--nopidfile",
                                         "--address=" + direccion_})) {
        // Waits up to 100 x 20 ms = 2 s for the daemon to create its socket, which the monitor
        // needs in order to connect. When the time runs out, construction goes on regardless.
        for (int i = 0; i < 100 && !std::filesystem::exists(carpeta / "bus"); ++i)
            std::this_thread::sleep_for(20ms);
        monitor_ = std::make_unique<Process>(std::vector<std::string>{
            "/usr/bin/dbus-monitor", "--address", direccion_, "interface='org.freedesktop.ScreenSaver'"});
        // Calls made before the monitor has attached would be missing from its output, so it gets
        // a moment before the program under test starts.
        std::this_thread::sleep_for(300ms);
    }
    const std::string& direccion() const { return direccion_; }
    // What the monitor saw.
    std::string registro() {
        // Ending the monitor is what completes its output, so call this once, after the program
        // has made its calls; nothing later is recorded.
        monitor_->kill(SIGTERM);
        return monitor_->wait(5s).out;
    }

private:
    // Members are initialised in this order, and bus_ reads direccion_, so the address must stay
    // declared first. Destruction runs in reverse, taking the monitor down before its bus.
    std::string direccion_;
    Process bus_;
    std::unique_ptr<Process> monitor_;
};

TEST_F(Escritorio, TheWindowAsksNoCompositorBypassAndHoldsOffTheScreensaverUnderItsOwnName) {
    for (auto [idioma, motivo] : {std::pair{"", "Lección en curso"}, {"ingles", "Lesson in progress"}}) {
        SCOPED_TRACE(idioma);
        OwnDisplay pantalla("1024x768");
        ASSERT_TRUE(pantalla.running());
        BusDeSesion bus(dir.path());
        writeFile(dir / "Tablero.ini",
                  "[General]\nIdioma=" + std::string(idioma) + "\n[Lecciones]\nLeccion1=3\n");
        std::filesystem::remove(dir / "frames.log");
        ProcessOptions o = opciones(pantalla);
        // Points the program at the private bus, where the monitor listens, instead of the session
        // bus of whoever runs the tests.
        o.env["DBUS_SESSION_BUS_ADDRESS"] = bus.direccion();
        Process p({builtProgram("Puntal").string()}, o);
        ASSERT_TRUE(esperarCuadros(p, 10));

        std::string ventana = testsupport::findWindow(pantalla.name(), "Ruzizo");
        ASSERT_FALSE(ventana.empty());
        ProcessResult xprop = runProcess(
            {"/usr/bin/xprop", "-display", pantalla.name(), "-id", ventana, "_NET_WM_BYPASS_COMPOSITOR"});
        // The next check looks for text that must be absent, which a failed xprop would also
        // satisfy, so its success is established first.
        EXPECT_EQ(xprop.status, 0) << xprop.err;
        // For a property that is not set, xprop still prints the name but no "(CARDINAL) =", so
        // the search includes the type and the equals sign.
        EXPECT_EQ(xprop.out.find("_NET_WM_BYPASS_COMPOSITOR(CARDINAL) ="), std::string::npos) << xprop.out;
        p.kill(SIGTERM);
        p.wait(10s);

        std::string registro = bus.registro();
        EXPECT_NE(registro.find("member=Inhibit"), std::string::npos) << registro;
        // The monitor prints each argument on a line of its own, indented by three spaces.
        // Matching both lines as one string checks that the program's name comes first and the
        // reason, in the language of the settings, directly after it.
        EXPECT_NE(registro.find("string \"Puntal\"\n   string \"" + std::string(motivo) + "\""),
                  std::string::npos)
            << registro;
    }
}

// GNOME's window managers: metacity, and mutter on X11 (with its compositor).
const struct GestorGnome {
    std::vector<std::string> orden;
    // A window kept "always on top" stays above a full-screen one (mutter keeps full-screen
    // windows in the layer of the others).
    bool encimaSobrePantallaCompleta;
} kGestoresGnome[] = {{{"/usr/bin/metacity", "--replace"}, false},
                      {{"/usr/bin/mutter", "--x11", "--replace"}, true}};

bool esperarHasta(const std::function<bool()>& condicion, std::chrono::seconds limite = 20s) {
    return testsupport::waitUntil(condicion, limite);
}

// A window property of `ventana` as xprop prints it.
std::string propiedad(const std::string& pantalla, const std::string& ventana, const char* nombre) {
    return runProcess({"/usr/bin/xprop", "-display", pantalla, "-id", ventana, nombre}).out;
}
// The number after `marca` in `texto`; 0 when there is none.
unsigned long numeroTras(const std::string& texto, const std::string& marca) {
    const size_t at = texto.find(marca);
    return at == std::string::npos ? 0 : std::strtoul(texto.c_str() + at + marca.size(), nullptr, 10);
}

// Under the window managers that keep new windows from taking the focus while another window
// stays on top (GNOME's), the card still gets the keyboard and comes above everything, however
// it was started: by hand, or from Tablero by each way an adult starts a lesson or a try-out.
// Escape ends it. The launch Tablero names is not older than the last input Tablero's own
// window took (which the window manager compares it with).
TEST_F(Escritorio, UnderAWindowManagerWithAWindowOnTopTheCardTakesTheKeyboardAndEscapeEndsIt) {
    const struct Caso {
        const char* caso;
        bool desdeTablero;
        std::vector<std::string> teclas;  // xdotool's: key, keydown, keyup, sleep, click
    } casos[] = {
        {"started directly", false, {}},
        {"Enter", true, {"key", "Return"}},
        // Once a lesson ended the focus is on "Empezar".
        {"Space, after a lesson", true, {"key", "Return", "lesson ended", "key", "space"}},
        {"Empezar's access key", true, {"key", "alt+e"}},
        {"Empezar's access key held",
         true,
         {"keydown", "alt", "sleep", "0.1", "keydown", "e", "sleep", "0.2", "keyup", "e", "keyup", "alt"}},
        {"a click on Empezar", true, {"click"}},
        {"the try-out's access key in Advanced", true, {"key", "alt+a", "advanced", "key", "alt+r"}},
    };
    for (const GestorGnome& g : kGestoresGnome)
        for (const Caso& c : casos)
            [&] {
                SCOPED_TRACE(g.orden[0] + ", " + c.caso);
                OwnDisplay pantalla("1024x768");
                ASSERT_TRUE(pantalla.running());
                const std::string& x = pantalla.name();
                ProcessOptions o = opciones(pantalla);
                // Tablero on the display, in the language of its texts here.
                o.unsetEnv = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "LANGUAGE",
                              "LC_ALL",          "LC_MESSAGES",     "LANG"};
                Process gestor(g.orden, o);
                ASSERT_TRUE(esperarHasta([&] {
                    return !testsupport::rootWindowList(x, "_NET_SUPPORTING_WM_CHECK").empty();
                })) << "display running: "
                    << pantalla.running() << "\n"
                    << gestor.wait(1s).err;
                Process encima({builtProgram("siempre_encima").string()}, o);
                const std::string arriba = testsupport::findWindow(x, "Encima");
                ASSERT_FALSE(arriba.empty());
                writeFile(dir / "Tablero.ini", kAjustes);

                std::unique_ptr<Process> puntal, tablero;
                std::string dialogo;
                if (c.desdeTablero) {
                    tablero = std::make_unique<Process>(
                        std::vector<std::string>{builtProgram("Tablero").string()}, o);
                    testsupport::XdotoolResult busqueda = testsupport::xdotool(
                        x, {"search", "--sync", "--onlyvisible", "--name", "^Tablero$"});
                    dialogo = busqueda.out.substr(0, busqueda.out.find('\n'));
                    ASSERT_FALSE(dialogo.empty());
                    // The adult's click on the dialog's title, then the way of the case.
                    ASSERT_TRUE(testsupport::xdotool(x, {"windowactivate", "--sync", dialogo}).ok);
                    for (size_t i = 0; i < c.teclas.size(); ++i) {
                        const std::string& que = c.teclas[i];
                        if (que == "click") {
                            // "Empezar" is at (45, 100) to (95, 116) of the dialog's 271 × 123 units.
                            testsupport::XdotoolResult g = testsupport::xdotool(
                                x, {"getwindowgeometry", "--shell", dialogo});
                            ASSERT_TRUE(g.ok);
                            const long ancho = long(numeroTras(g.out, "WIDTH=")),
                                       alto = long(numeroTras(g.out, "HEIGHT="));
                            ASSERT_TRUE(
                                testsupport::xdotool(
                                    x, {"mousemove", "--window", dialogo, std::to_string(ancho * 70 / 271),
                                        std::to_string(alto * 108 / 123), "click", "1"})
                                    .ok);
                        } else if (que == "lesson ended") {
                            const std::string primera = testsupport::findWindow(x, "Ruzizo");
                            ASSERT_FALSE(primera.empty());
                            ASSERT_TRUE(esperarHasta([&] {
                                return testsupport::rootWindowList(x, "_NET_ACTIVE_WINDOW") ==
                                       std::vector<std::string>{primera};
                            }));
                            ASSERT_TRUE(testsupport::pressKey(x, "Escape"));
                            // Tablero takes keys again once the lesson's program has ended.
                            ASSERT_TRUE(esperarHasta([&] {
                                return !testsupport::hasChildren(tablero->pid()) &&
                                       testsupport::rootWindowList(x, "_NET_ACTIVE_WINDOW") ==
                                           std::vector<std::string>{dialogo};
                            }));
                        } else if (que == "advanced") {
                            const std::string avanzado = testsupport::findWindow(
                                x, "Configuraci.*n avanzada\\.\\.\\.");
                            ASSERT_FALSE(avanzado.empty()) << "Advanced did not open";
                            ASSERT_TRUE(esperarHasta([&] {
                                return testsupport::rootWindowList(x, "_NET_ACTIVE_WINDOW") ==
                                       std::vector<std::string>{avanzado};
                            })) << "Advanced has not the keyboard";
                            dialogo = avanzado;
                        } else {
                            ASSERT_TRUE(testsupport::xdotool(x, {que, c.teclas[++i]}).ok) << que;
                        }
                    }
                } else {
                    puntal = std::make_unique<Process>(
                        std::vector<std::string>{builtProgram("Puntal").string()}, o);
                }
                const std::string tarjeta = testsupport::findWindow(x, "Ruzizo");
                ASSERT_FALSE(tarjeta.empty());
                EXPECT_TRUE(esperarHasta([&] {
                    return testsupport::rootWindowList(x, "_NET_ACTIVE_WINDOW") ==
                           std::vector<std::string>{tarjeta};
                })) << "the card never got the focus";
                if (c.desdeTablero) {
                    // The launch it belongs to (a try-out's too), at a time no older than the last
                    // input Tablero took.
                    const std::string id = propiedad(x, tarjeta, "_NET_STARTUP_ID");
                    EXPECT_TRUE(std::regex_search(id, std::regex("= \"Tablero[0-9]+-[12]_TIME[1-9][0-9]*\"")))
                        << id;
                    const unsigned long tablero = numeroTras(propiedad(x, dialogo, "_NET_WM_USER_TIME"),
                                                             "= ");
                    EXPECT_GE(numeroTras(id, "_TIME"), tablero) << id;
                }
                std::vector<std::string> pila = testsupport::rootWindowList(x, "_NET_CLIENT_LIST_STACKING");
                if (g.encimaSobrePantallaCompleta) std::erase(pila, arriba);
                ASSERT_FALSE(pila.empty());
                EXPECT_EQ(pila.back(), tarjeta) << "the card is not above every other window";

                ASSERT_TRUE(testsupport::pressKey(x, "Escape"));
                EXPECT_TRUE(esperarHasta([&] { return testsupport::findWindow(x, "Ruzizo", 0s).empty(); }))
                    << "Escape did not end the lesson";
                if (puntal) {
                    ProcessResult r = puntal->wait(10s);
                    EXPECT_TRUE(r.exited && r.status == 0) << r.err;
                }
                EXPECT_EQ(readFile(dir / "Tablero.ini"), kAjustes);
            }();
}

// The pixels of the top `filas` rows (all: every row) that differ between `a` and `b` of the same
// size, a channel by more than 8 levels (mutter dithers its background anew each time it draws it).
size_t cambiados(const testsupport::Image& a, const testsupport::Image& b, int filas = 1 << 30) {
    if (a.width != b.width || a.height != b.height) return a.rgb.size() + b.rgb.size();
    size_t r = 0;
    for (size_t i = 0; i < size_t(std::min(filas, a.height)) * size_t(a.width); ++i)
        r += std::abs(a.rgb[3 * i] - b.rgb[3 * i]) > 8 || std::abs(a.rgb[3 * i + 1] - b.rgb[3 * i + 1]) > 8 ||
             std::abs(a.rgb[3 * i + 2] - b.rgb[3 * i + 2]) > 8;
    return r;
}

// Two screens (Xorg's dummy driver): DUMMY1 below the primary DUMMY0, which has a panel at its
// bottom whose strut, measured from the bottom of the whole display as panels measure it, covers
// all of DUMMY1. Under GNOME's window managers, which keep every window but panels out of the
// struts, the card asked for on DUMMY1 covers DUMMY1 exactly and leaves the primary as it was; it
// takes the keyboard, which a click on another window does not take from it, and Escape ends it;
// after it the desktop is as it was, and the window that had the keyboard has it again.
TEST_F(Escritorio, OnAScreenBelowAPanelTheCardCoversItExactlyAndEscapeEndsIt) {
    for (const GestorGnome& g : kGestoresGnome)
        [&] {
            SCOPED_TRACE(g.orden[0]);
            OwnDisplay pantalla("1280x1024", OwnDisplay::DummyOutputs{});
            ASSERT_TRUE(pantalla.running())
                << "Xorg with the dummy driver did not start (xserver-xorg-video-dummy)";
            const std::string& x = pantalla.name();
            const ProcessOptions o = opciones(pantalla);
            const auto xrandr = [&](std::vector<std::string> argumentos) {
                argumentos.insert(argumentos.begin(), "/usr/bin/xrandr");
                ProcessResult r = runProcess(argumentos, o);
                EXPECT_EQ(r.status, 0) << r.err;
            };
            const auto disponer = [&] {
                xrandr({"--output", "DUMMY0", "--mode", "1280x1024", "--primary"});
                xrandr({"--output", "DUMMY1", "--mode", "1024x768", "--below", "DUMMY0"});
            };
            xrandr({"--addmode", "DUMMY1", "1024x768"});
            disponer();
            Process gestor(g.orden, o);
            ASSERT_TRUE(esperarHasta([&] {
                return !testsupport::rootWindowList(x, "_NET_SUPPORTING_WM_CHECK").empty();
            })) << gestor.wait(1s).err;
            // mutter lays the outputs out its own way when it starts.
            disponer();
            Process panel({builtProgram("siempre_encima").string(), "0", "976", "1280", "48"}, o);
            ASSERT_TRUE(esperarHasta([&] {
                return runProcess({"/usr/bin/xprop", "-display", x, "-root", "_NET_WORKAREA"})
                           .out.find("0, 0, 1280, 976") != std::string::npos;
            })) << "the panel's strut was not honoured";

            const std::string ajustes = "[General]\nTiempoBit=100\nPantalla=2\n[Lecciones]\nLeccion1=40\n";
            const struct Caso {
                const char* caso;
                bool otraVentana;  // a window on the primary had the keyboard before
                bool clic;         // which is clicked during the lesson
            } casos[] = {{"no window had the keyboard", false, false},
                         {"another window had the keyboard", true, false},
                         {"a click on another window during the lesson", true, true}};
            for (const auto& [caso, otraVentana, clic] : casos) {
                SCOPED_TRACE(caso);
                std::unique_ptr<Process> encima;
                std::string otra;
                if (otraVentana) {
                    encima = std::make_unique<Process>(
                        std::vector<std::string>{builtProgram("siempre_encima").string()}, o);
                    otra = testsupport::findWindow(x, "Encima");
                    ASSERT_FALSE(otra.empty());
                    ASSERT_TRUE(testsupport::xdotool(x, {"windowactivate", "--sync", otra}).ok);
                }
                // The window with the keyboard ("0": none).
                const auto activa = [&] {
                    const std::vector<std::string> lista = testsupport::rootWindowList(x,
                                                                                       "_NET_ACTIVE_WINDOW");
                    return lista.empty() ? "0" : lista.front();
                };
                ASSERT_TRUE(esperarHasta([&] { return activa() == (otraVentana ? otra : "0"); }, 5s))
                    << activa();
                std::this_thread::sleep_for(300ms);  // the window manager's frames drawn
                const testsupport::Image antes = testsupport::screenshot(x);
                ASSERT_EQ(antes.width, 1280);
                ASSERT_EQ(antes.height, 1024 + 768);

                writeFile(dir / "Tablero.ini", ajustes);
                std::filesystem::remove(dir / "frames.log");
                Process p({builtProgram("Puntal").string()}, o);
                ASSERT_TRUE(esperarCuadros(p, 30));
                const std::string tarjeta = testsupport::findWindow(x, "Ruzizo");
                ASSERT_FALSE(tarjeta.empty());
                const std::string lugar = testsupport::xdotool(x, {"getwindowgeometry", tarjeta}).out;
                EXPECT_NE(lugar.find("Position: 0,1024 "), std::string::npos) << lugar;
                EXPECT_NE(lugar.find("Geometry: 1024x768"), std::string::npos) << lugar;

                const testsupport::Image pantallazo = testsupport::screenshot(x);
                ASSERT_EQ(pantallazo.rgb.size(), antes.rgb.size());
                if (const char* guardar = std::getenv("PUNTAL_SAVE_SCREENSHOTS"))
                    testsupport::savePng(pantallazo, std::string(guardar) + "-bajo-panel.png");
                // All of DUMMY1 is the card: each of its rows and columns holds the card's white (one of
                // the desktop's holds none), with the card's balls, whole.
                testsupport::Image abajo{1024, 768, {}};
                std::vector<bool> filas(768), columnas(1024);
                for (int y = 0; y < 768; ++y)
                    for (int columna = 0; columna < 1024; ++columna) {
                        const uint8_t* c = pantallazo.at(columna, 1024 + y);
                        const bool blanco = c[0] == 255 && c[1] == 255 && c[2] == 255;
                        filas[size_t(y)] = filas[size_t(y)] || blanco;
                        columnas[size_t(columna)] = columnas[size_t(columna)] || blanco;
                        abajo.rgb.insert(abajo.rgb.end(), c, c + 3);
                    }
                EXPECT_EQ(std::count(filas.begin(), filas.end(), false), 0)
                    << "rows of DUMMY1 without the card";
                EXPECT_EQ(std::count(columnas.begin(), columnas.end(), false), 0)
                    << "columns of DUMMY1 without the card";
                EXPECT_EQ(testsupport::countBalls(abajo, testsupport::isBallRed), 40u);
                // The primary is as it was (but for the frame of a window that lost the keyboard).
                if (!otraVentana) {
                    EXPECT_EQ(cambiados(antes, pantallazo, 1024), 0u) << "the primary changed";
                }

                if (clic) {
                    ASSERT_TRUE(
                        testsupport::xdotool(x, {"mousemove", "--window", otra, "50", "50", "click", "1"})
                            .ok);
                }
                ASSERT_TRUE(testsupport::pressKey(x, "Escape"));
                ProcessResult r = p.wait(5s);
                EXPECT_FALSE(r.timedOut) << "Escape did not end the lesson";
                EXPECT_TRUE(r.exited && r.status == 0) << r.err;
                EXPECT_EQ(readFile(dir / "Tablero.ini"), ajustes);
                EXPECT_TRUE(esperarHasta([&] { return activa() == (otraVentana ? otra : "0"); }, 5s))
                    << "the keyboard did not go back where it was: " << activa();
                EXPECT_TRUE(
                    esperarHasta([&] { return cambiados(antes, testsupport::screenshot(x)) == 0; }, 5s))
                    << "the desktop is not as it was";
            }
        }();
}

}  // namespace
