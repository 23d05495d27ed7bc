#include "ajustes.h"

#include "platform/decimal.h"
#include "platform/profile.h"


std::string leerAjuste(const char* seccion, const char* clave, const char* porDefecto, size_t capacidad) {
    return platform::readProfileText(seccion, clave, porDefecto, capacidad, platform::kSettingsFile);
}

int32_t leerAjusteEntero(const char* seccion, const char* clave, const char* porDefecto, size_t capacidad) {
    std::string texto = leerAjuste(seccion, clave, porDefecto, capacidad);
    if (auto valor = platform::parseDecimal(texto.c_str())) return *valor;
    return platform::parseDecimal(porDefecto).value_or(0);
}

void escribirAjustesEnteros(const char* seccion, const std::vector<std::pair<const char*, int32_t>>& valores) {
    std::vector<platform::ProfileEntry> entradas;
    for (const auto& [clave, valor] : valores) entradas.push_back({seccion, clave, platform::formatDecimal(valor)});
    // A failed write changes nothing: the next run shows the same lesson and pass again.
    platform::writeProfileStrings(entradas, platform::kSettingsFile);
}
