/*
 * Serves every settings read from one cached snapshot of the file, loaded on first use along with
 * a note of what was wrong with it. A write drops that snapshot and computes its new values from
 * the one the writer hands it, so the next read loads the file again. The integer readers build on
 * the text read, falling back to the key's default.
 */
#include "puntal/lessons/ajustes.h"

#include "common/decimal.h"

#include <cerrno>
#include <iterator>
#include <optional>

namespace lecciones {

namespace {

std::optional<common::ProfileSnapshot>& leidos() {
    static std::optional<common::ProfileSnapshot> archivo;
    return archivo;
}

common::FileProblem problema = common::FileProblem::none;  // of the last read
bool leido = false;                                        // since releerAjustes

}  // namespace

// The reference is good only until releerAjustes or escribirAjustesEnteros empties the snapshot,
// so do not hold it across either call.
const common::ProfileSnapshot& ajustes() {
    if (!leidos()) problema = leidos().emplace(common::kSettingsFile).problem();
    leido = true;
    return *leidos();
}

common::FileProblem problemaDeAjustes() {
    // Tests leido, not the snapshot: after a write has dropped the snapshot, this still reports
    // the earlier read without loading the file again.
    if (!leido) ajustes();
    return problema;
}

void releerAjustes() {
    leidos().reset();
    leido = false;
}

std::string leerAjuste(const common::settings::Key& clave) {
    return ajustes().read(clave.section, clave.name, clave.defaultValue, clave.capacity);
}

int32_t leerAjusteEntero(const common::ProfileSnapshot& archivo, const common::settings::Key& clave,
                         size_t capacidad) {
    std::string texto = archivo.read(clave.section, clave.name, clave.defaultValue, capacidad);
    if (auto valor = common::parseDecimal(texto.c_str())) return *valor;
    // With a default of "5", a value of "abc" gives 5; 0 is left for a default that does not parse
    // either.
    return common::parseDecimal(clave.defaultValue).value_or(0);
}

int32_t leerAjusteEntero(const common::settings::Key& clave) {
    return leerAjusteEntero(ajustes(), clave, clave.capacity);
}

common::FileProblem escribirAjustesEnteros(
    const std::function<AjustesEnteros(const common::ProfileSnapshot&)>& valores) {
    // The values read at the start are no longer needed: a large file is not held twice.
    leidos().reset();
    // `valores` must work from the snapshot it is given: calling ajustes() inside it would load
    // the file a second time.
    const bool escrito = common::writeProfileStrings(
        common::kSettingsFile, [&](const common::ProfileSnapshot& archivo) {
            std::vector<common::ProfileEntry> entradas;
            for (const auto& [clave, valor] : valores(archivo))
                entradas.push_back({clave.section, clave.name, common::formatDecimal(valor)});
            return entradas;
        });
    // errno has to be read straight after the failed write, before another call can change it.
    return escrito ? common::FileProblem::none
                   : common::writeProblem(errno, common::kSettingsFile, common::Links::owned);
}

const char* describir(common::FileProblem problema, bool espanol) {
    struct Palabras {
        const char* ingles;
        const char* espanol;
    };
    // In the order of common::FileProblem.
    static constexpr Palabras kPalabras[] = {
        {"", ""},
        {"it is not a regular file", "Tablero.ini no es un archivo (es una carpeta u otra cosa)"},
        {"it is a link", "es un enlace"},
        {"it is a link of another user's, or to another user's file",
         "Tablero.ini es un enlace de otro usuario o a un archivo de otro usuario"},
        {"this user may not read it", "no tiene permiso para leer el archivo Tablero.ini"},
        {"it is not a text file", "Tablero.ini no es un archivo de texto"},
        {"the file is read-only", "el archivo Tablero.ini es de solo lectura"},
        {"its folder is read-only", "la carpeta es de solo lectura"},
        {"the disk is read-only", "el disco no admite cambios (es de solo lectura)"},
        {"the disk is full", "el disco está lleno"},
        {"it could not be written", "no se ha podido escribir"},
    };
    // Stops the build when a problem is added without its row; it checks the count, not the order.
    static_assert(std::size(kPalabras) == static_cast<size_t>(common::FileProblem::other) + 1);
    const Palabras& p = kPalabras[static_cast<size_t>(problema)];
    return espanol ? p.espanol : p.ingles;
}

}  // namespace lecciones
