// Tablero itself on the virtual display, driven with real key presses: "Empezar" starts the
// display program beside it, waits, and the dialog then holds the advanced lesson and pass.
#include "common/diary.h"
#include "common/launch_token.h"
#include "tablero/plan/curso.h"
#include "tablero/plan/diario.h"
#include "tests/support/process.h"
#include "tests/support/screen.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;
using testsupport::builtProgram;
using testsupport::Process;
using testsupport::readFile;
using testsupport::runProcess;
using testsupport::TempDir;
using testsupport::writeFile;
namespace fs = std::filesystem;

namespace {

const std::string kAntes =
    "[General]\nLecciones=40\nLeccionActual=2\nPaseActual=2\nPasesPorLeccion=2\nTiempoBit=1\n"
    "[Lecciones]\nLeccion2=1\nLeccion3=3\n";
// What a complete second pass of lesson 2 leaves behind.
const std::string kDespues =
    "[General]\nLecciones=40\nLeccionActual=3\nPaseActual=1\nPasesPorLeccion=2\nTiempoBit=1\n"
    "[Lecciones]\nLeccion2=1\nLeccion3=3\n";

bool esperarHasta(const std::function<bool()>& condicion, std::chrono::seconds limite = 30s) {
    return testsupport::waitUntil(condicion, limite, 20ms);
}

class TableroPrograma : public ::testing::Test {
protected:
    void SetUp() override {
        display = testsupport::xvfbDisplay();
        ASSERT_FALSE(display.empty()) << "the test set-up starts a virtual display for this test";
        fs::create_directories(dir / "trabajo");
        // A program of that name in the working directory must never be the one started.
        writeFile(dir / "trabajo" / "Puntal", "#!/bin/sh\ntouch senuelo\n");
        fs::permissions(dir / "trabajo" / "Puntal", fs::perms::owner_all);
        writeFile(archivo(), kAntes);
    }

    fs::path archivo() const { return dir / "trabajo" / "Tablero.ini"; }
    // The value of `clave` in the settings file (of folder `carpeta`) as it is now, "<none>"
    // without it.
    std::string valor(const char* clave) const { return valorEn(dir / "trabajo", clave); }
    static std::string valorEn(const fs::path& carpeta, const char* clave) {
        const std::string texto = readFile(carpeta / "Tablero.ini");
        const std::string linea = std::string("\n") + clave + "=";
        const auto i = texto.find(linea);
        return i == std::string::npos
                   ? std::string("<none>")
                   : texto.substr(i + linea.size(), texto.find('\n', i + 1) - i - linea.size());
    }

    void iniciar(const fs::path& tablero, std::map<std::string, std::string> entorno,
                 std::vector<std::string> argumentos = {}) {
        entorno["DISPLAY"] = display;
        testsupport::ProcessOptions opciones;
        opciones.cwd = dir / "trabajo";
        opciones.env = entorno;
        // The language comes from the test's `entorno` alone.
        opciones.unsetEnv = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "LANGUAGE",
                             "LC_ALL",          "LC_MESSAGES",     "LANG"};
        argumentos.insert(argumentos.begin(), tablero.string());
        tablero_ = std::make_unique<Process>(argumentos, opciones);
    }

    // Runs xdotool on the display; true when it succeeded.
    bool xdotool(const std::vector<std::string>& args) {
        testsupport::XdotoolResult r = testsupport::xdotool(display, args);
        salida = r.out;
        return r.ok;
    }

    // Gives the keyboard to the window titled `titulo` (unless it should already have it),
    // then presses `teclas`.
    void pulsar(const std::string& titulo, const std::vector<std::string>& teclas, bool enfocar = true) {
        ASSERT_TRUE(xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + titulo + "$"})) << titulo;
        const std::string ventana = salida.substr(0, salida.find('\n'));
        if (enfocar) {
            ASSERT_TRUE(xdotool({"windowfocus", "--sync", ventana}));
        }
        std::vector<std::string> args = {"key", "--delay", "50"};
        args.insert(args.end(), teclas.begin(), teclas.end());
        ASSERT_TRUE(xdotool(args));
    }

    // A real click at the point (x, y) of the window titled `titulo`, given in its dialog
    // units (the window being `ancho` × `alto` of them).
    void hacerClic(const std::string& titulo, int x, int y, int ancho, int alto) {
        ASSERT_TRUE(xdotool({"search", "--sync", "--onlyvisible", "--name", "^" + titulo + "$"})) << titulo;
        const std::string ventana = salida.substr(0, salida.find('\n'));
        ASSERT_TRUE(xdotool({"getwindowgeometry", "--shell", ventana}));
        const auto valor = [&](const std::string& nombre) {
            const auto i = salida.find(nombre + "=");
            return i == std::string::npos ? 0 : std::stoi(salida.substr(i + nombre.size() + 1));
        };
        ASSERT_TRUE(xdotool({"mousemove", "--window", ventana, std::to_string(valor("WIDTH") * x / ancho),
                             std::to_string(valor("HEIGHT") * y / alto), "click", "1"}));
    }

    // Types one more digit into the lesson field, chosen by its access key (shown 3 after the
    // run: 31 is a valid lesson, 21 if the dialog still showed the old one) and waits for the
    // write it causes.
    void comprobarDialogoRefrescado(const std::string& esperado, bool enfocar = true) {
        pulsar("Tablero", {"alt+l", "End", "1"}, enfocar);
        EXPECT_TRUE(esperarHasta([&] { return readFile(archivo()) == esperado; }, 10s))
            << readFile(archivo());
    }

    // Escape shows the About box (titled `acerca`); closing it ends the program.
    void salir(const std::string& acerca = "Acerca de Tablero y Puntal",
               const std::string& titulo = "Tablero") {
        pulsar(titulo, {"Escape"});
        pulsar(acerca, {"Escape"});
        auto r = tablero_->wait(20000ms);
        EXPECT_TRUE(r.exited) << r.err;
        EXPECT_EQ(r.status, 0);
        EXPECT_FALSE(fs::exists(dir / "trabajo" / "senuelo"));
        errores = r.err;
    }

    std::string display, salida, errores;
    TempDir dir;
    std::unique_ptr<Process> tablero_;
};

TEST_F(TableroPrograma, EmpezarStartsThePuntalBesideItAndShowsTheAdvancedLesson) {
    fs::create_directories(dir / "bin");
    fs::copy_file(builtProgram("Tablero"), dir / "bin" / "Tablero");
    fs::copy_file(PUNTAL_SUSTITUTO, dir / "bin" / "Puntal");
    const fs::path fin = dir / "fin";
    iniciar(dir / "bin" / "Tablero", {{"PUNTAL_SUSTITUTO_INI", kDespues},
                                      {"PUNTAL_SUSTITUTO_MARCA", "entorno"},
                                      {"PUNTAL_SUSTITUTO_HASTA", fin.string()},
                                      {"PATH", ".::/usr/bin:/bin"}});

    pulsar("Tablero", {"Return"});  // Enter presses "Empezar"
    ASSERT_TRUE(esperarHasta([&] { return fs::exists(dir / "trabajo" / "informe-puntal.txt"); }));
    // While it runs the dialog takes no input: no second start, no digit typed, and a click
    // on "Salir" moves no focus there (the digit typed afterwards lands in the lesson field).
    pulsar("Tablero", {"Return", "9", "Escape"});
    hacerClic("Tablero", 202, 135, 271, 150);  // "Salir", in dialog units (the preview row about 27)
    ASSERT_TRUE(testsupport::hasChildren(tablero_->pid()));
    writeFile(fin, "");
    ASSERT_TRUE(esperarHasta([&] { return !testsupport::hasChildren(tablero_->pid()); }));
    EXPECT_EQ(readFile(dir / "trabajo" / "informe-puntal.txt"),
              std::string("args [Puntal] [") + common::kLaunchToken + "]\ncwd " +
                  fs::canonical(dir / "trabajo").string() +
                  "\nfds 0 1 2\nsigusr1 open\nsigpipe default\nmarca entorno\n");

    std::string esperado = kDespues;
    esperado.replace(esperado.find("LeccionActual=3"), 15, "LeccionActual=31");
    comprobarDialogoRefrescado(esperado);
    salir();
}

TEST_F(TableroPrograma, WithoutAPuntalToStartItSaysSoAndShowsTheFileAgain) {
    fs::create_directories(dir / "bin");
    fs::copy_file(builtProgram("Tablero"), dir / "bin" / "Tablero");
    iniciar(dir / "bin" / "Tablero", {{"PATH", ".::/usr/bin:/bin"}});
    ASSERT_TRUE(xdotool({"search", "--sync", "--onlyvisible", "--name", "^Tablero$"}));
    const std::string dialogo = salida.substr(0, salida.find('\n'));
    writeFile(archivo(), kAntes.substr(0, kAntes.find("PaseActual=")) + "PaseActual=1" +
                             kAntes.substr(kAntes.find("PaseActual=") + 12));  // changed behind its back

    pulsar("Tablero", {"Return"});
    // A message box captioned "Tablero" comes up over the dialog; Enter closes it.
    std::string caja;
    const auto otraVentana = [&] {
        if (!xdotool({"search", "--onlyvisible", "--name", "^Tablero$"})) return false;
        std::istringstream ventanas(salida);
        for (std::string v; ventanas >> v;)
            if (v != dialogo) caja = v;
        return !caja.empty();
    };
    ASSERT_TRUE(esperarHasta(otraVentana, 10s));
    ASSERT_TRUE(xdotool({"windowfocus", "--sync", caja}));
    ASSERT_TRUE(xdotool({"key", "Return"}));
    ASSERT_TRUE(esperarHasta(
        [&] {
            caja.clear();
            return !otraVentana();
        },
        10s));

    std::string esperado = kAntes;
    esperado.replace(esperado.find("LeccionActual=2\nPaseActual=2"), 28, "LeccionActual=21\nPaseActual=1");
    comprobarDialogoRefrescado(esperado);
    salir();
    // The same words on standard error, once (Qt may add its own notes): where it was looked for.
    std::istringstream lineas(errores);
    std::vector<std::string> nuestras;
    for (std::string l; std::getline(lineas, l);)
        if (l.rfind("Tablero:", 0) == 0) nuestras.push_back(l);
    ASSERT_EQ(nuestras.size(), 1u) << errores;
    EXPECT_EQ(nuestras[0],
              "Tablero: No se puede iniciar el programa Puntal: no se encuentra en ninguna de estas "
              "carpetas: " +
                  fs::canonical(dir / "bin").string() + ", /usr/bin, /bin.");
}

TEST_F(TableroPrograma, AtStartOnlyAbandonedTemporaryFilesOfTheSettingsFileGo) {
    const fs::path abandonado = dir / "trabajo" / ".Tablero.ini.k1LL3d";
    const fs::path enCurso = dir / "trabajo" / ".Tablero.ini.w0rk1n";  // another program's write
    writeFile(abandonado, "[General]\n");
    writeFile(enCurso, "[General]\n");
    fs::last_write_time(abandonado, fs::file_time_type::clock::now() - 10min);
    iniciar(builtProgram("Tablero"), {});
    ASSERT_TRUE(xdotool({"search", "--sync", "--onlyvisible", "--name", "^Tablero$"}));
    EXPECT_FALSE(fs::exists(abandonado));
    EXPECT_TRUE(fs::exists(enCurso));
    EXPECT_EQ(readFile(archivo()), kAntes);
    salir();
}

// Text selected in a field dies with the program, as any selection on X does; only a copy is
// left to the desktop's clipboard manager, and the program waits for that manager's answer
// after its window has gone. So it waits only when there is a copy to keep.
TEST_F(TableroPrograma, OnlyACopyIsLeftToTheClipboardManagerAtTheEnd) {
    const struct {
        const char* caso;
        std::vector<std::string> teclas;
        std::string pedidos;
    } casos[] = {
        {"text selected", {"ctrl+a"}, "listo\n"},
        {"text selected and copied", {"ctrl+a", "ctrl+c"}, "listo\nSAVE_TARGETS\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const fs::path registro = dir / "gestor.txt";
        fs::remove(registro);
        testsupport::ProcessOptions opciones;
        opciones.env = {{"DISPLAY", display}};
        Process gestor({GESTOR_PORTAPAPELES, registro.string()}, opciones);
        ASSERT_TRUE(esperarHasta([&] { return readFile(registro) == "listo\n"; }, 10s));
        iniciar(builtProgram("Tablero"), {});
        pulsar("Tablero", c.teclas);
        salir();
        EXPECT_EQ(readFile(registro), c.pedidos);
    }
}

TEST_F(TableroPrograma, EmpezarRunsTheRealPuntal) {
    const fs::path puntal = builtProgram("Puntal");
    ASSERT_TRUE(fs::exists(puntal)) << "Puntal is built with the tests";
    iniciar(builtProgram("Tablero"), {{"SDL_AUDIODRIVER", "dummy"}});

    pulsar("Tablero", {"Return"});
    ASSERT_TRUE(esperarHasta([&] { return readFile(archivo()) == kDespues; }, 60s)) << readFile(archivo());
    ASSERT_TRUE(esperarHasta([&] { return !testsupport::hasChildren(tablero_->pid()); }));

    // The dialog has the keyboard again once the lesson's window is gone.
    std::string esperado = kDespues;
    esperado.replace(esperado.find("LeccionActual=3"), 15, "LeccionActual=31");
    comprobarDialogoRefrescado(esperado, false);
    salir();
}

TEST_F(TableroPrograma, TheLocaleChoosesTheLanguageOfTheDialogs) {
    struct Caso {
        std::map<std::string, std::string> entorno;
        const char* acerca;  // the About box's title
    };
    const Caso casos[] = {
        {{{"LANG", "en_GB.UTF-8"}}, "About Tablero and Puntal"},
        {{{"LANG", "es_ES.UTF-8"}}, "Acerca de Tablero y Puntal"},
        {{{"LANG", "C"}}, "Acerca de Tablero y Puntal"},
        {{{"LANG", "fr_FR.UTF-8"}}, "Acerca de Tablero y Puntal"},
        {{{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "en_US:es"}}, "About Tablero and Puntal"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.acerca);
        iniciar(builtProgram("Tablero"), c.entorno);
        salir(c.acerca);
    }
}

TEST_F(TableroPrograma, AParentMakesAPlanOfThreeLessonsAndRunsTheFirstWithTheRealPuntal) {
    ASSERT_TRUE(fs::exists(builtProgram("Puntal"))) << "Puntal is built with the tests";
    fs::remove(archivo());
    iniciar(builtProgram("Tablero"), {{"SDL_AUDIODRIVER", "dummy"}, {"LANG", "es_ES.UTF-8"}});

    pulsar("Tablero", {"alt+a"});  // "Avanzado..." by its access key
    // A card a second, two passes, then lessons 1,2 / 3 / 4: the line (after the screen, the
    // language and "Voz…"), then "Añadir lección" (after the list and the starter plan an empty
    // plan offers).
    const std::string avanzado = "Configuraci.*n avanzada\\.\\.\\.";
    pulsar(avanzado,
           {"ctrl+a", "1", "0", "Tab", "ctrl+a", "2", "Tab", "Tab", "Tab", "Tab", "1", "comma", "2"});
    for (const char* leccion : {"3", "4"}) pulsar(avanzado, {"Tab", "Tab", "Tab", "space", leccion}, false);
    pulsar(avanzado, {"Return"}, false);  // "Guardar"
    // The language was left alone: the file, which had none, gets none.
    const std::string plan = "[General]\nLecciones=3\nTiempoBit=10\nPasesPorLeccion=2\n";
    const std::string lecciones = "[Lecciones]\nLeccion1=1,2\nLeccion2=3\nLeccion3=4\n";
    ASSERT_TRUE(esperarHasta([&] { return readFile(archivo()) == plan + lecciones; }, 20s))
        << readFile(archivo());

    pulsar("Tablero", {"Return"});  // back from Advanced the focus is on "Empezar"
    ASSERT_TRUE(esperarHasta([&] { return readFile(archivo()) == plan + "PaseActual=2\n" + lecciones; }, 60s))
        << readFile(archivo());
    ASSERT_TRUE(esperarHasta([&] { return !testsupport::hasChildren(tablero_->pid()); }));
    salir();
}

// The first day of a new family: an empty folder, Advanced, its starter plan, "Guardar", then
// "Empezar": the child sees lesson 1, the plan moves to its second pass, and the diary says so.
TEST_F(TableroPrograma, TheStarterPlanFromAnEmptyFolderRunsLessonOneWithTheRealPuntal) {
    constexpr size_t kUnoACinco[] = {1, 2, 3, 4, 5};
    ASSERT_TRUE(fs::exists(builtProgram("Puntal"))) << "Puntal is built with the tests";
    fs::remove(archivo());
    iniciar(builtProgram("Tablero"), {{"SDL_AUDIODRIVER", "dummy"}, {"LANG", "es_ES.UTF-8"}});

    pulsar("Tablero", {"alt+a"});
    const std::string avanzado = "Configuraci.*n avanzada\\.\\.\\.";
    // The starter plan by its access key, a second a card instead of four for the test's sake,
    // and "Guardar" by Enter.
    pulsar(avanzado, {"alt+l"});
    // An access key clicks its button after the button's animation (100 ms): the time typed
    // before then would be replaced by the starter plan's.
    std::this_thread::sleep_for(500ms);
    pulsar(avanzado, {"alt+t", "ctrl+a", "1", "0", "Return"}, false);
    ASSERT_TRUE(esperarHasta([&] { return valor("Lecciones") == "10"; }, 20s)) << readFile(archivo());
    EXPECT_EQ(valor("LeccionActual"), "1");
    EXPECT_EQ(valor("PaseActual"), "1");
    EXPECT_EQ(valor("PasesPorLeccion"), "3");
    EXPECT_EQ(valor("TiempoBit"), "10");
    EXPECT_EQ(valor("Leccion1"), "1-5");

    // Back from Advanced the keyboard is on "Empezar". The cards of lesson 1 are one to five
    // balls: every screenshot taken while the lesson runs shows one of them (how many are caught
    // depends on the machine's load; the diary says all five were shown).
    pulsar("Tablero", {"Return"});
    std::set<size_t> vistas;
    const auto terminada = [&] {
        const testsupport::Image pantalla = testsupport::screenshot(display);
        if (pantalla.width > 0) {
            const size_t bolas = testsupport::countBalls(pantalla, testsupport::isBallRed);
            if (bolas > 0) vistas.insert(bolas);
        }
        return valor("PaseActual") == "2";
    };
    ASSERT_TRUE(esperarHasta(terminada, 60s)) << readFile(archivo());
    // Its diary line is written once its window has gone.
    ASSERT_TRUE(esperarHasta([&] { return !testsupport::hasChildren(tablero_->pid()); }));
    ASSERT_FALSE(vistas.empty());
    EXPECT_TRUE(std::includes(std::begin(kUnoACinco), std::end(kUnoACinco), vistas.begin(), vistas.end()))
        << *vistas.rbegin() << " balls seen";
    EXPECT_EQ(valor("LeccionActual"), "1");
    const std::vector<common::DiaryEntry> diario = common::parseDiary(
        readFile(dir / "trabajo" / "Diario.csv"));
    ASSERT_EQ(diario.size(), 1u);
    EXPECT_EQ(diario[0].lesson, 1);
    EXPECT_EQ(diario[0].pass, 1);
    EXPECT_EQ(diario[0].cardsShown, 5);
    EXPECT_EQ(diario[0].end, common::DiaryEnd::complete);
    salir();
}

// A first day with a course: an empty plan, "Plan por días…" from the main dialog, a course of
// three sessions a day, and the day's three sessions run with the real Puntal one after the
// other: each a lesson of its own, its cards in a new order, each in the diary, and the day
// complete in today's line.
TEST_F(TableroPrograma, ACourseByDaysRunsTheDaysThreeSessionsWithTheRealPuntal) {
    ASSERT_TRUE(fs::exists(builtProgram("Puntal"))) << "Puntal is built with the tests";
    writeFile(archivo(), "[General]\nTiempoBit=5\n");  // half a second a card, for the test's sake
    iniciar(builtProgram("Tablero"), {{"SDL_AUDIODRIVER", "dummy"}, {"LANG", "es_ES.UTF-8"}});

    pulsar("Tablero", {"alt+r"});  // "Plan por días…", beside the starter plan
    // Quantities (the first choice), from 1: one set of two cards, 3 sessions a day, 2 days
    // before the first change, on to 10; "Crear".
    pulsar("Plan por d.*as", {"Tab", "Tab", "ctrl+a", "2", "Tab", "ctrl+a", "1", "Tab", "ctrl+a", "3", "Tab",
                              "ctrl+a", "2", "Tab", "Tab", "ctrl+a", "1", "0", "Return"});
    ASSERT_TRUE(esperarHasta([&] { return valor("Lecciones") == "30"; }, 20s)) << readFile(archivo());
    EXPECT_EQ(valor("SesionesPorDia"), "3");
    EXPECT_EQ(valor("PasesPorLeccion"), "1");
    EXPECT_EQ(valor("LeccionActual"), "1");
    EXPECT_EQ(valor("TiempoBit"), "5");
    std::set<std::string> ordenes;
    for (const char* clave : {"Leccion1", "Leccion2", "Leccion3"}) {
        EXPECT_TRUE(valor(clave) == "1,2" || valor(clave) == "2,1") << clave << " " << valor(clave);
        ordenes.insert(valor(clave));
    }
    EXPECT_NE(valor("Leccion1"), valor("Leccion2")) << "a new order every session";
    EXPECT_NE(valor("Leccion2"), valor("Leccion3"));

    for (int sesion = 1; sesion <= 3; ++sesion) {
        SCOPED_TRACE(sesion);
        pulsar("Tablero", {"Return"});  // the keyboard is on "Empezar"
        ASSERT_TRUE(esperarHasta([&] { return valor("LeccionActual") == std::to_string(sesion + 1); }, 60s))
            << readFile(archivo());
        ASSERT_TRUE(esperarHasta([&] { return !testsupport::hasChildren(tablero_->pid()); }));
    }
    const std::vector<common::DiaryEntry> diario = common::parseDiary(
        readFile(dir / "trabajo" / "Diario.csv"));
    ASSERT_EQ(diario.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(diario[i].lesson, i + 1);
        EXPECT_EQ(diario[i].pass, 1);
        EXPECT_EQ(diario[i].cardsShown, 2);
        EXPECT_EQ(diario[i].end, common::DiaryEnd::complete);
    }
    // Today's line as the main dialog shows it, from what the lessons left behind.
    {
        testsupport::ScopedCwd cwd(dir / "trabajo");
        const QString hoy = tablero::lineaDeHoy(diario, QDate::currentDate(),
                                                tablero::sesionesPorDia(tablero::LecturaAjustes()));
        EXPECT_TRUE(hoy.startsWith(QStringLiteral("Hoy: 3 de 3 sesiones ("))) << hoy.toStdString();
    }
    salir();
}

// Started from the menu (the launcher's --familia) in a family folder that held one plan: that
// plan becomes the first child's, a second child is added in the main dialog, and a lesson run
// with the real Puntal for each child is written in that child's folder alone.
TEST_F(TableroPrograma, TwoChildrenEachWithTheLessonsInTheirOwnFolder) {
    ASSERT_TRUE(fs::exists(builtProgram("Puntal"))) << "Puntal is built with the tests";
    const fs::path familia = dir / "trabajo";
    fs::remove(familia / "Puntal");  // the decoy would move with nothing: no sound file
    iniciar(builtProgram("Tablero"), {{"SDL_AUDIODRIVER", "dummy"}, {"LANG", "es_ES.UTF-8"}}, {"--familia"});
    const fs::path primero = familia / "Niño 1", ana = familia / "Ana";
    ASSERT_TRUE(esperarHasta([&] { return readFile(primero / "Tablero.ini") == kAntes; }, 20s));
    ASSERT_TRUE(
        esperarHasta([&] { return readFile(familia / "Tablero.ini") == "[General]\nNino=Niño 1\n"; }, 20s));

    // "Añadir un niño…", the last of the choice, and the name.
    pulsar("Tablero .* Ni.*o 1", {"alt+n", "End"});
    pulsar("A.*adir un ni.*o", {"A", "n", "a", "Return"});
    ASSERT_TRUE(
        esperarHasta([&] { return readFile(familia / "Tablero.ini") == "[General]\nNino=Ana\n"; }, 20s));
    ASSERT_TRUE(fs::is_directory(ana));
    // Her plan the starter plan (the button beside the empty plan's hint), and her lesson 1.
    pulsar("Tablero .* Ana", {"alt+i"});
    ASSERT_TRUE(esperarHasta([&] { return valorEn(ana, "Lecciones") == "10"; }, 20s));
    pulsar("Tablero .* Ana", {"Return"});  // "Empezar" has the keyboard after the starter plan
    ASSERT_TRUE(esperarHasta([&] { return valorEn(ana, "PaseActual") == "2"; }, 60s))
        << readFile(ana / "Tablero.ini");
    ASSERT_TRUE(esperarHasta([&] { return !testsupport::hasChildren(tablero_->pid()); }));
    EXPECT_EQ(common::parseDiary(readFile(ana / "Diario.csv")).size(), 1u);
    EXPECT_EQ(readFile(primero / "Tablero.ini"), kAntes);
    EXPECT_FALSE(fs::exists(primero / "Diario.csv"));

    // Back to the first child, whose lesson 2, pass 2 runs.
    pulsar("Tablero .* Ana", {"alt+n", "Down"});  // the children in alphabetical order
    ASSERT_TRUE(
        esperarHasta([&] { return readFile(familia / "Tablero.ini") == "[General]\nNino=Niño 1\n"; }, 20s));
    pulsar("Tablero .* Ni.*o 1", {"Return"});
    ASSERT_TRUE(esperarHasta([&] { return readFile(primero / "Tablero.ini") == kDespues; }, 60s))
        << readFile(primero / "Tablero.ini");
    ASSERT_TRUE(esperarHasta([&] { return !testsupport::hasChildren(tablero_->pid()); }));
    const std::vector<common::DiaryEntry> diario = common::parseDiary(readFile(primero / "Diario.csv"));
    ASSERT_EQ(diario.size(), 1u);
    EXPECT_EQ(diario[0].lesson, 2);
    EXPECT_EQ(common::parseDiary(readFile(ana / "Diario.csv")).size(), 1u);
    EXPECT_EQ(valorEn(ana, "PaseActual"), "2");
    salir("Acerca de Tablero y Puntal", "Tablero .* Ni.*o 1");
}

}  // namespace
