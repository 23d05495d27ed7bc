/*
 * Picks the dialogs' language from the user's preferences and the embedded .qm files, then
 * installs the translators for it. A Traducciones leaves its choice in the shared `dialogos`,
 * which vozDeLosDialogos reads, and puts the former value back when destroyed, so nested ones must
 * end in reverse order.
 */
#include "tablero/dialogos/traducciones.h"

#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

#include "common/settings.h"

namespace tablero {

namespace {

const QString kCarpeta = QStringLiteral(":/i18n");
const QString kPrefijo = QStringLiteral("tablero_");
const QString kFuente = QStringLiteral("es");
QString dialogos = kFuente;  // the language of the latest Traducciones alive

}  // namespace

// With only "en" translated, {"fr", "es-MX", "en"} gives "es": French is passed over and Spanish
// matches before English is reached.
QString elegirIdioma(const QStringList& preferidos, const QStringList& traducidos) {
    for (const QString& nombre : preferidos) {
        const QLocale::Language lengua = QLocale(nombre).language();
        if (lengua == QLocale::C || lengua == QLocale::AnyLanguage) continue;
        const QString codigo = QLocale::languageToCode(lengua);
        if (codigo == kFuente || traducidos.contains(codigo)) return codigo;
    }
    return kFuente;
}

QStringList idiomasTraducidos() {
    QStringList codigos;
    // "tablero_en.qm" loses its prefix and the three characters of ".qm", leaving "en".
    for (const QString& archivo : QDir(kCarpeta).entryList({kPrefijo + QStringLiteral("*.qm")}, QDir::Files))
        codigos << archivo.mid(kPrefijo.size()).chopped(3);
    return codigos;
}

std::string vozDeLosDialogos() { return dialogos == QLatin1String("en") ? common::settings::kEnglish : ""; }

// idioma_ must stay declared before anterior_, whose initializer reads it.
Traducciones::Traducciones(const QStringList& preferidos)
    : idioma_(elegirIdioma(preferidos, idiomasTraducidos())), anterior_(std::exchange(dialogos, idioma_)) {
    if (idioma_ != kFuente && propia_.load(kPrefijo + idioma_, kCarpeta))
        QCoreApplication::installTranslator(&propia_);
    // Tried for Spanish too, since Qt's built-in texts are English.
    if (deQt_.load(QStringLiteral("qtbase_") + idioma_, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&deQt_);
}

Traducciones::~Traducciones() {
    dialogos = anterior_;
    QCoreApplication::removeTranslator(&propia_);
    QCoreApplication::removeTranslator(&deQt_);
}

}  // namespace tablero
