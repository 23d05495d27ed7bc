// The course assistant in process: the summary while the values change, what it refuses, and
// the questions before it cuts a long course or replaces a plan with content.
#include "tablero/dialogos/curso_dlg.h"

#include "tablero/plan/modelo_plan.h"
#include "tests/support/temp_dir.h"
#include "tests/tablero/qt_prueba.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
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

// The choice of what the course teaches: each step offers its values (the sessions a day kept),
// the quantities' fields open only where they apply, the words of its summary and its lessons.
TEST_F(CursoDlgTest, EachStepOffersItsValuesAndSaysWhatItTeaches) {
    CursoDlg dlg;
    auto* contenido = dlg.findChild<QComboBox*>(QStringLiteral("contenido"));
    auto* desde = dlg.findChild<QSpinBox*>(QStringLiteral("desde"));
    auto* hasta = dlg.findChild<QSpinBox*>(QStringLiteral("hasta"));
    auto* tarjetas = dlg.findChild<QSpinBox*>(QStringLiteral("tarjetas"));
    auto* formulario = dlg.findChild<QFormLayout*>();
    const auto etiqueta = [&](QWidget* campo) {
        return static_cast<QLabel*>(formulario->labelForField(campo))->text();
    };
    ASSERT_EQ(contenido->count(), 5);
    EXPECT_EQ(contenido->currentText(), "Cantidades, con bolas");
    dlg.findChild<QSpinBox*>(QStringLiteral("sesiones"))->setValue(2);

    QTest::keyClick(contenido, Qt::Key_Down);  // as the adult chooses: "activated"
    EXPECT_EQ(contenido->currentText(), "Ecuaciones con resultado hasta 10");
    EXPECT_EQ(dlg.parametros(), parametrosDe(ContenidoCurso::ecuacionesHasta10, 2));
    EXPECT_EQ(dlg.resumen(),
              "90 sumas y restas con números hasta 10: 15 días, 2 sesiones al día, 30 lecciones; "
              "cada día 6 ecuaciones nuevas");
    EXPECT_FALSE(desde->isEnabled()) << "the step's own numbers";
    EXPECT_FALSE(hasta->isEnabled());
    EXPECT_EQ(hasta->value(), 10);
    EXPECT_EQ(etiqueta(tarjetas), "Ec&uaciones en una serie:");

    QTest::keyClick(contenido, Qt::Key_Down);
    QTest::keyClick(contenido, Qt::Key_Down);
    EXPECT_EQ(contenido->currentText(), "Números escritos del 1 al 10");
    EXPECT_TRUE(desde->isEnabled());
    EXPECT_EQ(hasta->maximum(), 10);
    EXPECT_EQ(etiqueta(tarjetas), "&Tarjetas en una serie:");
    QTest::keyClick(contenido, Qt::Key_Down);
    EXPECT_EQ(hasta->maximum(), 100);
    EXPECT_EQ(desde->value(), 11);
    EXPECT_EQ(dlg.resumen(),
              "Números escritos del 11 al 100: 45 días, 2 sesiones al día, 90 lecciones; cada día 2 "
              "tarjetas nuevas");

    // Values put back in the first step show its fields again.
    dlg.ponerParametros(ParametrosCurso{});
    EXPECT_EQ(contenido->currentText(), "Cantidades, con bolas");
    EXPECT_TRUE(hasta->isEnabled());

    // The step up to 20 written into a plan: its equations, three sessions a day.
    testsupport::TempDir dir;
    testsupport::ScopedCwd cwd(dir.path());
    testsupport::writeFile(dir / "Tablero.ini", "");
    ModeloPlan plan{LecturaAjustes()};
    QWidget padre;
    Respondedor r{parametrosDe(ContenidoCurso::ecuacionesHasta20, 3), {}, {}};
    ASSERT_TRUE(CursoDlg::crearEn(&padre, plan));
    EXPECT_EQ(plan.filas(), 174);
    EXPECT_EQ(plan.valor(common::settings::kSessionsPerDay), "3");
    QStringList primera = plan.textos().front().split(u',');
    primera.sort();
    EXPECT_EQ(primera, (QStringList{"1+10=", "2+9=", "3+8=", "4+7=", "5+6=", "6+5="}));
    EXPECT_TRUE(plan.textos().back().contains(u':')) << "the quotients come last";
}

// Over a course shown to its end (its last lesson the diary's last complete one, the plan back
// at its first), the assistant offers the next step with the course's sessions a day; over one
// still under way, it opens as ever.
TEST_F(CursoDlgTest, AFinishedCourseOffersTheNextStep) {
    testsupport::TempDir dir;
    testsupport::ScopedCwd cwd(dir.path());
    ParametrosCurso p = parametrosDe(ContenidoCurso::ecuacionesHasta10, 2);
    QStringList lecciones = leccionesDelCurso(p, 5, resumenDelCurso(p).dias);
    ASSERT_EQ(lecciones.size(), 30);
    QString ini = QStringLiteral(
        "[General]\nLecciones=30\nLeccionActual=1\nPaseActual=1\nPasesPorLeccion=1\n"
        "SesionesPorDia=2\n[Lecciones]\n");
    for (int i = 0; i < lecciones.size(); ++i)
        ini += QStringLiteral("Leccion%1=%2\n").arg(i + 1).arg(lecciones[i]);
    testsupport::writeFile(dir / "Tablero.ini", ini.toStdString());
    const auto diario = [&](int ultima) {
        testsupport::writeFile(dir / "Diario.csv",
                               "fecha,hora,leccion,pase,tarjetas_mostradas,tarjetas,segundos,final\n"
                               "2027-01-03,09:10:05,29,1,18,18,75,completa\n"
                               "2027-01-03,13:25:40," +
                                   std::to_string(ultima) + ",1,18,18,75,completa\n");
    };
    struct Visto {
        QString nota, contenido;
        int sesiones = 0;
    };
    const auto abrir = [] {
        Visto v;
        CerradorModal cerrador([&](QWidget* modal) {
            auto* curso = qobject_cast<CursoDlg*>(modal);
            v = {curso->nota(), curso->findChild<QComboBox*>(QStringLiteral("contenido"))->currentText(),
                 curso->parametros().sesionesPorDia};
            curso->reject();
        });
        QWidget padre;
        ModeloPlan plan{LecturaAjustes()};
        EXPECT_FALSE(CursoDlg::crearEn(&padre, plan));
        return v;
    };
    diario(30);
    Visto v = abrir();
    EXPECT_EQ(v.nota,
              "El curso «Ecuaciones con resultado hasta 10» ha terminado. El paso siguiente: «Ecuaciones "
              "con resultado hasta 20».");
    EXPECT_EQ(v.contenido, "Ecuaciones con resultado hasta 20");
    EXPECT_EQ(v.sesiones, 2);
    diario(29);
    v = abrir();
    EXPECT_EQ(v.nota, "");
    EXPECT_EQ(v.contenido, "Cantidades, con bolas");
    EXPECT_EQ(v.sesiones, 3);

    // The last step has none after it.
    CursoDlg dlg;
    dlg.seguirDespuesDe(ContenidoCurso::numerosHasta100, 3);
    EXPECT_EQ(dlg.nota(),
              "El curso «Números escritos hasta el 100» ha terminado: es el último paso del método.");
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
