#include "tablero/ajustes.h"

#include "platform/decimal.h"

namespace {

constexpr size_t kCapacidad = 1024;

}  // namespace

LecturaAjustes::LecturaAjustes() : archivo_(platform::kSettingsFile) {}

std::string LecturaAjustes::valor(const char* seccion, const char* clave, const char* porDefecto) const {
    return archivo_.read(seccion, clave, porDefecto, kCapacidad);
}

QString LecturaAjustes::texto(const char* seccion, const char* clave, const char* porDefecto) const {
    return QString::fromStdString(valor(seccion, clave, porDefecto));
}

void LecturaAjustes::numero(const char* seccion, const char* clave, const char* porDefecto, uint32_t& campo) const {
    if (auto numero = platform::parseDecimal(valor(seccion, clave, porDefecto).c_str()))
        campo = static_cast<uint32_t>(*numero);
}

void EscrituraAjustes::numero(const char* seccion, const char* clave, uint32_t valor) {
    entradas_.push_back({seccion, clave, platform::formatDecimal(static_cast<int32_t>(valor))});
}

void EscrituraAjustes::texto(const char* seccion, const char* clave, const QString& valor) {
    // A text ends at its first zero, as a C string does. One the file cannot hold (a pasted
    // line break) is lost alone, as its own write would be, and the others still go.
    platform::ProfileEntry entrada{seccion, clave, valor.toStdString().c_str()};
    if (platform::isWritableProfileEntry(entrada)) entradas_.push_back(std::move(entrada));
}

void EscrituraAjustes::escribir() const { platform::writeProfileStrings(entradas_, platform::kSettingsFile); }

std::string claveLeccion(uint32_t leccion) {
    return "Leccion" + platform::formatDecimal(static_cast<int32_t>(leccion));
}
