#pragma once
// The display program's access to the settings file: read once when the program starts, and
// once more when the lesson's progress is written (a file of many keys is large).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/atomic_file.h"
#include "common/profile.h"
#include "common/settings.h"

namespace lecciones {

// The settings file, read when a value is first asked for: every later value comes from that
// one read (a file of many keys may be large), until releerAjustes.
const common::ProfileSnapshot& ajustes();
// The next value is read from the file as it is then (a lesson script made again in a test).
void releerAjustes();
// What kept the last read of the file from being the settings file's, or none.
common::FileProblem problemaDeAjustes();

// The text of a key, as a reader with the key's buffer (or `capacidad` bytes) sees it.
std::string leerAjuste(const common::settings::Key& clave);

// A "%d" number; a value that does not begin with a number counts as the key's default.
int32_t leerAjusteEntero(const common::settings::Key& clave);
int32_t leerAjusteEntero(const common::ProfileSnapshot& archivo, const common::settings::Key& clave,
                         size_t capacidad);

using AjustesEnteros = std::vector<std::pair<common::settings::Key, int32_t>>;

// Writes each key that `valores` gives, from the file as this write reads it, as "%d" of its
// value, all in one replacement of the file: it then holds all of them, or none when the write
// fails. What kept the write from being done, or none. The values read until then are let go:
// the next one asked for is read again.
common::FileProblem escribirAjustesEnteros(
    const std::function<AjustesEnteros(const common::ProfileSnapshot&)>& valores);

// What is wrong with a file, in a few English words for standard error, or in the adult's
// Spanish words for the settings file.
const char* describir(common::FileProblem problema, bool espanol = false);

}  // namespace lecciones
