#pragma once
// The practice diary as the adult reads it: today's line in the main dialog, lessons per day
// for the chart, and a line of text per lesson. Plain logic over common::readDiaryTail's entries;
// the diary dialog (diario_dlg) only shows what this gives.
#include "common/diary.h"

#include <QDate>
#include <QString>

#include <vector>

namespace tablero {

// The lessons that started on one day: those that showed every card, and those stopped
// (with Escape or by closing the window).
struct LeccionesDelDia {
    QDate dia;
    int completas = 0;
    int interrumpidas = 0;
    // With a course by days: whether the day had all its sessions (complete lessons).
    bool todasLasSesiones = false;

    bool operator==(const LeccionesDelDia&) const = default;
};

// The diary in the current folder, oldest first: at least its lessons from `desde` on and
// its last `cuantas` lessons (read from its end, so a long diary costs no more than that).
std::vector<common::DiaryEntry> leerDiario(QDate desde, size_t cuantas);

// The day of an entry, or an invalid date for a day that does not exist.
QDate diaDe(const common::DiaryEntry& e);

// "Hoy: 2 lecciones (9:10, 13:25)" for the lessons that started on `hoy` and showed every card,
// in diary order, then those stopped apart ("; 1 parada (11:02)"); "Hoy: ninguna lección
// todavía" without any. With a course of `sesionesPorDia` sessions a day (more than 0), the
// complete ones are sessions of those: "Hoy: 2 de 3 sesiones (9:10, 13:25)".
QString lineaDeHoy(const std::vector<common::DiaryEntry>& diario, QDate hoy, int sesionesPorDia = 0);

// The `dias` days that end with `hoy`, oldest first, each with its lessons (none on a day
// without any), and with a course of `sesionesPorDia` sessions a day, whether it had them all.
std::vector<LeccionesDelDia> leccionesPorDia(const std::vector<common::DiaryEntry>& diario, QDate hoy,
                                             int dias = 30, int sesionesPorDia = 0);

// One lesson as a line of the dialog's list:
// "16/12/2026 9:10  Lección 3, pase 1: 12 de 12 tarjetas, 75 s, completa".
QString textoDeLeccion(const common::DiaryEntry& e);

}  // namespace tablero
