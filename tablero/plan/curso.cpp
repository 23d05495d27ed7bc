/*
 * Turns a course's parameters into lesson texts, and recognises which step an existing plan
 * teaches. elementosDelCurso() lists the items in teaching order; the sets hold places in that
 * list, so bringing in a new card means advancing one counter. errorDelCurso() has to accept the
 * parameters first, because the summary's divisions and the erasing of retired cards rely on its
 * bounds. The summary and the lessons count the same items, so they agree on the number of days.
 * contenidoDelPlan() works the other way, from lesson texts back to a step.
 */
#include "tablero/plan/curso.h"

#include "tablero/plan/modelo_plan.h"

#include "common/decimal.h"
#include "common/lesson_content.h"

#include <QCoreApplication>

#include <algorithm>
#include <random>
#include <vector>

namespace tablero {

namespace {

using Serie = std::vector<int>;  // the items' places in elementosDelCurso

bool esEcuacion(ContenidoCurso c) {
    return c == ContenidoCurso::ecuacionesHasta10 || c == ContenidoCurso::ecuacionesHasta20;
}

// The equations of a step, one operation after another, each by its largest number and then
// its first operand: the small ones first, as the quantities came.
QStringList ecuaciones(ContenidoCurso c) {
    const int desde = c == ContenidoCurso::ecuacionesHasta10 ? 1 : 11;
    const int hasta = cantidadMaxima(c);
    QStringList r;
    const auto poner = [&](int a, char signo, int b) {
        r << QStringLiteral("%1%2%3=").arg(a).arg(QLatin1Char(signo)).arg(b);
    };
    // The smallest sum is 1+1, hence the 2. Sums 2 to 10 give 1+2+...+9 = 45 equations and the
    // differences below give as many, so the step up to 10 has 90.
    for (int suma = std::max(desde, 2); suma <= hasta; ++suma)
        for (int a = 1; a < suma; ++a) poner(a, '+', suma - a);
    // `b` stops short of the minuend, so no difference is zero: 3 gives 3-1= and 3-2=.
    for (int minuendo = std::max(desde, 2); minuendo <= hasta; ++minuendo)
        for (int b = 1; b < minuendo; ++b) poner(minuendo, '-', b);
    if (c == ContenidoCurso::ecuacionesHasta20) {
        // The bound a * 2 <= producto keeps the second factor at 2 or more. Both orders are
        // listed: 12 gives 2x6, 3x4, 4x3 and 6x2.
        for (int producto = 4; producto <= hasta; ++producto)
            for (int a = 2; a * 2 <= producto; ++a)
                if (producto % a == 0) poner(a, 'x', producto / a);
        // The same bound keeps the quotient at 2 or more: 12 is divided by 2, 3, 4 and 6, but not
        // by 12.
        for (int dividendo = 4; dividendo <= hasta; ++dividendo)
            for (int b = 2; b * 2 <= dividendo; ++b)
                if (dividendo % b == 0) poner(dividendo, ':', b);
    }
    return r;
}

int cuantosElementos(const ParametrosCurso& p) {
    // For equations the whole list is built just to be counted, and desde and hasta are ignored.
    return esEcuacion(p.contenido) ? int(ecuaciones(p.contenido).size()) : p.hasta - p.desde + 1;
}

// The fewest equations of a step are more than the most cards the first sets take.
static_assert(kCursoTarjetasMaximas * kCursoSeriesMaximas < 90);

// The items added after the first sets.
int nuevasEnTotal(const ParametrosCurso& p) {
    // With the default parameters, 100 - 5 * 2 = 90. A negative result means that the first sets
    // need more cards than there are, which errorDelCurso() reports.
    return cuantosElementos(p) - p.tarjetasPorSerie * p.seriesPorDia;
}

int nuevasPorDia(const ParametrosCurso& p) {
    return nuevasEnTotal(p) > 0 ? p.seriesPorDia * p.cambiosPorSerie : 0;
}

// A new order of `cartas`, other than `antes` when it holds the same cards. Fisher-Yates over
// the generator's own numbers, so a seed makes the same lessons with any standard library.
Serie barajar(Serie cartas, const Serie& antes, std::mt19937& azar) {
    // Repeats until the order differs from `antes`. Fewer than two cards have a single order, so
    // without the size test the loop would not end. A retry takes more numbers from `azar`, so
    // every later lesson of the same seed depends on the calls made before it.
    do {
        for (size_t i = cartas.size(); i > 1; --i) std::swap(cartas[i - 1], cartas[azar() % i]);
    } while (cartas.size() > 1 && cartas == antes);
    return cartas;
}

QString texto(const Serie& cartas, const QStringList& elementos) {
    QStringList partes;
    for (int i : cartas) partes << elementos[i];
    return partes.join(QLatin1Char(','));
}

}  // namespace

QString nombreDelContenido(ContenidoCurso c) {
    switch (c) {
    case ContenidoCurso::cantidades:
        return QCoreApplication::translate("Curso", "Cantidades, con bolas");
    case ContenidoCurso::ecuacionesHasta10:
        return QCoreApplication::translate("Curso", "Ecuaciones con resultado hasta 10");
    case ContenidoCurso::ecuacionesHasta20:
        return QCoreApplication::translate("Curso", "Ecuaciones con resultado hasta 20");
    case ContenidoCurso::numerosHasta10:
        return QCoreApplication::translate("Curso", "Números escritos del 1 al 10");
    case ContenidoCurso::numerosHasta100:
        return QCoreApplication::translate("Curso", "Números escritos hasta el 100");
    }
    return {};
}

bool usaCantidades(ContenidoCurso c) { return !esEcuacion(c); }

int cantidadMaxima(ContenidoCurso c) {
    switch (c) {
    case ContenidoCurso::ecuacionesHasta10:
    case ContenidoCurso::numerosHasta10:
        return 10;
    case ContenidoCurso::ecuacionesHasta20:
        return 20;
    case ContenidoCurso::cantidades:
    case ContenidoCurso::numerosHasta100:
        break;
    }
    return kCursoCantidadMaxima;
}

ParametrosCurso parametrosDe(ContenidoCurso c, int sesionesPorDia) {
    ParametrosCurso p;
    // The braced lists below follow the field order of ParametrosCurso: desde, tarjetasPorSerie,
    // seriesPorDia, sesionesPorDia, diasSinCambio, cambiosPorSerie, hasta. Reordering the fields
    // would silently change the values. The 0 is a placeholder that the assignment after the
    // switch replaces.
    switch (c) {
    case ContenidoCurso::cantidades:
        break;
    case ContenidoCurso::ecuacionesHasta10:
    case ContenidoCurso::ecuacionesHasta20:
        // Every day new equations, two sets of three, each shown in every session of its day;
        // desde and hasta as the numbers the step holds.
        p = {c == ContenidoCurso::ecuacionesHasta10 ? 1 : 11, 3, 2, 0, 1, 3, cantidadMaxima(c)};
        break;
    case ContenidoCurso::numerosHasta10:
        // One set of five out of ten numerals: 5 remain, added one a day after 2 days, which makes
        // 7 days.
        p = {1, 5, 1, 0, 2, 1, 10};
        break;
    case ContenidoCurso::numerosHasta100:
        // 90 numerals less the 10 of the first sets leave 80, added two a day after 5 days: 45
        // days.
        p = {11, 5, 2, 0, 5, 1, 100};  // 1 to 10 are the step before
        break;
    }
    p.sesionesPorDia = sesionesPorDia;
    p.contenido = c;
    return p;
}

QStringList elementosDelCurso(const ParametrosCurso& p) {
    if (esEcuacion(p.contenido)) return ecuaciones(p.contenido);
    const QString signo = p.contenido == ContenidoCurso::cantidades ? QString() : QStringLiteral("#");
    QStringList r;
    for (int n = p.desde; n <= p.hasta; ++n) r << signo + QString::number(n);
    return r;
}

std::optional<QString> errorDelCurso(const ParametrosCurso& p) {
    const auto entre = [](int v, int desde, int hasta) { return v >= desde && v <= hasta; };
    const int maxima = cantidadMaxima(p.contenido);
    // Tests the two ends separately. A desde above hasta passes here but is refused below, where
    // the count of cards comes out at zero or less and nuevasEnTotal() is negative.
    if (usaCantidades(p.contenido) && (!entre(p.desde, 1, maxima) || !entre(p.hasta, 1, maxima)))
        return QCoreApplication::translate("Curso", "Las cantidades van de 1 a %1.").arg(maxima);
    if (!entre(p.tarjetasPorSerie, 1, kCursoTarjetasMaximas) ||
        !entre(p.seriesPorDia, 1, kCursoSeriesMaximas) ||
        !entre(p.sesionesPorDia, 1, kCursoSesionesMaximas) ||
        !entre(p.diasSinCambio, 1, kCursoDiasSinCambioMaximos))
        return QCoreApplication::translate("Curso", "Un valor está fuera de su margen.");
    // leccionesDelCurso() erases this many cards from the front of a set, so it may not exceed the
    // set's size. The size itself has been checked just before.
    if (!entre(p.cambiosPorSerie, 1, p.tarjetasPorSerie))
        return QCoreApplication::translate("Curso", "Cada serie cambia de 1 a %1 tarjetas al día.")
            .arg(p.tarjetasPorSerie);
    // Exactly enough cards is accepted: the course then shows the same ones throughout. Equation
    // steps do not fail here, as the static_assert above records, so the message can speak of
    // desde and hasta.
    if (nuevasEnTotal(p) < 0)
        return QCoreApplication::translate("Curso", "De %1 a %2 no hay tarjetas para %3 series de %4.")
            .arg(p.desde)
            .arg(p.hasta)
            .arg(p.seriesPorDia)
            .arg(p.tarjetasPorSerie);
    return std::nullopt;
}

ResumenCurso resumenDelCurso(const ParametrosCurso& p) {
    ResumenCurso r;
    r.nuevasPorDia = nuevasPorDia(p);
    // Rounds up, so a last day with fewer new cards still counts. By default, 90 new cards at 2 a
    // day take 45 days, plus 5 without change: 50 days. The test for 0 also avoids a division by
    // zero.
    r.dias = p.diasSinCambio +
             (r.nuevasPorDia ? (nuevasEnTotal(p) + r.nuevasPorDia - 1) / r.nuevasPorDia : 0);
    r.lecciones = r.dias * p.sesionesPorDia;
    // The integer division drops a day whose sessions would fit only in part.
    r.diasQueCaben = std::min(r.dias, ModeloPlan::kFilasMaximas / p.sesionesPorDia);
    return r;
}

QString textoDelResumen(const ParametrosCurso& p, const ResumenCurso& r) {
    // The source texts are Spanish with a singular of their own: no plural forms to look up.
    const auto cuenta = [](int n, const char* uno, const char* varios) {
        // The singular text has no place for a number, so arg() is applied to the plural alone.
        return n == 1 ? QCoreApplication::translate("Curso", uno)
                      : QCoreApplication::translate("Curso", varios).arg(n);
    };
    const QString nuevas = r.nuevasPorDia == 0
                               ? QCoreApplication::translate("Curso", "cada día las mismas tarjetas")
                           : esEcuacion(p.contenido)
                               ? cuenta(r.nuevasPorDia,
                                        QT_TRANSLATE_NOOP("Curso", "cada día 1 ecuación nueva"),
                                        QT_TRANSLATE_NOOP("Curso", "cada día %1 ecuaciones nuevas"))
                               : cuenta(r.nuevasPorDia,
                                        QT_TRANSLATE_NOOP("Curso", "cada día 1 tarjeta nueva"),
                                        QT_TRANSLATE_NOOP("Curso", "cada día %1 tarjetas nuevas"));
    const QString cifras = QCoreApplication::translate("Curso", "%1, %2, %3; %4")
                               .arg(cuenta(r.dias, QT_TRANSLATE_NOOP("Curso", "1 día"),
                                           QT_TRANSLATE_NOOP("Curso", "%1 días")),
                                    cuenta(p.sesionesPorDia, QT_TRANSLATE_NOOP("Curso", "1 sesión al día"),
                                           QT_TRANSLATE_NOOP("Curso", "%1 sesiones al día")),
                                    cuenta(r.lecciones, QT_TRANSLATE_NOOP("Curso", "1 lección"),
                                           QT_TRANSLATE_NOOP("Curso", "%1 lecciones")),
                                    nuevas);
    QString queEnsena;
    switch (p.contenido) {
    case ContenidoCurso::cantidades:
        return cifras;  // the first step, as it always read
    case ContenidoCurso::ecuacionesHasta10:
        queEnsena = QCoreApplication::translate("Curso", "%1 sumas y restas con números hasta 10")
                        .arg(cuantosElementos(p));
        break;
    case ContenidoCurso::ecuacionesHasta20:
        queEnsena = QCoreApplication::translate(
                        "Curso",
                        "%1 sumas y restas con números de 11 a 20, multiplicaciones y divisiones hasta 20")
                        .arg(cuantosElementos(p));
        break;
    case ContenidoCurso::numerosHasta10:
    case ContenidoCurso::numerosHasta100:
        queEnsena =
            QCoreApplication::translate("Curso", "Números escritos del %1 al %2").arg(p.desde).arg(p.hasta);
        break;
    }
    return QCoreApplication::translate("Curso", "%1: %2").arg(queEnsena, cifras);
}

QStringList leccionesDelCurso(const ParametrosCurso& p, uint32_t semilla, int dias) {
    std::mt19937 azar(semilla);
    const QStringList elementos = elementosDelCurso(p);
    const int total = int(elementos.size());
    std::vector<Serie> series(size_t(p.seriesPorDia));
    int siguiente = 0;
    // The first sets take consecutive places. By default they are 0 to 4 and 5 to 9, and
    // `siguiente` is left at 10, the next card to bring in.
    for (Serie& s : series)
        for (int i = 0; i < p.tarjetasPorSerie; ++i) s.push_back(siguiente++);
    // The order each set (or, mixed, the day's cards: the last slot) was last shown in.
    std::vector<Serie> antes(series.size() + 1);
    QStringList lecciones;
    // A `dias` of zero or less leaves the loop unentered and returns an empty list.
    dias = std::min(dias, resumenDelCurso(p).dias);
    for (int dia = 1; dia <= dias; ++dia) {
        // With the default 5 days without change, the first change comes on day 6: the sets become
        // 1, 2, 3, 4, 10 and 6, 7, 8, 9, 11.
        if (dia > p.diasSinCambio)
            for (Serie& s : series) {
                // When the cards run out, the earlier sets take what is left. The step up to 20
                // has 344 equations, 338 of them after the first sets; at 6 a day the last day has
                // 2, both for the first set, while the second stays as it was. Set sizes do not
                // change, since as many cards enter as leave.
                const int cambian = std::min(p.cambiosPorSerie, total - siguiente);
                s.erase(s.begin(), s.begin() + cambian);  // each set is kept in ascending order
                for (int i = 0; i < cambian; ++i) s.push_back(siguiente++);
            }
        for (int sesion = 0; sesion < p.sesionesPorDia; ++sesion) {
            Serie leccion;
            if (dia >= 3) {
                Serie todas;
                for (const Serie& s : series) todas.insert(todas.end(), s.begin(), s.end());
                // Once cards have been replaced, the sets joined together are no longer in
                // ascending order. Sorting makes the shuffle start from the day's cards alone,
                // whichever set holds them.
                std::sort(todas.begin(), todas.end());
                // On the first mixed day the last slot is still empty, so the first shuffle is
                // accepted. From then on it holds the previous session's order, also from one day
                // to the next.
                leccion = antes.back() = barajar(todas, antes.back(), azar);
            } else {
                for (size_t i = 0; i < series.size(); ++i) {
                    // Compares set by set, so the order differs within each set of two or more
                    // cards and not just in the lesson as a whole. The sets keep their own order
                    // in the lesson.
                    antes[i] = barajar(series[i], antes[i], azar);
                    leccion.insert(leccion.end(), antes[i].begin(), antes[i].end());
                }
            }
            lecciones << texto(leccion, elementos);
        }
    }
    return lecciones;
}

std::optional<ContenidoCurso> contenidoDelPlan(const QStringList& lecciones) {
    enum class Tipo { ninguno, bolas, cifras, cuentas } tipo = Tipo::ninguno;
    int32_t mayor = 0;
    bool soloSumasYRestas = true;
    for (const QString& leccion : lecciones) {
        const std::string texto = leccion.toStdString();
        for (const common::LessonItem& item : common::readLessonItems(texto.c_str())) {
            // A single item that is faulty, malformed or a numeral equation makes the whole plan
            // unrecognised, rather than being skipped.
            if (item.fault != common::ItemFault::none || item.kind == common::ItemKind::malformed ||
                (item.numeral && item.kind == common::ItemKind::equation))
                return std::nullopt;
            const Tipo suyo = item.kind == common::ItemKind::equation ? Tipo::cuentas
                              : item.numeral                          ? Tipo::cifras
                                                                      : Tipo::bolas;
            // The first item fixes the kind, and a different one later ends the search, even in
            // another lesson.
            if (tipo != Tipo::ninguno && tipo != suyo) return std::nullopt;
            tipo = suyo;
            mayor = std::max(mayor, item.first.to);
            if (item.kind == common::ItemKind::equation) {
                soloSumasYRestas = soloSumasYRestas && (item.operation == common::Operation::plus ||
                                                        item.operation == common::Operation::minus);
                common::forEachEquation(item, [&](int32_t, int32_t b, int32_t r) {
                    // The first operand is already counted through item.first.to. All the numbers
                    // matter, not just the result: 12-3= gives 9, but its 12 puts it beyond the
                    // step up to 10.
                    mayor = std::max({mayor, b, r});
                    return true;
                });
            }
        }
    }
    switch (tipo) {
    case Tipo::ninguno:
        break;
    case Tipo::bolas:
        return ContenidoCurso::cantidades;
    case Tipo::cifras:
        // Only the largest numeral decides, so a plan with #3 to #8 is taken for the step up to
        // 10. Above 100 no step fits.
        if (mayor <= 10) return ContenidoCurso::numerosHasta10;
        if (mayor <= kCursoCantidadMaxima) return ContenidoCurso::numerosHasta100;
        break;
    case Tipo::cuentas:
        // A product or quotient rules out the first step however small its numbers: 2x3= belongs
        // to the step up to 20, the one that has such operations.
        if (mayor <= 10 && soloSumasYRestas) return ContenidoCurso::ecuacionesHasta10;
        if (mayor <= 20) return ContenidoCurso::ecuacionesHasta20;
        break;
    }
    return std::nullopt;
}

std::optional<ContenidoCurso> pasoSiguiente(ContenidoCurso c) {
    const auto* const fin = std::end(kContenidosCurso);
    const auto* const este = std::find(std::begin(kContenidosCurso), fin, c);
    // The order of the tests matters: `este` may be advanced only once it is known not to be the
    // end.
    if (este == fin || este + 1 == fin) return std::nullopt;
    return *(este + 1);
}

bool cursoTerminado(const std::vector<common::DiaryEntry>& diario, int lecciones, int leccionDeHoy) {
    // Searches from the newest entry back, so sessions broken off after the last complete one do
    // not count.
    const auto ultima = std::find_if(diario.rbegin(), diario.rend(), [](const common::DiaryEntry& e) {
        return e.end == common::DiaryEnd::complete;
    });
    // The test against rend() must come before the entry is read, as a diary may have no complete
    // session. A plan of 30 lessons is finished when that entry is lesson 30 and today's is 1; a
    // plan of one lesson, after a single complete showing.
    return leccionDeHoy == 1 && lecciones > 0 && ultima != diario.rend() && ultima->lesson == lecciones;
}

int sesionesPorDia(const LecturaAjustes& ajustes) {
    const auto n = common::parseDecimal(ajustes.valor(common::settings::kSessionsPerDay).c_str());
    // The range is checked before the cast to int, so a huge value cannot be narrowed into a
    // plausible count. The upper bound is one day filling the whole plan.
    return n && *n >= 1 && *n <= ModeloPlan::kFilasMaximas ? static_cast<int>(*n) : 0;
}

}  // namespace tablero
