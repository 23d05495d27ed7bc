#pragma once
// A course by days: the daily rhythm of a few sets of cards, each set shown in every session of
// the day in a new order, the lowest cards of each set retired after some days and new ones
// added every day, on to the last one. A course teaches one of the method's steps: quantities,
// equations, written numerals. The rule turns the parameters into lessons, one per session,
// that make an ordinary plan Advanced edits. Plain logic.
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "common/diary.h"
#include "tablero/plan/ajustes.h"

namespace tablero {

// What a course teaches, the method's steps in their order.
enum class ContenidoCurso {
    cantidades,         // balls: the quantities desde to hasta
    ecuacionesHasta10,  // sums and differences whose numbers are 1 to 10
    // Sums and differences whose largest number is 11 to 20 (those up to 10 are the step
    // before), then products and quotients of 2 or more whose numbers are up to 20.
    ecuacionesHasta20,
    numerosHasta10,   // written numerals, desde to hasta within 1 to 10
    numerosHasta100,  // written numerals, desde to hasta within 1 to 100
};
inline constexpr ContenidoCurso kContenidosCurso[] = {
    ContenidoCurso::cantidades, ContenidoCurso::ecuacionesHasta10, ContenidoCurso::ecuacionesHasta20,
    ContenidoCurso::numerosHasta10, ContenidoCurso::numerosHasta100};

struct ParametrosCurso {
    int desde = 1;             // the first quantity
    int tarjetasPorSerie = 5;  // cards in a set
    int seriesPorDia = 2;      // sets a day
    int sesionesPorDia = 3;    // sessions a day: one lesson each
    int diasSinCambio = 5;     // days with the first sets, before the first change
    int cambiosPorSerie = 1;   // cards each set retires (its lowest) and adds (the next) each day
    int hasta = 100;           // the last quantity
    // Equations take neither desde nor hasta: the step says which; a set holds equations.
    ContenidoCurso contenido = ContenidoCurso::cantidades;

    bool operator==(const ParametrosCurso&) const = default;
};

// The bounds of each parameter as the assistant offers them.
inline constexpr int kCursoCantidadMaxima = 100;
inline constexpr int kCursoTarjetasMaximas = 10;
inline constexpr int kCursoSeriesMaximas = 5;
inline constexpr int kCursoSesionesMaximas = 10;
inline constexpr int kCursoDiasSinCambioMaximos = 30;

// The step's name, as the assistant lists it ("Ecuaciones con resultado hasta 10").
QString nombreDelContenido(ContenidoCurso c);
// Whether the step's cards run from desde to hasta (not so for equations), and the largest
// hasta it takes.
bool usaCantidades(ContenidoCurso c);
int cantidadMaxima(ContenidoCurso c);
// The step's values as the assistant offers them first, with `sesionesPorDia` kept.
ParametrosCurso parametrosDe(ContenidoCurso c, int sesionesPorDia);
// The items the course brings in, in their order, each a lesson item: "7", "#7", "3+2=".
QStringList elementosDelCurso(const ParametrosCurso& p);

// The step a plan's lessons teach, when every item of every lesson is one step's kind (a
// course of that step, or a plan like it): numbers and ranges in balls, sums and differences
// up to 10, equations up to 20, numerals up to 10, up to 100. Nothing for mixed items or none.
std::optional<ContenidoCurso> contenidoDelPlan(const QStringList& lecciones);
// The step after `c` in the method's order; nothing after the last.
std::optional<ContenidoCurso> pasoSiguiente(ContenidoCurso c);
// Whether a plan of `lecciones` lessons has been shown to its end: its last lesson is the
// diary's last complete one, and the plan has started again at its first (`leccionDeHoy` 1).
bool cursoTerminado(const std::vector<common::DiaryEntry>& diario, int lecciones, int leccionDeHoy);

// What the parameters make, said before anything is written.
struct ResumenCurso {
    int dias = 0;
    int lecciones = 0;     // dias x sesionesPorDia, even beyond what a plan holds
    int nuevasPorDia = 0;  // on the days of change (the last may add fewer); 0 when none are left
    int diasQueCaben = 0;  // the days whose lessons fit in a plan (ModeloPlan::kFilasMaximas)
};

// Why the parameters make no course (a text for the adult), or nothing when they do.
std::optional<QString> errorDelCurso(const ParametrosCurso& p);

// Only for parameters errorDelCurso accepts.
ResumenCurso resumenDelCurso(const ParametrosCurso& p);

// "45 días, 3 sesiones al día, 270 lecciones; cada día 2 tarjetas nuevas"; a course of another
// step says first what it teaches ("90 sumas y restas con números hasta 10: 15 días, …").
QString textoDelResumen(const ParametrosCurso& p, const ResumenCurso& r);

// The lessons of the first `dias` days (all of them when more), day by day, a day's sessions in
// order: each the day's sets, each set's cards in an order that differs from the session
// before; from the third day the sets' cards mixed together in one order. `semilla` chooses
// the orders: the same seed makes the same lessons. Only for parameters errorDelCurso accepts.
QStringList leccionesDelCurso(const ParametrosCurso& p, uint32_t semilla, int dias);

// The sessions a day of the course the file holds (common::settings::kSessionsPerDay), 0 for
// a plan made by hand or a value that is no count of sessions.
int sesionesPorDia(const LecturaAjustes& ajustes);

}  // namespace tablero
