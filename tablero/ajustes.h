#pragma once
// The dialogs' access to the settings file: every value read into a buffer of 1024 bytes,
// numbers taken and written as "%d".
#include <cstdint>
#include <string>

#include <QString>

// The value of `clave` in `seccion`, or `porDefecto` when it is missing.
std::string leerAjuste(const char* seccion, const char* clave, const char* porDefecto);
QString leerTextoAjuste(const char* seccion, const char* clave, const char* porDefecto);

// Stores the number in `campo` (a negative one wraps, as an unsigned field holds it); a value
// that does not begin with a number leaves `campo` as it was.
void leerNumeroAjuste(const char* seccion, const char* clave, const char* porDefecto, uint32_t& campo);

// Writes `valor` as "%d" of its 32 bits (so 4294967295 is written -1). A failed write is lost.
void escribirNumeroAjuste(const char* seccion, const char* clave, uint32_t valor);
void escribirTextoAjuste(const char* seccion, const char* clave, const QString& valor);

// "Leccion" followed by the lesson's number as "%d".
std::string claveLeccion(uint32_t leccion);
