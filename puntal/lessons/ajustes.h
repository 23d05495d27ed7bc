#pragma once
// The display program's access to the settings file.
#include <cstddef>
#include <cstdint>
#include <string>

// The text of a key, as a reader with `capacidad` bytes of buffer sees it.
std::string leerAjuste(const char* seccion, const char* clave, const char* porDefecto, size_t capacidad);

// A "%d" number; a value that does not begin with a number counts as the key's default.
int32_t leerAjusteEntero(const char* seccion, const char* clave, const char* porDefecto, size_t capacidad);

void escribirAjusteEntero(const char* seccion, const char* clave, int32_t valor);
