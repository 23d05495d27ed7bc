// The course assistant in process: the summary while the values change, what it refuses, and
// the questions before it cuts a long course or replaces a plan with content.
#include "tablero/dialogos/curso_dlg.h"

#include "tablero/plan/modelo_plan.h"
#include "tests/support/temp_dir.h"
#include "tests/tablero/qt_prueba.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>

using namespace tablero;

namespace {

class CursoDlgTest : public ::testing::Test {
protected:
    void SetUp() override { asegurarAplicacion(); }
};

// Answers the assistant with `p` and "Crear el plan", and each question with the next answer
// of `respuestas` (true for "Sí"), keeping the questions asked.
struct Respondedor {
    ParametrosCurso p;
    std::deque<bool> respuestas;
    std::vector<QString> preguntas;
    CerradorModal cerrador{[this](QWidget* modal) {
        if (auto* curso = qobject_cast<CursoDlg*>(modal)) {
            curso->ponerParametros(p);
            QTest::mouseClick(curso->findChild<QPushButton*>(QStringLiteral("crear")), Qt::LeftButton);
        } else if (auto* caja = qobject_cast<QMessageBox*>(modal)) {
            preguntas.push_back(caja->text());
            const bool si = !respuestas.empty() && respuestas.front();
            if (!respuestas.empty()) respuestas.pop_front();
            caja->button(si ? QMessageBox::Yes : QMessageBox::No)->click();
        }
    }};
};

}  // namespace

TEST_F(CursoDlgTest, TheSummaryFollowsTheValuesAndAnImpossibleCourseCannotBeMade) {
    CursoDlg dlg;
    EXPECT_EQ(dlg.resumen(), "50 días, 3 sesiones al día, 150 lecciones; cada día 2 tarjetas nuevas");
    auto* sesiones = dlg.findChild<QSpinBox*>(QStringLiteral("sesiones"));
    sesiones->setValue(1);
    EXPECT_EQ(dlg.resumen(), "50 días, 1 sesión al día, 50 lecciones; cada día 2 tarjetas nuevas");
    auto* crear = dlg.findChild<QPushButton*>(QStringLiteral("crear"));
    EXPECT_TRUE(crear->isEnabled());
    dlg.findChild<QSpinBox*>(QStringLiteral("hasta"))->setValue(9);
    EXPECT_EQ(dlg.resumen(), "De 1 a 9 no hay tarjetas para 2 series de 5.");
    EXPECT_FALSE(crear->isEnabled());
    dlg.findChild<QSpinBox*>(QStringLiteral("series"))->setValue(1);
    EXPECT_TRUE(crear->isEnabled());
    EXPECT_EQ(dlg.parametros(), (ParametrosCurso{1, 5, 1, 1, 5, 1, 9}));
}

TEST_F(CursoDlgTest, AsksBeforeCuttingALongCourseAndBeforeReplacingAPlan) {
    testsupport::TempDir dir;
    testsupport::ScopedCwd cwd(dir.path());
    testsupport::writeFile(dir / "Tablero.ini", "[General]\nLecciones=1\n[Lecciones]\nLeccion1=1-5\n");
    QWidget padre;
    const ParametrosCurso largo{1, 1, 1, 8, 30, 1, 100};  // 1032 lessons
    {
        ModeloPlan plan{LecturaAjustes()};
        Respondedor r{largo, {true, false}, {}};
        EXPECT_FALSE(CursoDlg::crearEn(&padre, plan)) << "the plan is kept on \"No\"";
        EXPECT_EQ(
            r.preguntas,
            (std::vector<QString>{
                "El curso necesita 1032 lecciones y un plan guarda 1000. ¿Escribir sus primeros 125 días "
                "(1000 lecciones)?",
                "El plan por días sustituye la lección del plan. ¿Sustituirla?"}));
        EXPECT_EQ(plan.textos(), QStringList{"1-5"});
    }
    {
        ModeloPlan plan{LecturaAjustes()};
        Respondedor r{largo, {true, true}, {}};
        ASSERT_TRUE(CursoDlg::crearEn(&padre, plan));
        EXPECT_EQ(plan.filas(), 1000);
        EXPECT_EQ(plan.valor(common::settings::kSessionsPerDay), "8");
        EXPECT_EQ(plan.valor(common::settings::kPassesPerLesson), "1");
    }
    {
        // An empty plan is replaced without a question.
        testsupport::writeFile(dir / "Tablero.ini", "");
        ModeloPlan plan{LecturaAjustes()};
        Respondedor r{ParametrosCurso{}, {}, {}};
        ASSERT_TRUE(CursoDlg::crearEn(&padre, plan));
        EXPECT_TRUE(r.preguntas.empty());
        EXPECT_EQ(plan.filas(), 150);
    }
}
