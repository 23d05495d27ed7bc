/*
 * Keeps the children of a family as plain folders: the list is read from disk at each call, so no
 * second record of them can fall out of step. The family's settings file holds the name last open,
 * written by recordar and checked by ultimo against the folders there are. empezar builds on
 * anadir and then moves the earlier plan, settings file included, so a name recorded before that
 * move would leave the family folder with the file.
 */
#include "tablero/plan/familia.h"

#include "common/diary.h"
#include "common/profile.h"
#include "common/settings.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

namespace tablero {

namespace {

constexpr qsizetype kLargoMaximo = 40;

// Takes only the file name of kSettingsFile, so a folder part in it would have no effect.
QString archivoDeLaFamilia(const QString& carpeta) {
    return QDir(carpeta).absoluteFilePath(QFileInfo(QString::fromLatin1(common::kSettingsFile)).fileName());
}

// What a folder used before there were children holds of a plan: the settings, the diary and
// the recorded voices (sound files).
bool esDelPlan(const QFileInfo& f) {
    const QString nombre = f.fileName();
    const auto es = [&](const char* archivo) {
        return nombre == QFileInfo(QString::fromLatin1(archivo)).fileName();
    };
    return f.isFile() && (es(common::kSettingsFile) || es(common::kDiaryFile) ||
                          nombre.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive));
}

}  // namespace

bool nombreDeNinoValido(const QString& nombre) {
    // The length is that of the text as given, outer spaces included; anadir trims before it asks.
    if (nombre.trimmed().isEmpty() || nombre.size() > kLargoMaximo) return false;
    return std::all_of(nombre.begin(), nombre.end(),
                       [](QChar c) { return c.isLetter() || c.isDigit() || c == u' '; });
}

// Made absolute once, so a later change of the current folder does not move the family.
Familia::Familia(const QString& carpeta) : carpeta_(QDir(carpeta).absolutePath()) {}

QStringList Familia::ninos() const {
    QStringList r;
    // Other folders may stand here too: one named "copia-1" is passed over for its hyphen.
    for (const QString& n :
         QDir(carpeta_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        if (nombreDeNinoValido(n) && n == n.trimmed()) r << n;
    return r;
}

QString Familia::ultimo() const {
    const QStringList todos = ninos();
    const auto& clave = common::settings::kChild;
    const std::string guardado = common::ProfileSnapshot(
                                     archivoDeLaFamilia(carpeta_).toLocal8Bit().constData())
                                     .read(clave.section, clave.name, clave.defaultValue, clave.capacity);
    const QString nombre = QString::fromUtf8(guardado);
    if (todos.contains(nombre)) return nombre;
    return todos.isEmpty() ? QString() : todos.front();
}

std::optional<QString> Familia::anadir(const QString& nombre) const {
    const QString limpio = nombre.trimmed();
    if (!nombreDeNinoValido(limpio))
        return QCoreApplication::translate("Familia",
                                           "Un nombre de niño lleva letras, cifras y espacios (hasta %1).")
            .arg(kLargoMaximo);
    // Compared without case, since Windows by default takes "ana" and "Ana" for the same folder;
    // the message names the one already there.
    for (const QString& n : ninos())
        if (n.compare(limpio, Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("Familia", "Ya hay un niño llamado %1.").arg(n);
    if (!QDir(carpeta_).mkdir(limpio))
        return QCoreApplication::translate("Familia", "No se ha podido crear la carpeta %1.")
            .arg(QDir::toNativeSeparators(carpetaDe(limpio)));
    return std::nullopt;
}

QString Familia::carpetaDe(const QString& nombre) const { return QDir(carpeta_).absoluteFilePath(nombre); }

bool Familia::recordar(const QString& nombre) const {
    return common::writeProfileStrings(
        {{common::settings::kChild.section, common::settings::kChild.name, nombre.toStdString()}},
        archivoDeLaFamilia(carpeta_).toLocal8Bit().constData());
}

std::optional<QString> Familia::empezar(const QString& nombre) const {
    if (!ninos().isEmpty()) return std::nullopt;
    // The folder must exist before files can be renamed into it, and anadir makes it under the
    // trimmed name, hence the trimmed destination.
    if (auto error = anadir(nombre)) return error;
    const QDir destino(carpetaDe(nombre.trimmed()));
    for (const QFileInfo& f : QDir(carpeta_).entryInfoList(QDir::Files | QDir::Hidden))
        if (esDelPlan(f) && !QFile::rename(f.absoluteFilePath(), destino.absoluteFilePath(f.fileName())))
            return QCoreApplication::translate("Familia", "No se ha podido mover %1 a %2.")
                .arg(f.fileName(), QDir::toNativeSeparators(destino.path()));
    return std::nullopt;
}

}  // namespace tablero
