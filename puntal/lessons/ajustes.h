#pragma once
// The display program's access to the settings file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lecciones {

// The text of a key, as a reader with `capacidad` bytes of buffer sees it.
std::string leerAjuste(const char* seccion, const char* clave, const char* porDefecto, size_t capacidad);

// A "%d" number; a value that does not begin with a number counts as the key's default.
int32_t leerAjusteEntero(const char* seccion, const char* clave, const char* porDefecto, size_t capacidad);

// Writes each key of `seccion` as "%d" of its value, all in one replacement of the file: it
// then holds all of them, or none when the write fails.
void escribirAjustesEnteros(const char* seccion, const std::vector<std::pair<const char*, int32_t>>& valores);

}  // namespace lecciones
