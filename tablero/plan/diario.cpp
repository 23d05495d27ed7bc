/*
 * Turns diary entries into the texts and daily counts that are shown. leerDiario fetches the end
 * of the diary, and the other functions work on entries already read, without touching the file
 * again. diaDe gives the calendar day by which entries are matched, and how each one ended splits
 * them into complete and stopped. Nothing is kept between calls: today's date and the sessions a
 * day come in as arguments.
 */
#include "tablero/plan/diario.h"

#include <QCoreApplication>
#include <QStringList>

namespace tablero {

namespace {

// The minute is padded to two digits and the hour is not: 9:05.
QString hora(const common::DiaryEntry& e) {
    return QStringLiteral("%1:%2").arg(e.hour).arg(e.minute, 2, 10, QLatin1Char('0'));
}

}  // namespace

std::vector<common::DiaryEntry> leerDiario(QDate desde, size_t cuantas) {
    // 8 KB hold some 170 lessons: a month of several a day, or the list's 100, in one read.
    for (size_t bytes = 8 << 10;; bytes *= 4) {
        bool entero = false;
        std::vector<common::DiaryEntry> diario = common::readDiaryTail(common::kDiaryFile, bytes, entero);
        // Entries come oldest first, so a first one dated before `desde` shows that the read
        // reaches back past that day. Until that holds and there are `cuantas` entries, the next
        // read takes four times as much (8 KB, 32 KB, 128 KB); `entero` ends the loop for a diary
        // that has no more to give.
        if (entero || (!diario.empty() && diario.size() >= cuantas && diaDe(diario.front()) < desde))
            return diario;
    }
}

QDate diaDe(const common::DiaryEntry& e) { return QDate(e.year, e.month, e.day); }

QString lineaDeHoy(const std::vector<common::DiaryEntry>& diario, QDate hoy, int sesionesPorDia) {
    QStringList completas, paradas;
    for (const common::DiaryEntry& e : diario)
        if (diaDe(e) == hoy) (e.end == common::DiaryEnd::complete ? completas : paradas) << hora(e);
    const auto lista = [](const QStringList& horas) { return horas.join(QStringLiteral(", ")); };
    QString linea;
    // With a course the count shows even at zero, "Hoy: 0 de 3 sesiones", and may pass the total,
    // as in 4 de 3.
    if (sesionesPorDia > 0) {
        linea = sesionesPorDia == 1
                    ? QCoreApplication::translate("Diario", "Hoy: %1 de 1 sesión").arg(completas.size())
                    : QCoreApplication::translate("Diario", "Hoy: %1 de %2 sesiones")
                          .arg(completas.size())
                          .arg(sesionesPorDia);
        if (!completas.isEmpty()) linea += QStringLiteral(" (%1)").arg(lista(completas));
    } else if (completas.isEmpty() && paradas.isEmpty())
        return QCoreApplication::translate("Diario", "Hoy: ninguna lección todavía");
    else if (completas.isEmpty())
        linea = QCoreApplication::translate("Diario", "Hoy: ninguna lección completa");
    else if (completas.size() == 1)
        linea = QCoreApplication::translate("Diario", "Hoy: 1 lección (%1)").arg(completas.front());
    else
        linea = QCoreApplication::translate("Diario", "Hoy: %1 lecciones (%2)")
                    .arg(completas.size())
                    .arg(lista(completas));
    // Stopped ones are no lesson given: named apart.
    if (paradas.size() == 1)
        linea += QCoreApplication::translate("Diario", "; 1 parada (%1)").arg(paradas.front());
    else if (!paradas.isEmpty())
        linea += QCoreApplication::translate("Diario", "; %1 paradas (%2)")
                     .arg(paradas.size())
                     .arg(lista(paradas));
    return linea;
}

std::vector<LeccionesDelDia> leccionesPorDia(const std::vector<common::DiaryEntry>& diario, QDate hoy,
                                             int dias, int sesionesPorDia) {
    std::vector<LeccionesDelDia> out(static_cast<size_t>(std::max(dias, 0)));
    for (size_t i = 0; i < out.size(); ++i) out[i].dia = hoy.addDays(static_cast<qint64>(i) - (dias - 1));
    for (const common::DiaryEntry& e : diario) {
        const QDate dia = diaDe(e);
        // daysTo gives 0 for an invalid date, which would count the entry as today's.
        if (!dia.isValid()) continue;
        const qint64 atras = dia.daysTo(hoy);
        if (atras < 0 || atras >= dias) continue;
        // With 30 days, index 0 is `hoy` less 29 and index 29 is `hoy`; a lesson of two days ago
        // goes to 27.
        LeccionesDelDia& d = out[static_cast<size_t>(dias - 1 - atras)];
        (e.end == common::DiaryEnd::complete ? d.completas : d.interrumpidas) += 1;
    }
    for (LeccionesDelDia& d : out) d.todasLasSesiones = sesionesPorDia > 0 && d.completas >= sesionesPorDia;
    return out;
}

QString textoDeLeccion(const common::DiaryEntry& e) {
    // These texts are only marked for translation here; the lookup happens in the last arg below.
    const char* final = e.end == common::DiaryEnd::complete ? QT_TRANSLATE_NOOP("Diario", "completa")
                        : e.end == common::DiaryEnd::escape ? QT_TRANSLATE_NOOP("Diario", "parada con Escape")
                                                            : QT_TRANSLATE_NOOP("Diario", "ventana cerrada");
    return QCoreApplication::translate("Diario", "%1 %2  Lección %3, pase %4: %5 de %6 tarjetas, %7 s, %8")
        .arg(diaDe(e).toString(QStringLiteral("dd/MM/yyyy")), hora(e))
        .arg(e.lesson)
        .arg(e.pass)
        .arg(e.cardsShown)
        .arg(e.cards)
        .arg(e.seconds)
        .arg(QCoreApplication::translate("Diario", final));
}

}  // namespace tablero
