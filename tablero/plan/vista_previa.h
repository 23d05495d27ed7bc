#pragma once
// What the child will see, said to the adult while a lesson is typed: the cards a lesson's
// content makes, read the way Puntal reads it (common::readLessonItems), how long they take,
// and the items that Puntal reads as something the adult surely did not mean, each with what
// Puntal will do with it. Plain logic: the dialogs show its texts.
#include <cstdint>

#include "common/settings.h"

#include <QString>
#include <QStringList>

namespace tablero {

// Puntal reads a lesson's content into its key's buffer: it sees one character fewer.
inline constexpr qsizetype kLargoLeido = common::settings::kCapacity - 1;

// The time per card ("TiempoBit", in tenths of a second) as the adult reads it: "4 s por
// tarjeta", "2,5 s por tarjeta"; 0 says that every lesson ends at once, or, when the plan has
// equations (`conCuentas`), once their words have been said (their cards wait for them).
// Under half a second and over a minute, it also says what that means for the child.
QString textoTiempoBit(uint32_t decimas, bool conCuentas = false);

// A time typed with a decimal comma or point ("1,5"), as the tenths to type instead ("1,5 →
// escriba 15 (décimas de segundo)"); nothing for any other text.
QString tiempoConDecimales(const QString& tecleado);

struct VistaPrevia {
    int64_t tarjetas = 0;  // the cards Puntal shows (the first kMaxLessonCards at most)
    QString linea;         // "5 tarjetas: 1, 2, 3, 4, 5 (unos 20 s)"
    QStringList avisos;    // one text for each item Puntal reads otherwise than written

    bool marcada() const { return !avisos.isEmpty(); }
    // The line, then the first warnings (and how many more there are), one per line.
    QString texto(int avisosMostrados = 2) const;
};

// The preview of `contenido` (a lesson's text as typed) at `decimas` tenths of a second per card.
VistaPrevia vistaPrevia(const QString& contenido, uint32_t decimas);

// Whether the lesson shows an equation's cards, which stay until their words have been said
// however short the time per card.
bool conCuentas(const QString& contenido);

// The empty lesson (nothing but blanks): Puntal shows one card of no balls. Its preview says
// so in its line and has no warning.
bool leccionVacia(const QString& contenido);

}  // namespace tablero
