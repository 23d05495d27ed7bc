// Tablero and the real Puntal under a window manager (openbox) on a virtual display of the
// test's own, driven with real key presses to whichever window has the keyboard: while a lesson
// runs, its window has the keyboard and no Tablero window comes above it, so Escape ends it;
// after Advanced, or a question in it, the keyboard is where the adult carries on.
#include "tests/support/process.h"
#include "tests/support/screen.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb.h"

#include <algorithm>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <thread>

namespace {

using namespace std::chrono_literals;
using testsupport::builtProgram;
using testsupport::Process;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;
namespace fs = std::filesystem;

// Today's lesson: five cards of 10 s, so that only Escape ends a card or the lesson in time.
const std::string kPlan =
    "[General]\nLecciones=3\nLeccionActual=1\nPaseActual=1\nPasesPorLeccion=2\n"
    "TiempoBit=100\n[Lecciones]\nLeccion1=1,2,3,4,5\nLeccion2=6\nLeccion3=7\n";
const char* const kAvanzado = "Configuraci.*n avanzada\\.\\.\\.";
const char* const kTarjeta = "Ruzizo";  // the lesson window's title

// Generous: on a busy machine a program can take many seconds to show its window.
bool esperarHasta(const std::function<bool()>& condicion, std::chrono::seconds limite = 60s) {
    return testsupport::waitUntil(condicion, limite);
}

class GestorVentanas : public testing::Test {
protected:
    void SetUp() override {
        for (const char* programa :
             {"/usr/bin/openbox", "/usr/bin/Xvfb", "/usr/bin/xdotool", "/usr/bin/xprop"})
            if (!fs::exists(programa))
                GTEST_SKIP() << programa << " is not installed (tools/install-deps installs it)";
    }

    // A display with the window manager running on it, and the plan in the working folder.
    void abrirEscritorio() {
        tableros_.clear();
        gestor_.reset();
        pantalla_ = std::make_unique<testsupport::OwnDisplay>("1024x768");
        ASSERT_TRUE(pantalla_->running());
        opciones_ = pantalla_->options();
        opciones_.cwd = dir.path();
        // The window manager's settings are its defaults; Tablero speaks Spanish.
        opciones_.env["XDG_CONFIG_HOME"] = (dir / "config").string();
        opciones_.unsetEnv = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "LANGUAGE",
                              "LC_ALL",          "LC_MESSAGES",     "LANG"};
        gestor_ = std::make_unique<Process>(std::vector<std::string>{"/usr/bin/openbox", "--sm-disable"},
                                            opciones_);
        ASSERT_TRUE(esperarHasta([&] { return !lista("_NET_SUPPORTING_WM_CHECK").empty(); }))
            << gestor_->wait(1s).err;
        writeFile(dir / "Tablero.ini", kPlan);
    }

    std::vector<std::string> lista(const std::string& propiedad) {
        return testsupport::rootWindowList(pantalla_->name(), propiedad);
    }
    std::string activa() {
        const auto ids = lista("_NET_ACTIVE_WINDOW");
        return ids.empty() ? std::string() : ids.front();
    }
    bool esperarActiva(const std::string& ventana) {
        return esperarHasta([&] { return activa() == ventana; });
    }

    // The visible windows titled `titulo` (a regular expression of the whole title).
    std::vector<std::string> ventanas(const std::string& titulo) {
        std::istringstream ids(
            testsupport::xdotool(pantalla_->name(), {"search", "--onlyvisible", "--name", "^" + titulo + "$"})
                .out);
        std::vector<std::string> todas;
        for (std::string id; ids >> id;) todas.push_back(id);
        return todas;
    }
    // The one visible window titled `titulo` that is not among `conocidas`, once there is one.
    std::string nuevaVentana(const std::string& titulo, const std::vector<std::string>& conocidas = {}) {
        std::string nueva;
        esperarHasta([&] {
            for (const auto& v : ventanas(titulo))
                if (std::find(conocidas.begin(), conocidas.end(), v) == conocidas.end()) nueva = v;
            return !nueva.empty();
        });
        return nueva;
    }

    // Starts one more Tablero on the folder; its dialog's window, once it has the keyboard.
    std::string abrirTablero() {
        std::vector<std::string> conocidas = ventanas("Tablero");
        tableros_.push_back(
            std::make_unique<Process>(std::vector<std::string>{builtProgram("Tablero").string()}, opciones_));
        const std::string dialogo = nuevaVentana("Tablero", conocidas);
        EXPECT_FALSE(dialogo.empty()) << tableros_.back()->wait(1s).err;
        EXPECT_TRUE(esperarActiva(dialogo)) << "the new dialog did not get the keyboard";
        return dialogo;
    }

    bool pulsar(const std::string& tecla) { return testsupport::pressKey(pantalla_->name(), tecla); }

    // Advanced opened from the focused dialog by its access key; its window, once it has the
    // keyboard (empty, with a failure, otherwise).
    std::string abrirAvanzado() {
        EXPECT_TRUE(pulsar("alt+a"));
        const std::string avanzado = nuevaVentana(kAvanzado);
        EXPECT_FALSE(avanzado.empty()) << "Advanced did not open";
        if (avanzado.empty() || !esperarActiva(avanzado)) {
            ADD_FAILURE() << "Advanced did not get the keyboard";
            return {};
        }
        return avanzado;
    }

    // Once the lesson window has the keyboard (and after `durante`), for `vigilancia`: it keeps
    // the keyboard and is above every other window, each look (every 100 ms or so); then Escape
    // ends it and nothing was written.
    void vigilarLeccionYTerminarla(const std::function<void()>& durante,
                                   std::chrono::milliseconds vigilancia = 3s) {
        const std::string tarjeta = testsupport::findWindow(pantalla_->name(), kTarjeta, 60s);
        ASSERT_FALSE(tarjeta.empty()) << "the lesson did not start";
        ASSERT_TRUE(esperarActiva(tarjeta))
            << "the lesson window never got the keyboard; active: " << activa();
        durante();
        // At least five looks, however slow each is on a busy machine.
        const auto fin = std::chrono::steady_clock::now() + vigilancia;
        for (int miradas = 0; miradas < 5 || std::chrono::steady_clock::now() < fin; ++miradas) {
            const std::vector<std::string> pila = lista("_NET_CLIENT_LIST_STACKING");
            const std::string enFoco = activa();
            ASSERT_EQ(enFoco, tarjeta) << "look " << miradas << ": the keyboard went elsewhere";
            ASSERT_FALSE(pila.empty());
            ASSERT_EQ(pila.back(), tarjeta) << "look " << miradas << ": a window came above the lesson";
            std::this_thread::sleep_for(100ms);
        }
        ASSERT_TRUE(pulsar("Escape"));
        EXPECT_TRUE(esperarHasta(
            [&] { return testsupport::findWindow(pantalla_->name(), kTarjeta, 0s).empty(); }, 5s))
            << "Escape did not end the lesson";
        // The window goes before the program ends; till then Tablero still refuses keys.
        EXPECT_TRUE(esperarHasta([&] {
            return std::none_of(tableros_.begin(), tableros_.end(),
                                [](const auto& t) { return testsupport::hasChildren(t->pid()); });
        }));
        EXPECT_EQ(readFile(dir / "Tablero.ini"), kPlan) << "the lesson was not cut short";
    }

    // `dialogo` has the keyboard and takes keys: the lesson field by its access key, today's
    // lesson typed over with `leccion` (a write of the file).
    void comprobarQueTomaTeclas(const std::string& dialogo, const char* leccion = "2") {
        EXPECT_TRUE(esperarActiva(dialogo)) << "the dialog has not the keyboard; active: " << activa();
        for (const char* tecla : {"alt+l", "ctrl+a", leccion}) ASSERT_TRUE(pulsar(tecla));
        std::string esperado = kPlan;
        esperado.replace(esperado.find("LeccionActual=1"), 15, std::string("LeccionActual=") + leccion);
        EXPECT_TRUE(esperarHasta([&] { return readFile(dir / "Tablero.ini") == esperado; }, 10s))
            << readFile(dir / "Tablero.ini");
    }

    TempDir dir;
    std::unique_ptr<testsupport::OwnDisplay> pantalla_;
    testsupport::ProcessOptions opciones_;
    std::unique_ptr<Process> gestor_;
    std::vector<std::unique_ptr<Process>> tableros_;
};

// One or two Tablero windows on the folder; the lesson started from the keyboard in one of
// them: through Advanced and Enter (the focus is left on "Empezar"), or "Empezar"'s access key.
TEST_F(GestorVentanas, TheLessonKeepsTheKeyboardAndStaysOnTopUntilEscapeThenTableroTakesItBack) {
    const struct Caso {
        const char* caso;
        int tableros;
        int desde;  // the one that starts the lesson (the last opened has the keyboard)
        bool porAvanzado;
        bool otroDurante;  // one more Tablero opened while the lesson runs
    } casos[] = {
        {"one Tablero, Enter after Advanced", 1, 0, true, false},
        {"two Tableros, started from the one opened last", 2, 1, false, false},
        {"two Tableros, started from the first, the other focused before", 2, 0, false, false},
        {"a second Tablero opened during the lesson", 1, 0, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        abrirEscritorio();
        std::vector<std::string> dialogos;
        for (int i = 0; i < c.tableros; ++i) dialogos.push_back(abrirTablero());
        ASSERT_FALSE(HasFailure());
        const std::string desde = dialogos[c.desde];
        if (activa() != desde) {
            // The adult picks that window (as from a task bar).
            ASSERT_TRUE(testsupport::xdotool(pantalla_->name(), {"windowactivate", desde}).ok);
            ASSERT_TRUE(esperarActiva(desde));
        }
        if (c.porAvanzado) {
            ASSERT_FALSE(abrirAvanzado().empty());
            ASSERT_TRUE(pulsar("Escape"));
            ASSERT_TRUE(esperarHasta([&] { return ventanas(kAvanzado).empty(); }))
                << "Escape left Advanced open";
            ASSERT_TRUE(esperarActiva(desde)) << "back from Advanced, the dialog has not the keyboard";
            ASSERT_TRUE(pulsar("Return"));
        } else {
            ASSERT_TRUE(pulsar("alt+e"));
        }
        vigilarLeccionYTerminarla([&] {
            if (!c.otroDurante) return;
            tableros_.push_back(std::make_unique<Process>(
                std::vector<std::string>{builtProgram("Tablero").string()}, opciones_));
            EXPECT_FALSE(nuevaVentana("Tablero", dialogos).empty()) << "the second Tablero did not open";
        });
        ASSERT_FALSE(HasFatalFailure());
        comprobarQueTomaTeclas(desde);
        if (c.otroDurante) {
            // The one opened meanwhile works as any, once the adult picks it.
            const std::string otro = nuevaVentana("Tablero", dialogos);
            ASSERT_TRUE(testsupport::xdotool(pantalla_->name(), {"windowactivate", otro}).ok);
            comprobarQueTomaTeclas(otro, "3");
        }
    }
}

// A question in Advanced (removing a lesson that holds numbers) answered from the keyboard:
// the keyboard is back in Advanced, whose "Guardar" then takes its access key.
TEST_F(GestorVentanas, AfterAQuestionInAdvancedItsKeysStillReachIt) {
    abrirEscritorio();
    const std::string dialogo = abrirTablero();
    const std::string avanzado = abrirAvanzado();
    ASSERT_FALSE(avanzado.empty());
    ASSERT_TRUE(pulsar("alt+q"));  // "Quitar lección": today's, the first, holds 1,2,3,4,5
    const std::string pregunta = nuevaVentana("Tablero", {dialogo});
    ASSERT_FALSE(pregunta.empty()) << "no question";
    ASSERT_TRUE(esperarActiva(pregunta)) << "the question has not the keyboard";
    ASSERT_TRUE(pulsar("alt+s"));  // "Sí"
    ASSERT_TRUE(esperarHasta([&] { return ventanas("Tablero").size() == 1; })) << "the question stayed";
    EXPECT_TRUE(esperarActiva(avanzado))
        << "after the question, the keyboard is not in Advanced; active: " << activa();
    ASSERT_TRUE(pulsar("alt+g"));  // "Guardar"
    EXPECT_TRUE(esperarHasta(
        [&] { return readFile(dir / "Tablero.ini").find("Lecciones=2\n") != std::string::npos; }, 10s))
        << readFile(dir / "Tablero.ini");
    EXPECT_TRUE(esperarHasta([&] { return ventanas(kAvanzado).empty(); }));
    EXPECT_TRUE(esperarActiva(dialogo));
}

// Advanced's try-out ("Probar", one card of today's lesson) is Puntal too: its card has the
// keyboard and is above Advanced; Escape ends it, and the keyboard is back in Advanced.
TEST_F(GestorVentanas, TheTryOutFromAdvancedHasTheKeyboardAndEscapeEndsIt) {
    abrirEscritorio();
    const std::string dialogo = abrirTablero();
    const std::string avanzado = abrirAvanzado();
    ASSERT_FALSE(avanzado.empty());
    ASSERT_TRUE(pulsar("alt+r"));  // "Probar"
    vigilarLeccionYTerminarla([] {}, 1s);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(esperarActiva(avanzado))
        << "after the try-out, the keyboard is not in Advanced; active: " << activa();
    ASSERT_TRUE(pulsar("Escape"));  // nothing changed: it closes without a question
    EXPECT_TRUE(esperarHasta([&] { return ventanas(kAvanzado).empty(); }));
    EXPECT_TRUE(esperarActiva(dialogo));
}

// A lesson that stops answering (its program stopped, the card frozen on the whole screen): the
// question that offers to end it reaches the adult above the frozen card, with the keyboard, and
// "Sí" ends it without advancing the plan.
TEST_F(GestorVentanas, TheQuestionForALessonThatDoesNotAnswerComesAboveItsCard) {
    abrirEscritorio();
    // Three cards of 5 s: counted as not answering after 30 s.
    const std::string plan = "[General]\nLecciones=1\nTiempoBit=50\n[Lecciones]\nLeccion1=1,2,3\n";
    writeFile(dir / "Tablero.ini", plan);
    const std::string dialogo = abrirTablero();
    ASSERT_TRUE(pulsar("alt+e"));
    const std::string tarjeta = testsupport::findWindow(pantalla_->name(), kTarjeta, 60s);
    ASSERT_FALSE(tarjeta.empty()) << "the lesson did not start";
    ASSERT_TRUE(esperarActiva(tarjeta));
    const auto pid = testsupport::xdotool(pantalla_->name(), {"getwindowpid", tarjeta});
    ASSERT_TRUE(pid.ok) << pid.err;
    const pid_t puntal = std::stoi(pid.out);
    ASSERT_EQ(kill(puntal, SIGSTOP), 0);

    const std::string pregunta = nuevaVentana("Tablero", {dialogo});
    ASSERT_FALSE(pregunta.empty()) << "no question";
    EXPECT_TRUE(esperarActiva(pregunta)) << "the question has not the keyboard; active: " << activa();
    const std::vector<std::string> pila = lista("_NET_CLIENT_LIST_STACKING");
    const auto arriba = [&](const std::string& v) {
        return std::find(pila.begin(), pila.end(), v) - pila.begin();
    };
    EXPECT_GT(arriba(pregunta), arriba(tarjeta)) << "the question is under the frozen card";
    ASSERT_TRUE(pulsar("alt+s"));  // "Sí"
    const bool terminada = esperarHasta(
        [&] { return kill(puntal, 0) != 0 || !testsupport::hasChildren(tableros_.front()->pid()); }, 10s);
    if (!terminada) kill(puntal, SIGKILL);
    EXPECT_TRUE(terminada) << "the lesson was not ended";
    EXPECT_EQ(readFile(dir / "Tablero.ini"), plan);
}

}  // namespace
