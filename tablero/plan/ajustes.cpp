/*
 * Reads settings by key from one snapshot of the file, and gathers new entries until escribir()
 * writes them in a single call. The typed readers go through valor(), which hands the key's
 * section, name, default and capacity to the snapshot. A failure in either direction becomes a
 * common::FileProblem, which motivo() words as a fragment for the full messages to wrap.
 */
#include "tablero/plan/ajustes.h"

#include "common/decimal.h"

#include <QCoreApplication>
#include <QDir>
#include <cerrno>

namespace tablero {

LecturaAjustes::LecturaAjustes() : archivo_(common::kSettingsFile) {}

std::string LecturaAjustes::valor(const common::settings::Key& clave) const {
    return archivo_.read(clave.section, clave.name, clave.defaultValue, clave.capacity);
}

QString LecturaAjustes::texto(const common::settings::Key& clave) const {
    return QString::fromStdString(valor(clave));
}

// Reads with a default that the file cannot hold, so getting it back means the key is missing. A
// key stored with the same text as its usual default still counts as present.
bool LecturaAjustes::tiene(const common::settings::Key& clave) const {
    // A line break can be no value of the file.
    return archivo_.read(clave.section, clave.name, "\n", clave.capacity) != "\n";
}

void LecturaAjustes::numero(const common::settings::Key& clave, uint32_t& campo) const {
    if (auto numero = common::parseDecimal(valor(clave).c_str())) campo = static_cast<uint32_t>(*numero);
}

void EscrituraAjustes::numero(const common::settings::Key& clave, uint32_t valor) {
    // The cast mirrors the one in LecturaAjustes::numero, so a wrapped value survives saving and
    // reading again: -1 is read as 4294967295 and written as -1.
    entradas_.push_back({clave.section, clave.name, common::formatDecimal(static_cast<int32_t>(valor))});
}

void EscrituraAjustes::entrada(common::ProfileEntry entrada) {
    // The caller gets no sign that an entry was left out. The check must come before the move,
    // which may empty the entry.
    if (common::isWritableProfileEntry(entrada)) entradas_.push_back(std::move(entrada));
}

// The result is a piece of a sentence, without a final full stop, because mensajeIlegible() and
// mensajeNoGuardado() put it after a colon and close the sentence themselves.
QString motivo(common::FileProblem problema, const QString& archivo) {
    switch (problema) {
    case common::FileProblem::none:
        return {};
    case common::FileProblem::notRegular:
        return QCoreApplication::translate("Ajustes", "%1 no es un archivo (es una carpeta u otra cosa)")
            .arg(archivo);
    case common::FileProblem::link:
        return QCoreApplication::translate("Ajustes", "%1 es un enlace a otro sitio").arg(archivo);
    case common::FileProblem::foreignLink:
        return QCoreApplication::translate("Ajustes",
                                           "%1 es un enlace de otro usuario o a un archivo de otro usuario")
            .arg(archivo);
    case common::FileProblem::unreadable:
        return QCoreApplication::translate("Ajustes", "no tiene permiso para leer el archivo %1")
            .arg(archivo);
    case common::FileProblem::notText:
        return QCoreApplication::translate("Ajustes", "%1 no es un archivo de texto").arg(archivo);
    case common::FileProblem::readOnlyFile:
        return QCoreApplication::translate("Ajustes", "el archivo %1 es de solo lectura").arg(archivo);
    case common::FileProblem::readOnlyFolder:
        // Names the working directory instead of `archivo`, since it is the folder that refuses
        // the change.
        return QCoreApplication::translate("Ajustes", "la carpeta %1 es de solo lectura")
            .arg(QDir::toNativeSeparators(QDir::currentPath()));
    case common::FileProblem::readOnlyDisk:
        return QCoreApplication::translate("Ajustes", "el disco no admite cambios (es de solo lectura)");
    case common::FileProblem::diskFull:
        return QCoreApplication::translate("Ajustes", "el disco está lleno");
    case common::FileProblem::other:
        break;
    }
    return QCoreApplication::translate("Ajustes", "no se ha podido escribir el archivo %1").arg(archivo);
}

QString mensajeIlegible(common::FileProblem problema) {
    return QCoreApplication::translate("Ajustes",
                                       "No se puede leer el plan: %1. Tablero no escribirá en ese archivo; "
                                       "quítelo de la carpeta o cámbielo por un Tablero.ini de texto.")
        .arg(motivo(problema, QStringLiteral("Tablero.ini")));
}

std::optional<QString> LecturaAjustes::problema() const {
    if (archivo_.problem() == common::FileProblem::none) return std::nullopt;
    return mensajeIlegible(archivo_.problem());
}

std::optional<QString> EscrituraAjustes::escribir() const {
    if (common::writeProfileStrings(entradas_, common::kSettingsFile)) return std::nullopt;
    // errno still belongs to the write just above; a call placed between the two could change it
    // and give the wrong reason. The entries stay in the object, so a later call tries them all
    // again.
    return motivo(common::writeProblem(errno, common::kSettingsFile, common::Links::owned),
                  QStringLiteral("Tablero.ini"));
}

QString mensajeNoGuardado(const QString& motivo) {
    return QCoreApplication::translate("Ajustes",
                                       "No se ha podido guardar el plan: %1.\nLo escrito sigue aquí.")
        .arg(motivo);
}

}  // namespace tablero
