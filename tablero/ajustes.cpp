#include "tablero/ajustes.h"

#include "common/decimal.h"

namespace tablero {

namespace {

constexpr size_t kCapacidad = 1024;

}  // namespace

// Later changes to the file do not show in this object; `Avanzado::guardarConfiguracion()` makes a
// new one to compare against the file as it is by then.
LecturaAjustes::LecturaAjustes() : archivo_(common::kSettingsFile) {}

std::string LecturaAjustes::valor(const char* seccion, const char* clave, const char* porDefecto) const {
    return archivo_.read(seccion, clave, porDefecto, kCapacidad);
}

QString LecturaAjustes::texto(const char* seccion, const char* clave, const char* porDefecto) const {
    return QString::fromStdString(valor(seccion, clave, porDefecto));
}

void LecturaAjustes::numero(const char* seccion, const char* clave, const char* porDefecto,
                            uint32_t& campo) const {
    // The default is parsed like a stored value, so a missing key gives the default's number,
    // while unreadable text keeps what `campo` held.
    if (auto numero = common::parseDecimal(valor(seccion, clave, porDefecto).c_str()))
        campo = static_cast<uint32_t>(*numero);
}

void EscrituraAjustes::numero(const char* seccion, const char* clave, uint32_t valor) {
    // The signed cast undoes the wrap made on reading: -1 is held as 4294967295 and goes back as
    // -1.
    entradas_.push_back({seccion, clave, common::formatDecimal(static_cast<int32_t>(valor))});
}

void EscrituraAjustes::texto(const char* seccion, const char* clave, const QString& valor) {
    // A text ends at its first zero, as a C string does. One the file cannot hold (a pasted
    // line break) is lost alone, as its own write would be, and the others still go.
    common::ProfileEntry entrada{seccion, clave, valor.toStdString().c_str()};
    // `escribir()` never learns of an entry dropped here, so its success speaks only for those
    // kept.
    if (common::isWritableProfileEntry(entrada)) entradas_.push_back(std::move(entrada));
}

void EscrituraAjustes::escribir() const { common::writeProfileStrings(entradas_, common::kSettingsFile); }

std::string claveLeccion(uint32_t leccion) {
    // Lesson 3 gives "Leccion3"; `Avanzado` counts from 1, so list row 0 is "Leccion1".
    return "Leccion" + common::formatDecimal(static_cast<int32_t>(leccion));
}

}  // namespace tablero
