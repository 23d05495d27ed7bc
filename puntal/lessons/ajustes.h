#pragma once
// The display program's access to the settings file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/settings.h"

namespace lecciones {

// The text of a key, as a reader with the key's buffer (or `capacidad` bytes) sees it.
std::string leerAjuste(const common::settings::Key& clave);
std::string leerAjuste(const common::settings::Key& clave, size_t capacidad);

// A "%d" number; a value that does not begin with a number counts as the key's default.
int32_t leerAjusteEntero(const common::settings::Key& clave);
int32_t leerAjusteEntero(const common::settings::Key& clave, size_t capacidad);

// Writes each key as "%d" of its value, all in one replacement of the file: it then holds all
// of them, or none when the write fails.
void escribirAjustesEnteros(const std::vector<std::pair<common::settings::Key, int32_t>>& valores);

}  // namespace lecciones
