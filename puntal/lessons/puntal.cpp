#include "puntal/lessons/puntal.h"

#include "common/ascii.h"
#include "common/decimal.h"
#include "common/diary.h"
#include "common/exit_status.h"
#include "common/launch_token.h"
#include "common/lesson_content.h"
#include "common/profile.h"
#include "common/screens.h"
#include "puntal/frame/big_bang.h"
#include "puntal/frame/observador.h"
#include "puntal/frame/universo.h"
#include "puntal/lessons/ajustes.h"
#include "puntal/lessons/guion.h"
#include "puntal/platform/audio.h"
#include "puntal/platform/message_box.h"

#include <csignal>
#include <cstring>
#include <iostream>
#include <string_view>

Puntal::~Puntal() = default;

std::optional<std::string> itemDePrueba(const char* lineaComandos) {
    constexpr std::string_view kOpcion = "--probar ";
    const std::string_view linea = lineaComandos ? lineaComandos : "";
    if (linea.substr(0, kOpcion.size()) != kOpcion) return std::nullopt;
    const std::string item(linea.substr(kOpcion.size()));
    // The whole rest of the line: an item with signs and neither blanks nor commas, or a
    // number as "%d" writes it.
    if (item.find_first_of(common::kItemSigns) != std::string::npos)
        return item.find_first_of(" \t,") == std::string::npos ? std::optional(item) : std::nullopt;
    std::optional<int32_t> n = common::parseDecimal(item.c_str());
    if (!n || common::formatDecimal(*n) != item) return std::nullopt;
    return item;
}

int32_t Puntal::pantalla() { return lecciones::leerAjusteEntero(common::settings::kScreen); }

void Puntal::crear() {
    // The sound device opens while the world is made and the first frame drawn.
    audio::open();
    const std::optional<std::string> prueba = itemDePrueba(lineaComandos);
    // A run killed while it wrote the progress or trimmed the diary, or Tablero killed while
    // it saved, may have left a temporary file behind (a try-out touches no file).
    if (!prueba) common::removeAbandonedTemporaries(".");
    Universo* mundo = crearUniverso();
    // Every being copied from it starts with its colour: the lesson script, and the balls.
    BigBang bigBang(mundo);
    const double blanco[4] = {1.0, 1.0, 1.0, 0.0};
    bigBang.ponerColorFondo(blanco);
    const double rojo[4] = {0.8, 0.0, 0.0, 0.0};
    bigBang.ponerColor(rojo);

    observador = new Observador(&bigBang);
    observador->ponerProyeccion(40, 30);
    observador->posicion = observador->posicion + Vector(20.0, 15.0, 0.0);

    window::hidePointer();

    // Started by Tablero: the token alone; anything else ends the lesson with the closing card.
    const bool conFinal = !prueba && std::strncmp(lineaComandos ? lineaComandos : "", common::kLaunchToken,
                                                  sizeof common::kLaunchToken) != 0;
    // The script draws as any being (nothing: it has no shape): a still card is known to be still.
    Percepcion::conocerDibujo(typeid(Guion));
    guion = new Guion(&bigBang, this, conFinal);
    if (prueba) guion->probar(*prueba);
    const bool ingles = guion->idioma.cadena &&
                        common::sameIgnoringAsciiCase(guion->idioma.cadena, common::settings::kEnglish);
    window::keepScreenOn("Puntal", ingles ? "Lesson in progress" : "Lección en curso");
    // A settings file that cannot be Tablero's shows nothing, counts nothing and is left alone.
    if (lecciones::problemaDeAjustes() != common::FileProblem::none) encendido = false;
    // A closed terminal ends the lesson as a termination signal does (SDL's handler, installed
    // with the window, turns that into a closed window): the diary gets its line.
    std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
}

bool Puntal::puedeTerminar() {
    conEscape = true;
    return true;
}

namespace {

// Said on standard error, and when started by hand (nobody else is there to say it) in a box.
void decir(bool solo, const std::string& ingles, const std::string& espanol) {
    std::cerr << "Puntal: " << ingles << "\n";
    if (solo) messagebox::showMessage("Puntal", espanol.c_str());
}

}  // namespace

void Puntal::terminar() {
    if (!guion || guion->prueba) return;
    const common::FileProblem ilegible = lecciones::problemaDeAjustes();
    if (ilegible != common::FileProblem::none) {
        decir(guion->conFinal,
              std::string("the settings file ") + common::kSettingsFile +
                  " cannot be read: " + lecciones::describir(ilegible) + "; no lesson was shown",
              "No se puede leer el archivo Tablero.ini: " +
                  std::string(lecciones::describir(ilegible, true)) + ".");
        estadoSalida = common::kExitSettingsUnreadable + static_cast<int>(ilegible);
        return;
    }
    const common::DiaryEnd fin = guion->completa ? common::DiaryEnd::complete
                                 : conEscape     ? common::DiaryEnd::escape
                                                 : common::DiaryEnd::closed;
    // The lesson is done: a diary that cannot be written only says so.
    if (!common::appendDiary(guion->entradaDiario(fin), common::kDiaryFile))
        std::cerr << "Puntal: the diary " << common::kDiaryFile << " could not be written: "
                  << lecciones::describir(
                         common::writeProblem(errno, common::kDiaryFile, common::Links::refused))
                  << "\n";
    if (const common::FileProblem p = guion->progresoNoGuardado; p != common::FileProblem::none) {
        decir(guion->conFinal,
              std::string("the lesson was shown, but the progress could not be saved in ") +
                  common::kSettingsFile + ": " + lecciones::describir(p),
              "La lección se ha mostrado, pero el progreso no se ha podido guardar: " +
                  std::string(lecciones::describir(p, true)) + ".");
        estadoSalida = common::kExitProgressNotSaved + static_cast<int>(p);
    }
}
