// The course by days: the parameters to lessons (the first days, a day of change, the end), the
// bound of a plan, the parameters refused, and the course written through the plan model.
#include "tablero/plan/curso.h"

#include "tablero/plan/modelo_plan.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

using namespace tablero;
namespace settings = common::settings;

namespace {

std::vector<int> numeros(const QString& leccion) {
    std::vector<int> r;
    for (const QString& n : leccion.split(QLatin1Char(','))) r.push_back(n.toInt());
    return r;
}

std::vector<int> ordenados(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

std::vector<int> deA(int desde, int hasta) {
    std::vector<int> r;
    for (int n = desde; n <= hasta; ++n) r.push_back(n);
    return r;
}

std::vector<int> unir(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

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
     1,
     "2 días, 2 sesiones al día, 4 lecciones; cada día 1 tarjeta nueva",
     {{1, {deA(11, 14)}}, {2, {deA(11, 14)}}}},
};

}  // namespace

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
                const std::vector<int> leccion = numeros(lecciones[(dia - 1) * c.p.sesionesPorDia + sesion]);
                EXPECT_EQ(ordenados(leccion), ordenados(todas));
                if (dia < 3) {
                    // Set by set, each in an order of its own.
                    for (size_t s = 0; s < series.size(); ++s) {
                        const std::vector<int> parte(leccion.begin() + long(s * tarjetas),
                                                     leccion.begin() + long((s + 1) * tarjetas));
                        EXPECT_EQ(ordenados(parte), series[s]);
                    }
                }
                EXPECT_NE(leccion, anterior) << "a new order every session";
                anterior = leccion;
            }
        }
    }
}

TEST(Curso, SetsMixedFromTheThirdDay) {
    const ParametrosCurso p{1, 5, 2, 3, 10, 1, 100};
    const QStringList lecciones = leccionesDelCurso(p, 1, 10);
    // Of the 24 sessions from the third day on, some begin with a card of the second set.
    int mezcladas = 0;
    for (qsizetype i = 2 * 3; i < lecciones.size(); ++i) mezcladas += numeros(lecciones[i]).front() > 5;
    EXPECT_GT(mezcladas, 0);
    for (qsizetype i = 0; i < 2 * 3; ++i) EXPECT_LE(numeros(lecciones[i]).front(), 5);
    EXPECT_NE(leccionesDelCurso(p, 2, 10), lecciones) << "another seed, other orders";
}

TEST(Curso, BeyondThePlansBound) {
    // 10 sessions a day for 120 days: 1200 lessons, of which a plan holds 100 days.
    const ParametrosCurso p{1, 10, 1, 10, 30, 1, 100};
    ASSERT_FALSE(errorDelCurso(p));
    const ResumenCurso r = resumenDelCurso(p);
    EXPECT_EQ(r.dias, 120);
    EXPECT_EQ(r.lecciones, 1200);
    EXPECT_EQ(r.diasQueCaben, 100);
    const QStringList lecciones = leccionesDelCurso(p, 3, r.diasQueCaben);
    ASSERT_EQ(lecciones.size(), ModeloPlan::kFilasMaximas);
    // Day 100 is the 70th day of change: 71 to 80.
    EXPECT_EQ(ordenados(numeros(lecciones.back())), deA(71, 80));
    // 8 sessions a day for 129 days: 1032 lessons, of which 125 whole days fit (1000 lessons).
    const ResumenCurso ocho = resumenDelCurso({1, 1, 1, 8, 30, 1, 100});
    EXPECT_EQ(ocho.lecciones, 1032);
    EXPECT_EQ(ocho.diasQueCaben, 125);
    EXPECT_EQ(leccionesDelCurso({1, 1, 1, 8, 30, 1, 100}, 3, ocho.diasQueCaben).size(), 1000);
}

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
    EXPECT_FALSE(errorDelCurso(bien));
    for (const auto& c : casos) EXPECT_TRUE(errorDelCurso(c.p)) << c.nombre;
}

TEST(Curso, WrittenThroughThePlanModel) {
    testsupport::TempDir dir;
    testsupport::ScopedCwd cwd(dir.path());
    testsupport::writeFile(dir / "Tablero.ini",
                           "[General]\nLecciones=2\nLeccionActual=2\nPaseActual=3\nPasesPorLeccion=3\n"
                           "TiempoBit=25\n[Lecciones]\nLeccion1=1-5\nLeccion2=6-10\n");
    const ParametrosCurso p{1, 5, 2, 3, 5, 1, 100};
    const QStringList lecciones = leccionesDelCurso(p, 9, resumenDelCurso(p).dias);
    ModeloPlan plan{LecturaAjustes()};
    plan.usarCurso(lecciones, p.sesionesPorDia);
    EXPECT_EQ(plan.filaDeHoy(), 0);
    const ModeloPlan::Guardado g = plan.guardar(LecturaAjustes());
    EXPECT_TRUE(g.conflictos.empty());
    ASSERT_TRUE(common::writeProfileStrings(g.conLosDeAqui, common::kSettingsFile));

    const LecturaAjustes leido;
    EXPECT_EQ(leido.valor(settings::kLessonCount), "150");
    EXPECT_EQ(leido.valor(settings::kTodayLesson), "1");
    EXPECT_EQ(leido.valor(settings::kTodayPass), "1");
    EXPECT_EQ(leido.valor(settings::kPassesPerLesson), "1");
    EXPECT_EQ(leido.valor(settings::kSessionsPerDay), "3");
    EXPECT_EQ(leido.valor(settings::kCardTime), "25") << "the time stays";
    EXPECT_EQ(ModeloPlan(leido).textos(), lecciones);

    // The starter plan afterwards is a plan by hand again.
    ModeloPlan otro{leido};
    otro.usarPlanDeInicio();
    ASSERT_TRUE(
        common::writeProfileStrings(otro.guardar(LecturaAjustes()).conLosDeAqui, common::kSettingsFile));
    EXPECT_EQ(LecturaAjustes().valor(settings::kSessionsPerDay), "0");
    EXPECT_EQ(LecturaAjustes().valor(settings::kLessonCount), "10");
}
