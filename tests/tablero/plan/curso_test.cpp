// The course by days: the parameters to lessons (the first days, a day of change, the end), the
// bound of a plan, the parameters refused, and the course written through the plan model.
#include "tablero/plan/curso.h"

#include "tablero/plan/modelo_plan.h"
#include "tests/support/temp_dir.h"

#include "common/lesson_content.h"

#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

using namespace tablero;
namespace settings = common::settings;

namespace {

// Fits lessons written as plain numbers, such as "3,1,2". A range or an equation is no number to
// toInt and would come out as 0.
std::vector<int> numeros(const QString& leccion) {
    std::vector<int> r;
    for (const QString& n : leccion.split(QLatin1Char(','))) r.push_back(n.toInt());
    return r;
}

// Takes its argument by value, so the caller's order survives. It lets a shuffled lesson be
// compared by its cards alone.
template <class T>
std::vector<T> ordenados(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Both ends are included: deA(2, 5) is 2, 3, 4, 5. It is empty when hasta is below desde.
std::vector<int> deA(int desde, int hasta) {
    std::vector<int> r;
    for (int n = desde; n <= hasta; ++n) r.push_back(n);
    return r;
}

// Appends without sorting or dropping repeats, so callers that compare whole days sort the result
// first.
std::vector<int> unir(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The keys of series are days counted from 1. The list under a day has one entry per set, and the
// test relies on that order to find each set's place in the lessons of the first two days.
struct Caso {
    const char* nombre;
    ParametrosCurso p;
    int dias;
    int lecciones;
    int nuevasPorDia;
    const char* resumen;
    // Each set's cards on some days, lowest first (the sets one after another).
    std::map<int, std::vector<std::vector<int>>> series;
};

// The parameters are, in order: first quantity, cards per set, sets, sessions a day, days before
// the first change, cards changed per set each day, last quantity. In the first case the sets
// start with 1 to 10, leaving 90 to bring in at 2 a day: 5 + 45 = 50 days, 150 lessons. New cards
// are dealt to the sets in turn, so on day 6 the first set swaps 1 for 11 and the second 6 for 12.
// In the second case 15 are left at 2 a day: 3 + 8 = 11 days, the last bringing in 20 alone.
const Caso kCasos[] = {
    {"two sets of five to 100",
     {1, 5, 2, 3, 5, 1, 100},
     50,
     150,
     2,
     "50 días, 3 sesiones al día, 150 lecciones; cada día 2 tarjetas nuevas",
     {{1, {deA(1, 5), deA(6, 10)}},
      {5, {deA(1, 5), deA(6, 10)}},
      {6, {unir(deA(2, 5), {11}), unir(deA(7, 10), {12})}},
      {7, {unir(deA(3, 5), {11, 13}), unir(deA(8, 10), {12, 14})}},
      {50, {{91, 93, 95, 97, 99}, {92, 94, 96, 98, 100}}}}},
    {"one set, two a day, the last day adds one",
     {1, 5, 1, 1, 3, 2, 20},
     11,
     11,
     2,
     "11 días, 1 sesión al día, 11 lecciones; cada día 2 tarjetas nuevas",
     {{3, {deA(1, 5)}}, {4, {deA(3, 7)}}, {10, {deA(15, 19)}}, {11, {deA(16, 20)}}}},
    {"from 11, no change at all",
     {11, 4, 1, 2, 2, 1, 14},
     2,
     4,
     0,
     "2 días, 2 sesiones al día, 4 lecciones; cada día las mismas tarjetas",
     {{1, {deA(11, 14)}}, {2, {deA(11, 14)}}}},
};

}  // namespace

// Checks the summary's counts and text first, then the cards of the days listed in series. Those
// days are a sample, and the other lessons are checked by their number only.
TEST(Curso, LessonsDayByDay) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        ASSERT_FALSE(errorDelCurso(c.p));
        const ResumenCurso r = resumenDelCurso(c.p);
        EXPECT_EQ(r.dias, c.dias);
        EXPECT_EQ(r.lecciones, c.lecciones);
        EXPECT_EQ(r.nuevasPorDia, c.nuevasPorDia);
        EXPECT_EQ(r.diasQueCaben, c.dias);
        EXPECT_EQ(textoDelResumen(c.p, r).toStdString(), c.resumen);

        // Asks for five days more than the course has. The count must still be that of the course,
        // so a request beyond the end adds no lessons.
        const QStringList lecciones = leccionesDelCurso(c.p, 7, r.dias + 5);
        ASSERT_EQ(lecciones.size(), c.lecciones);
        EXPECT_EQ(leccionesDelCurso(c.p, 7, r.dias), lecciones) << "the same seed, the same lessons";
        const size_t tarjetas = size_t(c.p.tarjetasPorSerie);
        for (const auto& [dia, series] : c.series) {
            SCOPED_TRACE(dia);
            std::vector<int> todas;
            for (const auto& s : series) todas = unir(todas, s);
            std::vector<int> anterior;
            for (int sesion = 0; sesion < c.p.sesionesPorDia; ++sesion) {
                // Lessons lie day after day, session after session, with days from 1 and sessions
                // from 0. With 3 sessions a day, day 6 is at indexes 15, 16 and 17.
                const std::vector<int> leccion = numeros(lecciones[(dia - 1) * c.p.sesionesPorDia + sesion]);
                EXPECT_EQ(ordenados(leccion), ordenados(todas));
                // On days 1 and 2 the sets stay apart, one after another. From day 3 their cards
                // may be mixed, so there the check above on the whole day's cards is all that
                // holds.
                if (dia < 3) {
                    // Set by set, each in an order of its own.
                    for (size_t s = 0; s < series.size(); ++s) {
                        // Cuts out the cards of set s: with 5 cards a set, the second set is
                        // positions 5 to 9. The whole lesson was compared above, but that would
                        // not notice a card in the wrong set.
                        const std::vector<int> parte(leccion.begin() + long(s * tarjetas),
                                                     leccion.begin() + long((s + 1) * tarjetas));
                        EXPECT_EQ(ordenados(parte), series[s]);
                    }
                }
                // anterior starts empty for each day, so the first session passes at once and the
                // later ones are compared with the session before them on the same day.
                EXPECT_NE(leccion, anterior) << "a new order every session";
                anterior = leccion;
            }
        }
    }
}

// Each step as the assistant offers it: what the summary says, and lessons whose every item
// reads without a fault as the step's kind, within its numbers, every item of the step brought
// in, and each session's order new.
TEST(Curso, TheMethodsSteps) {
    // The counts in the summaries can be worked out. Equations are replaced whole, 6 a day: 90 / 6
    // = 15 days, and 344 / 6 rounds up to 58. Numerals up to 10 start with 5 cards and add one a
    // day for the other 5, after 2 days without change: 7 days. From 11 to 100, 10 cards to start
    // leave 80 at 2 a day: 40 + 5 = 45 days.
    const struct {
        ContenidoCurso c;
        const char* resumen;
        int elementos;
        int mayor;  // the largest number an item shows (an equation's operands and result)
        std::vector<const char*> primerDia;
    } casos[] = {
        {ContenidoCurso::cantidades,
         "50 días, 3 sesiones al día, 150 lecciones; cada día 2 tarjetas nuevas",
         100,
         100,
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {ContenidoCurso::ecuacionesHasta10,
         "90 sumas y restas con números hasta 10: 15 días, 3 sesiones al día, 45 lecciones; cada día 6 "
         "ecuaciones nuevas",
         90,
         10,
         {"1+1=", "1+2=", "2+1=", "1+3=", "2+2=", "3+1="}},
        {ContenidoCurso::ecuacionesHasta20,
         "344 sumas y restas con números de 11 a 20, multiplicaciones y divisiones hasta 20: 58 días, 3 "
         "sesiones al día, 174 lecciones; cada día 6 ecuaciones nuevas",
         344,
         20,
         {"1+10=", "2+9=", "3+8=", "4+7=", "5+6=", "6+5="}},
        {ContenidoCurso::numerosHasta10,
         "Números escritos del 1 al 10: 7 días, 3 sesiones al día, 21 lecciones; cada día 1 tarjeta nueva",
         10,
         10,
         {"#1", "#2", "#3", "#4", "#5"}},
        {ContenidoCurso::numerosHasta100,
         "Números escritos del 11 al 100: 45 días, 3 sesiones al día, 135 lecciones; cada día 2 tarjetas "
         "nuevas",
         90,
         100,
         {"#11", "#12", "#13", "#14", "#15", "#16", "#17", "#18", "#19", "#20"}},
    };
    for (const auto& caso : casos) {
        const ParametrosCurso p = parametrosDe(caso.c, 3);
        SCOPED_TRACE(nombreDelContenido(caso.c).toStdString());
        EXPECT_EQ(p.contenido, caso.c);
        ASSERT_FALSE(errorDelCurso(p));
        const ResumenCurso r = resumenDelCurso(p);
        EXPECT_EQ(textoDelResumen(p, r).toStdString(), caso.resumen);
        const QStringList elementos = elementosDelCurso(p);
        EXPECT_EQ(elementos.size(), caso.elementos);
        // The set drops repeats, so equal sizes mean that no item occurs twice.
        EXPECT_EQ(QSet<QString>(elementos.begin(), elementos.end()).size(), elementos.size()) << "none twice";

        const QStringList lecciones = leccionesDelCurso(p, 11, r.dias);
        ASSERT_EQ(lecciones.size(), r.lecciones);
        std::set<std::string> vistos;
        for (qsizetype i = 0; i < lecciones.size(); ++i) {
            SCOPED_TRACE(lecciones[i].toStdString());
            // The first session of a day is skipped, since the lesson before it belongs to another
            // day.
            if (i % p.sesionesPorDia) {
                EXPECT_NE(lecciones[i], lecciones[i - 1]) << "a new order every session";
            }
            // Kept in a variable so that the characters behind c_str() outlive the call that reads
            // them.
            const std::string texto = lecciones[i].toStdString();
            for (const common::LessonItem& item : common::readLessonItems(texto.c_str())) {
                // Collects texts over the whole course. Repeats on later sessions collapse, so the
                // size checked after the loop counts different items.
                vistos.insert(common::itemText(item));
                EXPECT_EQ(item.fault, common::ItemFault::none);
                EXPECT_EQ(item.numeral, caso.c == ContenidoCurso::numerosHasta10 ||
                                            caso.c == ContenidoCurso::numerosHasta100);
                // Quantities and numerals end here, bounded by the course's own first and last
                // number. What follows is for equations, whose bounds are on operands and result.
                if (usaCantidades(caso.c)) {
                    EXPECT_EQ(item.kind, common::ItemKind::number);
                    EXPECT_GE(item.first.from, p.desde);
                    EXPECT_LE(item.first.from, p.hasta);
                    continue;
                }
                ASSERT_EQ(item.kind, common::ItemKind::equation);
                // The result is worked out from the operands, with none given, because the course
                // writes equations open, as in "1+1=".
                const common::Result res = common::equationResult(item.first.from, item.operation,
                                                                  item.second.from, std::nullopt);
                ASSERT_EQ(res.fault, common::ItemFault::none);
                // Rules out zero and negative numbers in operands and result, so 5-5= would fail
                // here.
                EXPECT_GE(std::min({item.first.from, item.second.from, res.value}), 1);
                // The largest may be an operand or the result: 10-9= counts as 10 and 1+10= as 11.
                const int mayor = std::max({item.first.from, item.second.from, res.value});
                EXPECT_LE(mayor, caso.mayor);
                // The step up to 20 leaves the sums and differences up to 10 to the one before.
                if (caso.c == ContenidoCurso::ecuacionesHasta20 &&
                    (item.operation == common::Operation::plus ||
                     item.operation == common::Operation::minus)) {
                    // Judged by the largest number shown, not by the operands alone: 2+9= belongs
                    // here because its result is 11.
                    EXPECT_GT(mayor, 10);
                }
                if (item.operation == common::Operation::times ||
                    item.operation == common::Operation::dividedBy) {
                    EXPECT_GE(std::min(item.first.from, item.second.from), 2) << "no times or divided by one";
                }
            }
        }
        // Together with the count of elementosDelCurso above, this shows that the lessons leave
        // out no item, even on a last day that is not full: 344 equations at 6 a day leave 2 for
        // day 58.
        EXPECT_EQ(vistos.size(), size_t(caso.elementos)) << "every item of the step is shown";
        // contenidoDelPlan must recognise the step from the lesson texts alone, with no parameters
        // to help it.
        EXPECT_EQ(contenidoDelPlan(lecciones), caso.c) << "the plan is known as the step's";
        std::vector<std::string> primero;
        // Compared as sorted text, because the order within a session is shuffled. Text order puts
        // "10" before "2", which does no harm since both sides are sorted alike.
        for (const QString& e : lecciones.front().split(u',')) primero.push_back(e.toStdString());
        EXPECT_EQ(ordenados(primero),
                  ordenados(std::vector<std::string>(caso.primerDia.begin(), caso.primerDia.end())));
    }
    // The step's bounds hold: a numeral beyond 10 is refused in the step up to 10.
    ParametrosCurso diez = parametrosDe(ContenidoCurso::numerosHasta10, 3);
    diez.hasta = 11;
    EXPECT_TRUE(errorDelCurso(diez));
}

// Which step a plan teaches, the step after it, and whether a course has been shown to its end.
TEST(Curso, AFinishedCourseLeadsToTheNextStep) {
    // A plan takes the step that covers all its items: 9+8= makes 17, so 1+1= beside it does not
    // bring the plan back to the step up to 10. 2x3= belongs to the step up to 20 although its
    // numbers are small, because multiplication starts there. Quantities mixed with numerals or
    // equations, a numeral inside an equation, an operand of 30, the wrong result in 3+2=6 and an
    // empty plan give no step.
    const struct {
        QStringList lecciones;
        std::optional<ContenidoCurso> paso;
    } planes[] = {
        {{"1-5", "3,7"}, ContenidoCurso::cantidades},
        {{"1+1=,5-3=", "10-9="}, ContenidoCurso::ecuacionesHasta10},
        {{"2x3="}, ContenidoCurso::ecuacionesHasta20},
        {{"9+8=", "1+1="}, ContenidoCurso::ecuacionesHasta20},
        {{"#3,#1-10"}, ContenidoCurso::numerosHasta10},
        {{"#50"}, ContenidoCurso::numerosHasta100},
        {{"1,#2"}, std::nullopt},
        {{"3+2=", "4"}, std::nullopt},
        {{"#3+2="}, std::nullopt},
        {{"30+2="}, std::nullopt},
        {{"3+2=6"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& p : planes)
        EXPECT_EQ(contenidoDelPlan(p.lecciones), p.paso) << p.lecciones.join(u'|').toStdString();

    // Follows pasoSiguiente from the quantities until a step has none after it. The chain must
    // give the steps of kContenidosCurso in the same order, so a step added to one and not to the
    // other fails here.
    std::vector<ContenidoCurso> orden{ContenidoCurso::cantidades};
    while (const auto siguiente = pasoSiguiente(orden.back())) orden.push_back(*siguiente);
    EXPECT_EQ(orden, std::vector<ContenidoCurso>(std::begin(kContenidosCurso), std::end(kContenidosCurso)));

    // Sets just the lesson and how it ended; the other fields of the entry keep their defaults.
    const auto linea = [](int leccion, common::DiaryEnd fin) {
        common::DiaryEntry e;
        e.lesson = leccion;
        e.end = fin;
        return e;
    };
    using common::DiaryEnd;
    // The last complete lesson is 45, the plan's last when it has 45 lessons. The entry after it
    // was cut short with Escape.
    const std::vector<common::DiaryEntry> alFinal{linea(44, DiaryEnd::complete),
                                                  linea(45, DiaryEnd::complete), linea(1, DiaryEnd::escape)};
    EXPECT_TRUE(cursoTerminado(alFinal, 45, 1)) << "a lesson stopped after the end does not count";
    EXPECT_FALSE(cursoTerminado(alFinal, 45, 2)) << "the course shown again";
    EXPECT_FALSE(cursoTerminado(alFinal, 46, 1)) << "another plan";
    // Lesson 45 ended by Escape leaves 44 as the last complete one, so the course has not reached
    // its end.
    EXPECT_FALSE(cursoTerminado({linea(44, DiaryEnd::complete), linea(45, DiaryEnd::escape)}, 45, 1));
    EXPECT_FALSE(cursoTerminado({}, 45, 1));
}

// With 10 days before the first change, the ten days asked for all show 1 to 10. The first set is
// 1 to 5, so a lesson that begins above 5 begins with the second set. The fixed seed makes the
// outcome the same on every run.
TEST(Curso, SetsMixedFromTheThirdDay) {
    const ParametrosCurso p{1, 5, 2, 3, 10, 1, 100};
    const QStringList lecciones = leccionesDelCurso(p, 1, 10);
    // Of the 24 sessions from the third day on, some begin with a card of the second set.
    int mezcladas = 0;
    // Starts at index 6, past the two days of 3 sessions in which the sets are kept apart, and
    // adds 1 for each lesson that begins with the second set.
    for (qsizetype i = 2 * 3; i < lecciones.size(); ++i) mezcladas += numeros(lecciones[i]).front() > 5;
    EXPECT_GT(mezcladas, 0);
    for (qsizetype i = 0; i < 2 * 3; ++i) EXPECT_LE(numeros(lecciones[i]).front(), 5);
    EXPECT_NE(leccionesDelCurso(p, 2, 10), lecciones) << "another seed, other orders";
}

TEST(Curso, BeyondThePlansBound) {
    // 10 sessions a day for 120 days: 1200 lessons, of which a plan holds 100 days.
    const ParametrosCurso p{1, 10, 1, 10, 30, 1, 100};
    ASSERT_FALSE(errorDelCurso(p));
    // One set of 10 leaves 90 quantities to bring in, one a day after 30 days without change: 120
    // days of 10 sessions.
    const ResumenCurso r = resumenDelCurso(p);
    EXPECT_EQ(r.dias, 120);
    EXPECT_EQ(r.lecciones, 1200);
    EXPECT_EQ(r.diasQueCaben, 100);
    const QStringList lecciones = leccionesDelCurso(p, 3, r.diasQueCaben);
    // 100 days of 10 sessions fill the plan's rows exactly, so kFilasMaximas is tied here to the
    // 1000 lessons that diasQueCaben is worked out from.
    ASSERT_EQ(lecciones.size(), ModeloPlan::kFilasMaximas);
    // Day 100 is the 70th day of change: 71 to 80.
    EXPECT_EQ(ordenados(numeros(lecciones.back())), deA(71, 80));
    // 8 sessions a day for 129 days: 1032 lessons, of which 125 whole days fit (1000 lessons).
    const ResumenCurso ocho = resumenDelCurso({1, 1, 1, 8, 30, 1, 100});
    EXPECT_EQ(ocho.lecciones, 1032);
    EXPECT_EQ(ocho.diasQueCaben, 125);
    // The 126th day would need rows 1001 to 1008, so the plan ends with a whole day and not with
    // part of one.
    EXPECT_EQ(leccionesDelCurso({1, 1, 1, 8, 30, 1, 100}, 3, ocho.diasQueCaben).size(), 1000);
}

// All but the last row keep the values of the first accepted course and spoil one, so a refusal
// has a single cause. Two sets of 5 need 10 quantities, and 1 to 9 has 9. Zero changes a day is
// refused even though a course may end up changing nothing, as the one from 11 to 14 does.
TEST(Curso, ParametersRefused) {
    const ParametrosCurso bien{};
    const struct {
        const char* nombre;
        ParametrosCurso p;
    } casos[] = {
        {"beyond 100", {1, 5, 2, 3, 5, 1, 101}},
        {"from 0", {0, 5, 2, 3, 5, 1, 100}},
        {"no session", {1, 5, 2, 0, 5, 1, 100}},
        {"more changes than cards", {1, 5, 2, 3, 5, 6, 100}},
        {"no change", {1, 5, 2, 3, 5, 0, 100}},
        {"too few quantities for the sets", {1, 5, 2, 3, 5, 1, 9}},
        {"the end before the start", {50, 5, 1, 3, 5, 1, 10}},
    };
    // The default parameters must be a valid course by themselves.
    EXPECT_FALSE(errorDelCurso(bien));
    for (const auto& c : casos) EXPECT_TRUE(errorDelCurso(c.p)) << c.nombre;
}

TEST(Curso, WrittenThroughThePlanModel) {
    testsupport::TempDir dir;
    testsupport::ScopedCwd cwd(dir.path());
    // Today's lesson, the pass and the passes start away from 1, so the checks below show that the
    // course resets them and not that they were so already.
    testsupport::writeFile(dir / "Tablero.ini",
                           "[General]\nLecciones=2\nLeccionActual=2\nPaseActual=3\nPasesPorLeccion=3\n"
                           "TiempoBit=25\n[Lecciones]\nLeccion1=1-5\nLeccion2=6-10\n");
    const ParametrosCurso p{1, 5, 2, 3, 5, 1, 100};
    const QStringList lecciones = leccionesDelCurso(p, 9, resumenDelCurso(p).dias);
    ModeloPlan plan{LecturaAjustes()};
    plan.usarCurso(lecciones, p.sesionesPorDia);
    // Rows count from 0 and lessons in the file from 1, so this row is saved as LeccionActual=1.
    EXPECT_EQ(plan.filaDeHoy(), 0);
    // guardar is given a fresh reading of the file, which nothing has changed since the model was
    // loaded, so there is no conflict. The values reach the disk with writeProfileStrings below.
    const ModeloPlan::Guardado g = plan.guardar(LecturaAjustes());
    EXPECT_TRUE(g.conflictos.empty());
    ASSERT_TRUE(common::writeProfileStrings(g.conLosDeAqui, common::kSettingsFile));

    // Read anew, after the write, so the values checked come from the file and not from the model.
    const LecturaAjustes leido;
    EXPECT_EQ(leido.valor(settings::kLessonCount), "150");
    EXPECT_EQ(leido.valor(settings::kTodayLesson), "1");
    EXPECT_EQ(leido.valor(settings::kTodayPass), "1");
    EXPECT_EQ(leido.valor(settings::kPassesPerLesson), "1");
    EXPECT_EQ(leido.valor(settings::kSessionsPerDay), "3");
    EXPECT_EQ(leido.valor(settings::kCardTime), "25") << "the time stays";
    // A second model built from the file must hold the very lessons generated, in their order.
    EXPECT_EQ(ModeloPlan(leido).textos(), lecciones);

    // The starter plan afterwards is a plan by hand again.
    ModeloPlan otro{leido};
    otro.usarPlanDeInicio();
    ASSERT_TRUE(
        common::writeProfileStrings(otro.guardar(LecturaAjustes()).conLosDeAqui, common::kSettingsFile));
    // 0 sessions a day marks a plan that is not a course by days, so the 3 left by the course must
    // not survive.
    EXPECT_EQ(LecturaAjustes().valor(settings::kSessionsPerDay), "0");
    EXPECT_EQ(LecturaAjustes().valor(settings::kLessonCount), "10");
}
