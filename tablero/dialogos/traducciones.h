#pragma once
// The language of the dialogs. Every text is written in Spanish; another language is used
// only when the user prefers it and a translation of it is embedded in the program. Qt's own
// texts (standard buttons, the edit fields' menus) follow the same language, from Qt's own
// translations where the system has them.
#include <string>

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace tablero {

// The two-letter code of the first of `preferidos` (locale names such as "en-GB", "en_GB.UTF-8",
// "es", in order of preference) that is Spanish or one of `traducidos`; "es" when none is,
// the C locale and unknown names included.
QString elegirIdioma(const QStringList& preferidos, const QStringList& traducidos);

// The codes of the translations embedded in the program.
QStringList idiomasTraducidos();

// The Idioma value of the built-in voice that speaks the dialogs' language while a Traducciones
// lives: English dialogs, common::settings::kEnglish; otherwise Spanish, the empty text.
std::string vozDeLosDialogos();

// Installs the translations for `preferidos` into the running application while it lives.
// A missing translation of Qt's own texts leaves those in English; nothing is reported.
class Traducciones {
public:
    explicit Traducciones(const QStringList& preferidos);
    ~Traducciones();
    Traducciones(const Traducciones&) = delete;
    Traducciones& operator=(const Traducciones&) = delete;

    const QString& idioma() const { return idioma_; }

private:
    QString idioma_;
    QString anterior_;  // the language of the dialogs before this one
    QTranslator propia_;
    QTranslator deQt_;
};

}  // namespace tablero
