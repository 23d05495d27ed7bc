#include "tablero/ajustes.h"

#include "platform/decimal.h"
#include "platform/profile.h"

namespace {

constexpr size_t kCapacidad = 1024;

}  // namespace

std::string leerAjuste(const char* seccion, const char* clave, const char* porDefecto) {
    return platform::readProfileText(seccion, clave, porDefecto, kCapacidad, platform::kSettingsFile);
}

QString leerTextoAjuste(const char* seccion, const char* clave, const char* porDefecto) {
    return QString::fromStdString(leerAjuste(seccion, clave, porDefecto));
}

void leerNumeroAjuste(const char* seccion, const char* clave, const char* porDefecto, uint32_t& campo) {
    if (auto numero = platform::parseDecimal(leerAjuste(seccion, clave, porDefecto).c_str()))
        campo = static_cast<uint32_t>(*numero);
}

void escribirNumeroAjuste(const char* seccion, const char* clave, uint32_t valor) {
    platform::writeProfileString(seccion, clave,
                                 platform::formatDecimal(static_cast<int32_t>(valor)).c_str(),
                                 platform::kSettingsFile);
}

void escribirTextoAjuste(const char* seccion, const char* clave, const QString& valor) {
    platform::writeProfileString(seccion, clave, valor.toStdString().c_str(), platform::kSettingsFile);
}

std::string claveLeccion(uint32_t leccion) {
    return "Leccion" + platform::formatDecimal(static_cast<int32_t>(leccion));
}
