#include "puntal/lessons/ajustes.h"

#include "common/decimal.h"
#include "common/profile.h"

namespace lecciones {

std::string leerAjuste(const common::settings::Key& clave, size_t capacidad) {
    return common::readProfileText(clave.section, clave.name, clave.defaultValue, capacidad,
                                   common::kSettingsFile);
}

std::string leerAjuste(const common::settings::Key& clave) { return leerAjuste(clave, clave.capacity); }

int32_t leerAjusteEntero(const common::settings::Key& clave, size_t capacidad) {
    std::string texto = leerAjuste(clave, capacidad);
    if (auto valor = common::parseDecimal(texto.c_str())) return *valor;
    return common::parseDecimal(clave.defaultValue).value_or(0);
}

int32_t leerAjusteEntero(const common::settings::Key& clave) {
    return leerAjusteEntero(clave, clave.capacity);
}

void escribirAjustesEnteros(const std::vector<std::pair<common::settings::Key, int32_t>>& valores) {
    std::vector<common::ProfileEntry> entradas;
    for (const auto& [clave, valor] : valores)
        entradas.push_back({clave.section, clave.name, common::formatDecimal(valor)});
    // A failed write changes nothing: the next run shows the same lesson and pass again.
    common::writeProfileStrings(entradas, common::kSettingsFile);
}

}  // namespace lecciones
