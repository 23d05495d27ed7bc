#include "tablero/plan/ajustes.h"

#include "common/decimal.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tablero {

LecturaAjustes::LecturaAjustes() : archivo_(common::kSettingsFile) {}

std::string LecturaAjustes::valor(const common::settings::Key& clave) const {
    return archivo_.read(clave.section, clave.name, clave.defaultValue, clave.capacity);
}

QString LecturaAjustes::texto(const common::settings::Key& clave) const {
    return QString::fromStdString(valor(clave));
}

bool LecturaAjustes::tiene(const common::settings::Key& clave) const {
    // A line break can be no value of the file.
    return archivo_.read(clave.section, clave.name, "\n", clave.capacity) != "\n";
}

void LecturaAjustes::numero(const common::settings::Key& clave, uint32_t& campo) const {
    if (auto numero = common::parseDecimal(valor(clave).c_str())) campo = static_cast<uint32_t>(*numero);
}

void EscrituraAjustes::numero(const common::settings::Key& clave, uint32_t valor) {
    entradas_.push_back({clave.section, clave.name, common::formatDecimal(static_cast<int32_t>(valor))});
}

void EscrituraAjustes::texto(const common::settings::Key& clave, const QString& valor) {
    // A text ends at its first zero, as a C string does. One the file cannot hold (a pasted
    // line break) is lost alone, as its own write would be, and the others still go.
    entrada({clave.section, clave.name, valor.toStdString().c_str()});
}

void EscrituraAjustes::entrada(common::ProfileEntry entrada) {
    if (common::isWritableProfileEntry(entrada)) entradas_.push_back(std::move(entrada));
}

namespace {

// Why a write failed with `error`, in the adult's words.
QString motivo(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("Ajustes", "el disco está lleno");
    case EROFS:
        return QCoreApplication::translate("Ajustes", "el disco no admite cambios (es de solo lectura)");
    case EACCES:
    case EPERM: {
        struct stat st {};
        if (::stat(common::kSettingsFile, &st) == 0 &&
            ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
             ::faccessat(AT_FDCWD, common::kSettingsFile, W_OK, AT_EACCESS) != 0))
            return QCoreApplication::translate("Ajustes", "el archivo Tablero.ini es de solo lectura");
        return QCoreApplication::translate("Ajustes", "la carpeta %1 es de solo lectura")
            .arg(QDir::toNativeSeparators(QDir::currentPath()));
    }
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

}  // namespace

std::optional<QString> EscrituraAjustes::escribir() const {
    if (common::writeProfileStrings(entradas_, common::kSettingsFile)) return std::nullopt;
    return motivo(errno);
}

QString mensajeNoGuardado(const QString& motivo) {
    return QCoreApplication::translate("Ajustes",
                                       "No se ha podido guardar el plan: %1.\nLo escrito sigue aquí.")
        .arg(motivo);
}

}  // namespace tablero
