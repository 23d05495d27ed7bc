// The diary as Tablero shows it, from a diary file of 40 days: the "Hoy" line, lessons per day
// for the chart, the chart as drawn and the list of recent lessons.
#include "tablero/plan/diario.h"
#include "tablero/dialogos/diario_dlg.h"
#include "tablero/dialogos/tablero_dlg.h"
#include "tablero/dialogos/traducciones.h"
#include "tests/support/temp_dir.h"
#include "tests/tablero/qt_prueba.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>

#include <cstdlib>
#include <optional>

namespace {

using common::DiaryEnd;
using testsupport::ScopedCwd;
using testsupport::TempDir;

// "Today" for every test here, whatever the clock says: its 40 days reach back over February
// into January.
const QDate kHoy(2026, 3, 1);
QDate hoyFijo() { return kHoy; }

// The fixture's lessons, `atras` days before today: none on every fifth day from the third,
// else one complete at 9:10, and on even days one more stopped at 13:25.
int completasEl(int atras) { return atras % 5 == 3 ? 0 : 1; }
int interrumpidasEl(int atras) { return atras % 5 == 3 || atras % 2 ? 0 : 1; }

common::DiaryEntry leccion(QDate dia, int hora, int minuto, DiaryEnd final) {
    common::DiaryEntry e;
    e.year = dia.year(), e.month = dia.month(), e.day = dia.day(), e.hour = hora, e.minute = minuto;
    e.lesson = 3, e.pass = 1, e.cards = 12, e.cardsShown = final == DiaryEnd::complete ? 12 : 5,
    e.seconds = 70;
    e.end = final;
    return e;
}

// 40 days of lessons up to `hoy`; lines of a later version with more columns; a line for
// tomorrow (a clock set wrong) and a torn last line, which count nowhere.
std::string diarioDe40Dias(QDate hoy) {
    std::string bytes = std::string(common::kDiaryHeader) + "\n";
    for (int atras = 39; atras >= 0; --atras) {
        const QDate dia = hoy.addDays(-atras);
        if (completasEl(atras)) {
            std::string linea = common::formatDiaryLine(leccion(dia, 9, 10, DiaryEnd::complete));
            if (atras % 4 == 0) linea.insert(linea.size() - 1, ",voz=es-419,nueva");
            bytes += linea;
        }
        if (interrumpidasEl(atras))
            bytes += common::formatDiaryLine(
                leccion(dia, 13, 25, atras % 3 ? DiaryEnd::escape : DiaryEnd::closed));
    }
    bytes += common::formatDiaryLine(leccion(hoy.addDays(1), 8, 0, DiaryEnd::complete));
    return bytes + hoy.toString("yyyy-MM-dd").toStdString() + ",17:4";
}

class DiarioTablero : public ::testing::Test {
protected:
    void SetUp() override {
        asegurarAplicacion();
        cwd.emplace(dir.path());
        testsupport::writeFile(dir / "Diario.csv", diarioDe40Dias(hoy));
    }
    TempDir dir;
    std::optional<ScopedCwd> cwd;
    const QDate hoy = kHoy;
};

TEST_F(DiarioTablero, TodaysLineCountsTodaysLessonsWithTheirTimes) {
    const std::vector<common::DiaryEntry> diario = tablero::leerDiario(hoy.addDays(-39), 0);
    // A lesson stopped is named apart from those given whole.
    EXPECT_EQ(tablero::lineaDeHoy(diario, hoy), "Hoy: 1 lección (9:10); 1 parada (13:25)");
    EXPECT_EQ(tablero::lineaDeHoy(diario, hoy.addDays(-1)), QString::fromUtf8("Hoy: 1 lección (9:10)"));
    EXPECT_EQ(tablero::lineaDeHoy(diario, hoy.addDays(-3)),
              QString::fromUtf8("Hoy: ninguna lección todavía"));
    EXPECT_EQ(tablero::lineaDeHoy({}, hoy), QString::fromUtf8("Hoy: ninguna lección todavía"));

    // The main dialog shows it under the plan.
    testsupport::writeFile(dir / "Tablero.ini", "[General]\nLecciones=3\n");
    CTableroDlg dlg(nullptr, hoyFijo);
    EXPECT_EQ(dlg.findChild<QLabel*>("hoy")->text(), "Hoy: 1 lección (9:10); 1 parada (13:25)");
}

// With a course by days the line counts the day's sessions, and the chart marks each day that
// had them all; a plan by hand keeps its line.
TEST_F(DiarioTablero, WithACourseTodaysLineCountsSessionsAndTheChartMarksCompleteDays) {
    const std::vector<common::DiaryEntry> diario = tablero::leerDiario(hoy.addDays(-39), 0);
    EXPECT_EQ(tablero::lineaDeHoy(diario, hoy, 3), "Hoy: 1 de 3 sesiones (9:10); 1 parada (13:25)");
    EXPECT_EQ(tablero::lineaDeHoy(diario, hoy.addDays(-1), 1),
              QString::fromUtf8("Hoy: 1 de 1 sesión (9:10)"));
    EXPECT_EQ(tablero::lineaDeHoy(diario, hoy.addDays(-3), 3), "Hoy: 0 de 3 sesiones");
    std::vector<common::DiaryEntry> tres = diario;
    tres.push_back(leccion(hoy, 15, 5, DiaryEnd::complete));
    tres.push_back(leccion(hoy, 18, 40, DiaryEnd::complete));
    EXPECT_EQ(tablero::lineaDeHoy(tres, hoy, 3),
              "Hoy: 3 de 3 sesiones (9:10, 15:05, 18:40); 1 parada (13:25)");

    for (int sesiones : {0, 1, 2}) {
        SCOPED_TRACE(sesiones);
        const auto dias = tablero::leccionesPorDia(diario, hoy, 30, sesiones);
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(dias[i].todasLasSesiones, sesiones == 1 && completasEl(29 - i) == 1) << i;
    }

    // The dialog reads the sessions a day from the file; a marked day's column is green in two
    // places (the mark, then the bar), another's in one.
    testsupport::writeFile(dir / "Tablero.ini", "[General]\nLecciones=3\nSesionesPorDia=1\n");
    DiarioDlg dlg(nullptr, hoy);
    dlg.show();
    EXPECT_TRUE(dlg.findChild<QLabel*>("leyenda")->text().contains(QString::fromUtf8("día con su sesión")));
    const QImage imagen = dlg.grafico->grab().toImage();
    for (size_t i = 0; i < 30; ++i) {
        const auto [desde, hasta] = dlg.grafico->columna(i);
        int tramos = 0;
        bool antes = false;
        for (int y = 0; y < imagen.height(); ++y) {
            bool verde = false;
            for (int x = desde; x <= hasta; ++x) {
                const QColor c = imagen.pixelColor(x, y);
                verde = verde || (c.green() > c.red() + 40 && c.green() > c.blue() + 40);
            }
            tramos += verde && !antes;
            antes = verde;
        }
        const int atras = 29 - static_cast<int>(i);
        EXPECT_EQ(tramos, completasEl(atras) ? 2 : 0) << atras << " days ago";
    }

    // The main dialog says it too.
    CTableroDlg principal(nullptr, hoyFijo);
    EXPECT_EQ(principal.findChild<QLabel*>("hoy")->text(), "Hoy: 1 de 1 sesión (9:10); 1 parada (13:25)");
}

TEST_F(DiarioTablero, TheChartHasTheLast30DaysWithTodayLast) {
    std::vector<tablero::LeccionesDelDia> dias = tablero::leccionesPorDia(
        tablero::leerDiario(hoy.addDays(-39), 0), hoy);
    ASSERT_EQ(dias.size(), 30u);
    for (int i = 0; i < 30; ++i) {
        const int atras = 29 - i;
        EXPECT_EQ(dias[i],
                  (tablero::LeccionesDelDia{hoy.addDays(-atras), completasEl(atras), interrumpidasEl(atras)}))
            << atras << " days ago";
    }
}

// A diary far longer than its last 30 days is read from its end, as far as they go.
TEST_F(DiarioTablero, ALongDiaryIsReadAsFarAsTheDaysAsked) {
    std::string largo = std::string(common::kDiaryHeader) + "\n";
    for (int i = 0; i < 20000; ++i)  // ten a day, 2,000 days up to today
        largo += common::formatDiaryLine(
            leccion(hoy.addDays(-(19999 - i) / 10), 9, i % 10, DiaryEnd::complete));
    testsupport::writeFile(dir / "Diario.csv", largo);
    const std::vector<common::DiaryEntry> todo = common::parseDiary(
        testsupport::readFile(common::kDiaryFile));
    for (int dias : {1, 30, 400}) {
        const std::vector<common::DiaryEntry> leido = tablero::leerDiario(hoy.addDays(1 - dias), 100);
        ASSERT_GE(leido.size(), dias * 10u + 1) << dias;
        EXPECT_EQ(leido, std::vector<common::DiaryEntry>(todo.end() - leido.size(), todo.end())) << dias;
    }
}

TEST_F(DiarioTablero, AnEmptyDiarySaysSoInWords) {
    std::filesystem::remove(dir / "Diario.csv");
    DiarioDlg dlg(nullptr, hoy);
    EXPECT_EQ(
        dlg.findChild<QLabel*>("tituloRecientes")->text(),
        QString::fromUtf8("Últimas lecciones: ninguna todavía; cada lección que termine se anotará aquí."));
    EXPECT_EQ(dlg.findChild<QListView*>("recientes")->model()->rowCount(), 0);
}

TEST_F(DiarioTablero, TheDialogDrawsEachDayAndListsTheLatestLessonsFirst) {
    DiarioDlg dlg(nullptr, hoy);
    dlg.show();
    ASSERT_EQ(dlg.grafico->dias(), tablero::leccionesPorDia(tablero::leerDiario(hoy.addDays(-39), 0), hoy));
    // Every whole line, the last in the file first (tomorrow's line too: it is in the diary).
    const QAbstractItemModel& filas = *dlg.recientes->model();
    const auto fila = [&](int i) { return filas.index(i, 0).data().toString(); };
    ASSERT_EQ(filas.rowCount(), static_cast<int>(tablero::leerDiario(hoy.addDays(-39), 0).size()));
    EXPECT_EQ(filas.rowCount(), 32 + 16 + 1);
    EXPECT_EQ(fila(0), tablero::textoDeLeccion(leccion(hoy.addDays(1), 8, 0, DiaryEnd::complete)));
    EXPECT_EQ(fila(1), tablero::textoDeLeccion(leccion(hoy, 13, 25, DiaryEnd::closed)));
    EXPECT_EQ(fila(2), QString::fromUtf8("%1 9:10  Lección 3, pase 1: 12 de 12 tarjetas, 70 s, completa")
                           .arg(hoy.toString("dd/MM/yyyy")));

    // What each day's column holds: the complete lessons' colour and the stopped ones', or
    // neither on a day without lessons.
    const QImage imagen = dlg.grafico->grab().toImage();
    for (size_t i = 0; i < 30; ++i) {
        const int atras = 29 - static_cast<int>(i);
        const auto [desde, hasta] = dlg.grafico->columna(i);
        int completas = 0, interrumpidas = 0;
        for (int y = 0; y < imagen.height(); ++y) {
            const QRgb c = imagen.pixel((desde + hasta) / 2, y);
            completas += c == tablero::GraficoDiario::kCompletas;
            interrumpidas += c == tablero::GraficoDiario::kInterrumpidas;
        }
        SCOPED_TRACE(std::to_string(atras) + " days ago");
        EXPECT_EQ(completas > 0, completasEl(atras) > 0);
        EXPECT_EQ(interrumpidas > 0, interrumpidasEl(atras) > 0);
        // Bars of one lesson are as tall as each other.
        if (completasEl(atras) && interrumpidasEl(atras)) {
            EXPECT_NEAR(completas, interrumpidas, 1);
        }
    }
}

// The list draws its rows itself (one line of plain text each): they look as a plain list
// view draws the same rows, with and without a row selected.
TEST_F(DiarioTablero, TheRecentLessonsLookAsAPlainListDrawsThem) {
    DiarioDlg dlg(nullptr, hoy);
    mostrarActiva(&dlg);
    QListView comun(&dlg);
    comun.setModel(dlg.recientes->model());
    comun.setGeometry(dlg.recientes->geometry());
    comun.show();
    // Each drawn with the keyboard focus, as the focused row shows it.
    const auto filas = [](QListView* lista, int fila) {
        lista->setFocus();
        lista->setCurrentIndex(lista->model()->index(fila, 0));
        return lista->viewport()->grab().toImage();
    };
    for (int fila : {-1, 0, 2}) {
        const QImage propia = filas(dlg.recientes, fila);
        EXPECT_EQ(propia, filas(&comun, fila)) << "row " << fila << " selected";
        EXPECT_GT(propia.height(), 3 * dlg.fontMetrics().height());
    }
}

// On a real display the dialog is activated and the list takes the focus after the dialog is
// drawn: the first row becomes current, and what is on the screen then is what a whole redraw
// shows; the same when the window is left and activated again.
TEST_F(DiarioTablero, TheListTakingTheFocusShowsWhatAWholeRedrawShows) {
    DiarioDlg dlg(nullptr, hoy);
    mostrarActiva(&dlg);
    const auto enPantalla = [&] {
        QApplication::processEvents();
        return dlg.screen()->grabWindow(dlg.winId()).toImage();
    };
    const auto comoEntero = [&](const char* caso) {
        const QImage visto = enPantalla();
        dlg.update();
        EXPECT_EQ(visto, enPantalla()) << caso;
    };
    for (bool conFila : {false, true}) {
        dlg.findChild<QPushButton*>()->setFocus();
        if (!conFila) dlg.recientes->selectionModel()->clearCurrentIndex();
        enPantalla();
        dlg.recientes->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(dlg.recientes->currentIndex().row(), 0);
        comoEntero(conFila ? "focus with a current row" : "focus without a current row");
    }
    dlg.recientes->selectionModel()->select(dlg.recientes->model()->index(2, 0), QItemSelectionModel::Select);
    QWidget otra;
    otra.setGeometry(dlg.geometry().right() + 10, 0, 50, 50);
    mostrarActiva(&otra);
    EXPECT_FALSE(dlg.isActiveWindow());
    comoEntero("left");
    mostrarActiva(&dlg);
    comoEntero("activated again");
}

// Both dialogs in Spanish and in English; with PUNTAL_SAVE_SCREENSHOTS=<folder> their pictures
// are saved there (docs/ has them).
TEST_F(DiarioTablero, TodaysLineAndTheDiaryInBothLanguages) {
    testsupport::writeFile(dir / "Tablero.ini",
                           "[General]\nLecciones=3\nPasesPorLeccion=2\nLeccionActual=2\n"
                           "PaseActual=1\n[Lecciones]\nLeccion2=1-5\n");
    // Without the line from tomorrow and the torn one.
    const std::string todo = diarioDe40Dias(hoy);
    testsupport::writeFile(
        dir / "Diario.csv",
        todo.substr(0,
                    todo.find(common::formatDiaryLine(leccion(hoy.addDays(1), 8, 0, DiaryEnd::complete)))));
    const char* carpeta = std::getenv("PUNTAL_SAVE_SCREENSHOTS");
    for (const auto& [idioma, hoyTexto] : {std::pair{"es-ES", "Hoy: 1 lección (9:10); 1 parada (13:25)"},
                                           std::pair{"en-GB", "Today: 1 lesson (9:10); 1 stopped (13:25)"}}) {
        const tablero::Traducciones traducciones({QString::fromLatin1(idioma)});
        const std::string sufijo = traducciones.idioma() == "en" ? "-en" : "";
        CTableroDlg principal(nullptr, hoyFijo);
        mostrarActiva(&principal);
        EXPECT_EQ(principal.findChild<QLabel*>("hoy")->text(), hoyTexto);
        DiarioDlg diario(nullptr, hoy);
        diario.show();
        EXPECT_EQ(diario.recientes->model()->index(1, 0).data().toString().endsWith(
                      traducciones.idioma() == "en" ? "complete" : "completa"),
                  true);
        if (carpeta) {
            principal.grab().save(
                QString::fromStdString(std::string(carpeta) + "/tablero-hoy" + sufijo + ".png"));
            diario.grab().save(
                QString::fromStdString(std::string(carpeta) + "/tablero-diario" + sufijo + ".png"));
        }
    }
}

}  // namespace
