/*
 * Reads and writes settings as text in one settings file, with integers kept in decimal form.
 */
#include "puntal/lessons/ajustes.h"

#include "common/decimal.h"
#include "common/profile.h"

namespace lecciones {

std::string leerAjuste(const char* seccion, const char* clave, const char* porDefecto, size_t capacidad) {
    return common::readProfileText(seccion, clave, porDefecto, capacidad, common::kSettingsFile);
}

int32_t leerAjusteEntero(const char* seccion, const char* clave, const char* porDefecto, size_t capacidad) {
    std::string texto = leerAjuste(seccion, clave, porDefecto, capacidad);
    if (auto valor = common::parseDecimal(texto.c_str())) return *valor;
    // With a default of "3", an unreadable value gives 3; if the default cannot be parsed either,
    // the result is 0.
    return common::parseDecimal(porDefecto).value_or(0);
}

void escribirAjustesEnteros(const char* seccion,
                            const std::vector<std::pair<const char*, int32_t>>& valores) {
    // The entries are gathered first so that one call writes them together; an empty list still
    // makes that call.
    std::vector<common::ProfileEntry> entradas;
    for (const auto& [clave, valor] : valores)
        entradas.push_back({seccion, clave, common::formatDecimal(valor)});
    // A failed write changes nothing: the next run shows the same lesson and pass again.
    common::writeProfileStrings(entradas, common::kSettingsFile);
}

}  // namespace lecciones
