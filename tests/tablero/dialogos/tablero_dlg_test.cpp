// The main dialog against a real settings file: what the lesson and pass edits write, the
// checks' messages, the About box before quitting, and the layout.
#include "tablero/dialogos/tablero_dlg.h"

#include "common/profile.h"
#include "tablero/controles/campo_contenido.h"
#include "tablero/controles/unidades.h"
#include "tablero/dialogos/traducciones.h"
#include "tablero/programa/espera_programa.h"
#include "tests/support/file_watch.h"
#include "tests/support/process.h"
#include "tests/support/screen.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb.h"
#include "tests/tablero/qt_prueba.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using testsupport::readFile;
using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

const QString kAcerca = QString::fromUtf8("Acerca de Tablero y Puntal");
const QString kLeccionDeHoy = QString::fromUtf8("Lección de hoy");

std::string plan(const std::string& leccion, const std::string& pase, const std::string& lecciones = "3") {
    return "[General]\nLecciones=" + lecciones + "\nLeccionActual=" + leccion + "\nPaseActual=" + pase +
           "\nPasesPorLeccion=2\n[Lecciones]\nLeccion1=1,2,3\nLeccion2=1-5\nLeccion3=10,20,5-7\n";
}

class TableroDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        asegurarAplicacion();
        cwd.emplace(dir.path());
    }

    void abrir(const std::string& contenido) {
        writeFile(archivo(), contenido);
        dlg = std::make_unique<CTableroDlg>();
        mostrarActiva(dlg.get());
    }

    std::filesystem::path archivo() const { return dir / "Tablero.ini"; }
    QLineEdit* leccion() { return dlg->findChild<QLineEdit*>("leccion"); }
    QLineEdit* pase() { return dlg->findChild<QLineEdit*>("pase"); }
    tablero::CampoContenido* campoContenido() {
        return dlg->findChild<tablero::CampoContenido*>("contenido");
    }
    QString contenido() { return campoContenido()->texto(); }
    QLabel* etiqueta(const char* nombre) { return dlg->findChild<QLabel*>(nombre); }
    // The line under the fields that says what is wrong with a typed value.
    QLabel* aviso() { return etiqueta("aviso"); }
    // "de N" after the lesson and "de M" after the pass, as shown.
    QStringList cuentas() { return {etiqueta("deLecciones")->text(), etiqueta("dePases")->text()}; }
    QPushButton* boton(const char* nombre) { return dlg->findChild<QPushButton*>(nombre); }

    TempDir dir;
    std::optional<ScopedCwd> cwd;
    std::unique_ptr<CTableroDlg> dlg;
    Avisos avisos;
};

TEST_F(TableroDlgTest, OpensWithTodaysLessonItsContentAndPass) {
    abrir(plan("2", "1"));
    EXPECT_EQ(leccion()->text(), "2");
    EXPECT_EQ(contenido(), "1-5");
    EXPECT_EQ(pase()->text(), "1");
    EXPECT_EQ(QApplication::focusWidget(), leccion());
    EXPECT_EQ(dlg->m_lecciones, 3u);
    EXPECT_EQ(dlg->m_pasesPorLeccion, 2u);

    // Out of range values from the file are shown as they are; no check runs.
    abrir(plan("7", "-1"));
    EXPECT_EQ(leccion()->text(), "7");
    EXPECT_EQ(contenido(), "");
    EXPECT_EQ(pase()->text(), "4294967295");
    EXPECT_TRUE(avisos.mensajes.empty());
    EXPECT_EQ(readFile(archivo()), plan("7", "-1"));
}

// A lesson run from elsewhere, or another window, changes the file while the dialog is open: it
// shows the new lesson and pass at once, and what the adult types then never writes back the
// values it showed before.
TEST_F(TableroDlgTest, AFileChangedMeanwhileIsShownAndNeverUndone) {
    abrir(plan("1", "1"));
    writeFile(archivo(), plan("2", "2"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return leccion()->text() == "2"; }, 5000));
    EXPECT_EQ(pase()->text(), "2");
    EXPECT_EQ(contenido(), "1-5");

    // The pass typed alone is written alone.
    common::writeProfileStrings({{"General", "LeccionActual", "3"}}, common::kSettingsFile);
    pase()->selectAll();
    QTest::keyClicks(pase(), "1");
    EXPECT_EQ(readFile(archivo()), plan("3", "1"));
    EXPECT_TRUE(avisos.mensajes.empty());
}

// On a first start the hint of the empty plan comes with the starter plan: one click, and
// lesson 1 of 10 is today's, pass 1.
TEST_F(TableroDlgTest, AFirstStartOffersTheStarterPlanBesideTheHint) {
    dlg = std::make_unique<CTableroDlg>();
    mostrarActiva(dlg.get());
    QPushButton* inicio = boton("planDeInicio");
    ASSERT_TRUE(inicio->isVisible());
    QTest::mouseClick(inicio, Qt::LeftButton);
    EXPECT_FALSE(inicio->isVisible());
    EXPECT_EQ(leccion()->text(), "1");
    EXPECT_EQ(pase()->text(), "1");
    EXPECT_EQ(contenido(), "1-5");
    EXPECT_EQ(cuentas(), QStringList({"de 10", "de 3"}));
    EXPECT_EQ(QApplication::focusWidget(), boton("empezar"));
    EXPECT_TRUE(avisos.mensajes.empty());
    const std::string escrito = readFile(archivo());
    EXPECT_NE(escrito.find("LeccionActual=1\n"), std::string::npos) << escrito;
    EXPECT_NE(escrito.find("PaseActual=1\n"), std::string::npos) << escrito;
    EXPECT_NE(escrito.find("Leccion10=46-50\n"), std::string::npos) << escrito;
    EXPECT_EQ(escrito.find("Idioma"), std::string::npos) << "Spanish dialogs, the Spanish voice";

    // Dialogs in English: the numbers are said in English from the first lesson.
    std::filesystem::remove(archivo());
    const tablero::Traducciones ingles({"en-GB"});
    dlg = std::make_unique<CTableroDlg>();
    mostrarActiva(dlg.get());
    QTest::mouseClick(boton("planDeInicio"), Qt::LeftButton);
    EXPECT_EQ(common::ProfileSnapshot::ofText(readFile(archivo())).read("General", "Idioma", "", 64),
              "ingles");
}

// A typed value is checked as it is typed, said under the fields and marked; the box comes
// only when the adult leaves the field with the value still wrong.
TEST_F(TableroDlgTest, LessonAndPassEditsAndWhatTheFileHoldsAfterwards) {
    struct Caso {
        const char* nombre;
        QString paseTecleado;           // typed into the pass field first (empty: left alone)
        QString leccionTecleada;        // then typed into the lesson field, key by key
        bool pegada;                    // ... or put in at once, as a paste does
        QString enLinea;                // what the line under the fields says then
        std::string archivo;            // the settings file afterwards
        QString contenido;              // the content field afterwards
        std::vector<QString> mensajes;  // the boxes once Tab has left the field
        const char* foco;               // the control with the focus then
        QString seleccion;              // and its selected text
    };
    const QString entero = kLeccionDeHoy + ": escriba un número entero.";
    const QString rango3 = kLeccionDeHoy + ": escriba un número entero entre 1 y 3.";
    const QString rango2 = QString::fromUtf8("Pase Actual: escriba un número entero entre 1 y 2.");
    const Caso casos[] = {
        {"cleared", "", "", false, "", plan("2", "1"), "1-5", {}, "pase", "1"},
        {"typed 3", "", "3", false, "", plan("3", "1"), "10,20,5-7", {}, "pase", "1"},
        {"above the count", "", "5", false, rango3, plan("2", "1"), "1-5", {rango3}, "leccion", "5"},
        {"letters", "", "abc", false, entero, plan("2", "1"), "1-5", {entero}, "leccion", "abc"},
        {"zero", "", "0", false, rango3, plan("2", "1"), "1-5", {rango3}, "leccion", "0"},
        {"pasted minus one", "", "-1", true, rango3, plan("2", "1"), "1-5", {rango3}, "leccion", "-1"},
        // Leaving the marked pass field for the lesson field brings its box.
        {"pass too high", "9", "1", false, rango2, plan("2", "1"), "1-5", {rango2}, "pase", "9"},
        {"pass with it", "2", "3", false, "", plan("3", "2"), "10,20,5-7", {}, "pase", "2"},
        {"pass read as %u", " 2x", "1", false, "", plan("1", "2"), "1,2,3", {}, "pase", "2"},
        {"two keys", "", "12", false, rango3, plan("1", "1"), "1,2,3", {rango3}, "leccion", "12"},
        {"trailing text", "", "3 bis", true, "", plan("3", "1"), "10,20,5-7", {}, "pase", "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        avisos.mensajes.clear();
        abrir(plan("2", "1"));
        if (!c.paseTecleado.isEmpty()) teclear(pase(), c.paseTecleado);
        if (c.pegada) {
            leccion()->setFocus();
            leccion()->setText(c.leccionTecleada);
        } else {
            teclear(leccion(), c.leccionTecleada);
        }
        EXPECT_EQ(aviso()->text(), c.enLinea);
        EXPECT_EQ(readFile(archivo()), c.archivo);
        EXPECT_EQ(contenido(), c.contenido);

        QTest::keyClick(leccion(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(avisos.mensajes, c.mensajes);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.foco);
        if (auto* linea = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            EXPECT_EQ(linea->selectedText(), c.seleccion);
        }
        EXPECT_EQ(readFile(archivo()), c.archivo);
    }
}

TEST_F(TableroDlgTest, AWrongValueIsMarkedInWordsAndInColourUntilMended) {
    abrir(plan("2", "1"));
    const QColor fondo = leccion()->palette().color(QPalette::Base);
    teclear(leccion(), "5");
    EXPECT_TRUE(avisos.mensajes.empty());  // no box on the keystroke
    EXPECT_TRUE(aviso()->isVisible());
    EXPECT_EQ(aviso()->text(), kLeccionDeHoy + ": escriba un número entero entre 1 y 3.");
    EXPECT_GE(aviso()->height(), aviso()->heightForWidth(aviso()->width()));  // the words fit
    EXPECT_NE(leccion()->palette().color(QPalette::Base), fondo);
    EXPECT_EQ(pase()->palette().color(QPalette::Base), fondo);
    EXPECT_EQ(QApplication::focusWidget(), leccion());
    EXPECT_EQ(leccion()->text(), "5");

    QTest::keyClick(leccion(), Qt::Key_Backspace);  // an empty field: nothing to say
    EXPECT_EQ(aviso()->text(), "");
    EXPECT_EQ(leccion()->palette().color(QPalette::Base), fondo);
    teclear(leccion(), "x");
    QTest::keyClick(leccion(), Qt::Key_Backspace);
    QTest::keyClick(leccion(), Qt::Key_3);  // mended: written, and the mark goes
    EXPECT_EQ(aviso()->text(), "");
    EXPECT_EQ(leccion()->palette().color(QPalette::Base), fondo);
    EXPECT_EQ(readFile(archivo()), plan("3", "1"));
    EXPECT_TRUE(avisos.mensajes.empty());
}

TEST_F(TableroDlgTest, AButtonPressedWithAWrongValueShowsTheBoxOnceAndDoesNothingElse) {
    const QString rango3 = kLeccionDeHoy + ": escriba un número entero entre 1 y 3.";
    // Enter in the field (it presses "Empezar"), a click on "Empezar", a click on "Avanzado...".
    const std::vector<std::function<void()>> pulsaciones = {
        [this] { QTest::keyClick(leccion(), Qt::Key_Return); },
        [this] { QTest::mouseClick(boton("empezar"), Qt::LeftButton); },
        [this] { QTest::mouseClick(boton("avanzado"), Qt::LeftButton); },
    };
    for (size_t i = 0; i < pulsaciones.size(); ++i) {
        avisos.mensajes.clear();
        abrir(plan("2", "1"));
        teclear(leccion(), "7");
        CerradorModal cerrador;  // Advanced, had it opened
        pulsaciones[i]();
        QCoreApplication::processEvents();
        EXPECT_EQ(avisos.mensajes, std::vector<QString>{rango3}) << i;
        EXPECT_TRUE(cerrador.titulos.empty()) << i;
        EXPECT_FALSE(dlg->esperandoPrograma()) << i;
        EXPECT_EQ(QApplication::focusWidget(), leccion()) << i;
        EXPECT_EQ(leccion()->selectedText(), "7") << i;
    }

    // "Salir" leaves without a word about it: nothing typed was written.
    avisos.mensajes.clear();
    abrir(plan("2", "1"));
    teclear(leccion(), "7");
    CerradorModal cerrador;
    QTest::mouseClick(boton("salir"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(avisos.mensajes.empty());
    EXPECT_EQ(cerrador.titulos, std::vector<QString>{kAcerca});
    EXPECT_EQ(readFile(archivo()), plan("2", "1"));
}

TEST_F(TableroDlgTest, AcceptedLessonShowsTheFileValuesAgain) {
    abrir(plan("2", "1"));
    teclear(pase(), "02");
    teclear(leccion(), "3");
    EXPECT_EQ(pase()->text(), "2");  // re-read from the file
    EXPECT_EQ(readFile(archivo()), plan("3", "2"));
}

// A lesson typed into a plan that cannot be saved stays as typed and the message says why.
TEST_F(TableroDlgTest, ALessonThatCannotBeSavedSaysWhyAndStaysAsTyped) {
    abrir(plan("2", "1"));
    std::filesystem::permissions(archivo(), std::filesystem::perms::owner_read);
    teclear(leccion(), "3");
    std::filesystem::permissions(archivo(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(avisos.mensajes, std::vector<QString>{QString::fromUtf8(
                                   "No se ha podido guardar el plan: el archivo Tablero.ini es de "
                                   "solo lectura.\nLo escrito sigue aquí.")});
    EXPECT_EQ(leccion()->text(), "3");
    EXPECT_EQ(readFile(archivo()), plan("2", "1"));
}

// Under the content, one line says what the child will see; with no plan yet, or today's
// lesson empty, what to do instead.
TEST_F(TableroDlgTest, TheLineUnderTheContentPreviewsTheLessonOrSaysWhatToDo) {
    const QString queHacer = QString::fromUtf8("Escriba los números de la lección en Avanzado…");
    struct Caso {
        std::string archivo;  // empty: no file
        QString linea;
    };
    const Caso casos[] = {
        {"", queHacer},
        {plan("2", "1"), "5 tarjetas: del 1 al 5 en orden al azar (unos 20 s)"},
        {"[General]\nLeccionActual=3\nLecciones=3\nTiempoBit=10\n[Lecciones]\nLeccion3=10,20,5-7\n",
         "5 tarjetas: 10, 20, del 5 al 7 en orden al azar (unos 5 s)"},
        {plan("7", "1"), queHacer},  // beyond the plan: no content
        {"[General]\nLeccionActual=2\n[Lecciones]\nLeccion2=  \n", queHacer},
        {"[Lecciones]\nLeccion1=5 6\n",
         QString::fromUtf8(
             "1 tarjeta: 56 (unos 4 s)\n«5 6»: los espacios no separan números; Puntal lo lee como 56")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.archivo);
        std::filesystem::remove(archivo());
        if (c.archivo.empty()) {
            dlg = std::make_unique<CTableroDlg>();
            mostrarActiva(dlg.get());
        } else {
            abrir(c.archivo);
        }
        EXPECT_EQ(etiqueta("vistaPrevia")->text(), c.linea);
        EXPECT_LE(etiqueta("vistaPrevia")->geometry().bottom(), boton("empezar")->geometry().top());
    }
    // It follows today's lesson.
    abrir(plan("2", "1"));
    teclear(leccion(), "1");
    EXPECT_EQ(etiqueta("vistaPrevia")->text(), "3 tarjetas: 1, 2, 3 (unos 12 s)");
}

// "Empezar" on an empty lesson asks before showing a card of nothing. The real Puntal beside us
// then finds no way to show a window: the adult is told why the lesson ended, and what to try.
TEST_F(TableroDlgTest, StartingAnEmptyLessonAsksFirstAndAPuntalEndingWithAnErrorSaysWhy) {
    qputenv("SDL_VIDEODRIVER", "nonexistent");
    qputenv("PUNTAL_NO_MESSAGE_BOX", "1");
    const QString error = QString::fromUtf8(
        "La lección terminó por un error:\nPuntal: no video: nonexistent not available\n"
        "Puntal: cannot open the window: nonexistent not available\n\n"
        "Pruebe a empezarla otra vez. Si vuelve a ocurrir, reinicie el equipo; si sigue igual, instale o "
        "actualice el controlador de gráficos.");
    for (auto respuesta : {QMessageBox::No, QMessageBox::Yes}) {
        avisos.mensajes.clear();
        abrir("[General]\nLeccionActual=1\n");
        {
            CerradorModal cerrador([respuesta](QWidget* modal) {
                QTest::mouseClick(qobject_cast<QMessageBox*>(modal)->button(respuesta), Qt::LeftButton);
            });
            QTest::mouseClick(boton("empezar"), Qt::LeftButton);
            EXPECT_EQ(cerrador.titulos, std::vector<QString>{"Tablero"});
        }
        // Only after "Sí" does it go on to start the lesson.
        if (respuesta == QMessageBox::Yes) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !avisos.mensajes.empty(); }, 20000));
        }
        QTest::qWait(100);
        EXPECT_EQ(avisos.mensajes,
                  respuesta == QMessageBox::Yes ? std::vector<QString>{error} : std::vector<QString>{});
    }
    avisos.mensajes.clear();
    abrir(plan("2", "1"));
    {
        CerradorModal cerrador;
        QTest::mouseClick(boton("empezar"), Qt::LeftButton);
        EXPECT_TRUE(cerrador.titulos.empty());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !avisos.mensajes.empty(); }, 20000));
    EXPECT_EQ(avisos.mensajes, std::vector<QString>{error});
    qunsetenv("SDL_VIDEODRIVER");
    qunsetenv("PUNTAL_NO_MESSAGE_BOX");
}

// While Puntal runs every control is greyed and one line says why; afterwards all is as before.
TEST_F(TableroDlgTest, WhileALessonRunsTheControlsAreGreyedAndOneLineSaysSo) {
    abrir(plan("2", "1"));
    const QString vista = etiqueta("vistaPrevia")->text();
    leccion()->setFocus();
    QTest::keyClick(leccion(), Qt::Key_Return);  // "Empezar"; Puntal, without a display, ends soon
    ASSERT_TRUE(dlg->esperandoPrograma());
    EXPECT_EQ(etiqueta("vistaPrevia")->text(), QString::fromUtf8("Lección en curso…"));
    EXPECT_TRUE(etiqueta("vistaPrevia")->isEnabled());
    for (auto* w : dlg->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w != etiqueta("vistaPrevia") && !w->isHidden()) {
            EXPECT_FALSE(w->isEnabled())
                << w->objectName().toStdString() << " " << w->metaObject()->className();
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dlg->esperandoPrograma(); }, 10000));
    EXPECT_EQ(etiqueta("vistaPrevia")->text(), vista);
    for (auto* w : dlg->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // The keyboard on "Empezar", not in a field a child's keys would change.
    EXPECT_EQ(QApplication::focusWidget(), dlg->findChild<QPushButton*>("empezar"));
}

TEST_F(TableroDlgTest, ReadsTheFileOnceAndWritesLessonAndPassInOneReplacement) {
    writeFile(archivo(), plan("2", "1"));
    testsupport::FileWatch vigilancia(archivo());
    dlg = std::make_unique<CTableroDlg>();
    mostrarActiva(dlg.get());
    EXPECT_EQ(vigilancia.opens(), 1);
    leccion()->setFocus();
    leccion()->setText("3");
    EXPECT_EQ(vigilancia.replacements(), 1);
    EXPECT_EQ(readFile(archivo()), plan("3", "1"));
}

TEST_F(TableroDlgTest, APassTypedAloneIsWrittenWithTheLesson) {
    struct Caso {
        const char* nombre;
        std::string antes;  // the settings file when the dialog opens
        QString tecleado;   // typed into the pass field, key by key
        QString enLinea;    // what the line under the fields says
        std::string despues;
        const char* marcado;  // the field marked as wrong, if any
    };
    const Caso casos[] = {
        {"accepted", plan("2", "2"), "1", "", plan("2", "1"), ""},
        {"cleared", plan("2", "2"), "", "", plan("2", "2"), ""},
        {"above the passes", plan("2", "2"), "3",
         QString::fromUtf8("Pase Actual: escriba un número entero entre 1 y 2."), plan("2", "2"), "pase"},
        {"letters", plan("2", "2"), "x", QString::fromUtf8("Pase Actual: escriba un número entero."),
         plan("2", "2"), "pase"},
        // The lesson is checked too, as when the lesson field changes.
        {"lesson out of range", plan("7", "2"), "1",
         kLeccionDeHoy + ": escriba un número entero entre 1 y 3.", plan("7", "2"), "leccion"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        avisos.mensajes.clear();
        abrir(c.antes);
        const QColor fondo = pase()->palette().color(QPalette::Base);
        teclear(pase(), c.tecleado);
        EXPECT_EQ(aviso()->text(), c.enLinea);
        EXPECT_TRUE(avisos.mensajes.empty());
        EXPECT_EQ(readFile(archivo()), c.despues);
        for (QLineEdit* campo : {leccion(), pase()})
            EXPECT_EQ(campo->palette().color(QPalette::Base) != fondo, campo->objectName() == c.marcado)
                << campo->objectName().toStdString();
    }

    // What the field shows is what the file holds for the next lesson.
    abrir(plan("2", "2"));
    teclear(pase(), "1");
    EXPECT_EQ(pase()->text(), "1");
    EXPECT_EQ(dlg->m_pase, 1u);
    EXPECT_EQ(readFile(archivo()), plan("2", "1"));
}

TEST_F(TableroDlgTest, ALessonCountOfZeroRejectsEveryLesson) {
    abrir(plan("1", "1", "0"));
    teclear(leccion(), "1");
    EXPECT_EQ(aviso()->text(), kLeccionDeHoy + ": escriba un número entero entre 1 y 0.");
    EXPECT_EQ(readFile(archivo()), plan("1", "1", "0"));
}

TEST_F(TableroDlgTest, QuittingShowsTheAboutBoxFirst) {
    const std::vector<std::function<void()>> salidas = {
        [this] { QTest::mouseClick(boton("salir"), Qt::LeftButton); },
        [this] { QTest::keyClick(leccion(), Qt::Key_Escape); },
        [this] { dlg->close(); },
    };
    for (size_t i = 0; i < salidas.size(); ++i) {
        abrir(plan("2", "1"));
        CerradorModal cerrador;
        salidas[i]();
        EXPECT_EQ(cerrador.titulos, std::vector<QString>{kAcerca}) << i;
        EXPECT_FALSE(dlg->isVisible()) << i;
        EXPECT_EQ(dlg->result(), QDialog::Rejected) << i;
        EXPECT_EQ(readFile(archivo()), plan("2", "1")) << i;
    }
}

TEST_F(TableroDlgTest, HelpKeyShowsTheHelpPageAndContextMenuTheAboutBoxAndStayOpen) {
    abrir(plan("2", "1"));
    {
        QString ayuda;
        CerradorModal cerrador([&ayuda](QWidget* modal) {
            for (auto* l : modal->findChildren<QLabel*>()) ayuda += l->text();
            modal->close();
        });
        QTest::keyClick(leccion(), Qt::Key_F1);
        EXPECT_EQ(cerrador.titulos, std::vector<QString>{"Ayuda de Tablero"});
        EXPECT_TRUE(ayuda.contains("Bit: una tarjeta")) << ayuda.toStdString();
    }
    EXPECT_TRUE(dlg->isVisible());

    QStringList menu;
    QTimer elegir;
    elegir.setInterval(5);
    QObject::connect(&elegir, &QTimer::timeout, [&] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m) return;
        elegir.stop();
        for (QAction* a : m->actions()) menu << a->text();
        m->actions().first()->trigger();
        m->close();
    });
    elegir.start();
    CerradorModal cerrador;
    QContextMenuEvent evento(QContextMenuEvent::Mouse, QPoint(5, 5), dlg->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(dlg.get(), &evento);
    EXPECT_EQ(menu, QStringList({"&Acerca de Tablero..."}));
    EXPECT_EQ(cerrador.titulos, std::vector<QString>{kAcerca});
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(TableroDlgTest, AdvancedCancelledLeavesTheDialogAsItWas) {
    abrir(plan("2", "1"));
    writeFile(archivo(), "[General]\nLeccionActual=3\n");
    CerradorModal cerrador;
    QTest::mouseClick(boton("avanzado"), Qt::LeftButton);
    EXPECT_EQ(cerrador.titulos, std::vector<QString>{QString::fromUtf8("Configuración avanzada...")});
    EXPECT_EQ(leccion()->text(), "2");
    EXPECT_EQ(contenido(), "1-5");
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(TableroDlgTest, AccessKeysReachTheFieldsAndAdvancedLeavesTheFocusOnEmpezar) {
    abrir(plan("2", "1"));
    QTest::keyClick(leccion(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), pase());
    QTest::keyClick(pase(), Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), leccion());
    {
        CerradorModal cerrador;
        QTest::keyClick(leccion(), Qt::Key_A, Qt::AltModifier);
        // A key clicks after a moment.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !cerrador.titulos.empty(); }, 2000));
        EXPECT_EQ(cerrador.titulos, std::vector<QString>{QString::fromUtf8("Configuración avanzada...")});
    }
    // So Enter starts the lesson, not Advanced again.
    EXPECT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    EXPECT_EQ(QApplication::focusWidget(), boton("empezar"));
    EXPECT_TRUE(boton("empezar")->isDefault());
}

TEST_F(TableroDlgTest, AnAcceptedAdvancedDialogRefreshesFromTheFile) {
    abrir(plan("2", "1"));
    CerradorModal guardar([](QWidget* avanzado) {
        auto* lista = avanzado->findChild<QListWidget*>("lista");
        teclear(avanzado->findChild<QLineEdit*>("pasesPorLeccion"), "3");
        lista->setCurrentRow(1);
        teclear(avanzado->findChild<QLineEdit*>("linea"), "4,5");
        QTest::mouseClick(avanzado->findChild<QPushButton*>("guardar"), Qt::LeftButton);
    });
    QTest::mouseClick(boton("avanzado"), Qt::LeftButton);
    ASSERT_EQ(guardar.titulos.size(), 1u);
    EXPECT_EQ(contenido(), "4,5");
    EXPECT_EQ(dlg->m_pasesPorLeccion, 3u);

    teclear(pase(), "3");  // checked against the new number of passes
    EXPECT_TRUE(avisos.mensajes.empty());
    EXPECT_NE(readFile(archivo()).find("PaseActual=3\n"), std::string::npos) << readFile(archivo());
}

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double contraste(const QColor& a, const QColor& b) {
    const auto luminancia = [](const QColor& c) {
        const auto lineal = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
    };
    const double la = luminancia(a), lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(TableroDlgTest, ALongContentReadsWellAndCanBeSeenWhole) {
    const QString largo =
        "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20, 21-25, 30-40,100,200,300,400,500,"
        "600,700,800,900,1000,2000,3000,4000,5000";
    for (double escala : {1.0, 1.25}) {
        SCOPED_TRACE(escala);
        FuenteEscalada fuente(escala);
        std::string archivo = plan("2", "1");
        archivo.replace(archivo.find("Leccion2=1-5"), 12, "Leccion2=" + largo.toStdString());
        abrir(archivo);
        tablero::CampoContenido* campo = campoContenido();
        EXPECT_EQ(campo->texto(), largo);
        EXPECT_TRUE(campo->isEnabled());
        EXPECT_TRUE(campo->isReadOnly());
        EXPECT_EQ(campo->focusPolicy(), Qt::NoFocus);
        const QPalette& colores = campo->palette();
        EXPECT_GE(contraste(colores.color(QPalette::Active, QPalette::Text),
                            colores.color(QPalette::Active, QPalette::Base)),
                  4.5);

        // Every line but the last ends after a comma (and its blank).
        const QTextBlock bloque = campo->document()->firstBlock();
        const QTextLayout* lineas = bloque.layout();
        ASSERT_GE(lineas->lineCount(), 3);  // more than the control shows at once
        for (int i = 0; i + 1 < lineas->lineCount(); ++i) {
            const QTextLine linea = lineas->lineAt(i);
            const QString texto =
                bloque.text().mid(linea.textStart(), linea.textLength()).remove(QChar(0x200B));
            EXPECT_TRUE(texto.trimmed().endsWith(u',')) << texto.toStdString();
        }

        // Two whole lines show, and scrolling brings the last one into view.
        QTextCursor cursor(campo->document());
        EXPECT_TRUE(campo->viewport()->rect().contains(campo->cursorRect(cursor)));
        cursor.movePosition(QTextCursor::Down);
        EXPECT_TRUE(campo->viewport()->rect().contains(campo->cursorRect(cursor)));
        cursor.movePosition(QTextCursor::End);
        EXPECT_FALSE(campo->viewport()->rect().contains(campo->cursorRect(cursor)));
        campo->verticalScrollBar()->setValue(campo->verticalScrollBar()->maximum());
        EXPECT_TRUE(campo->viewport()->rect().contains(campo->cursorRect(cursor)));
        EXPECT_EQ(campo->toolTip(), largo);
        EXPECT_LE(campo->geometry().bottom(), boton("empezar")->geometry().top());
    }
}

// The share of the pixels two pixels out of `control`, all round it, in the highlight colour.
double anilloResaltado(QWidget* dialogo, QWidget* control) {
    const QImage imagen = dialogo->grab().toImage();
    const QColor resalte = dialogo->palette().color(QPalette::Active, QPalette::Highlight);
    const QRect r = QRect(control->mapTo(dialogo, QPoint(0, 0)), control->size()).adjusted(-2, -2, 2, 2);
    int resaltados = 0, total = 0;
    const auto mirar = [&](int x, int y) {
        ++total;
        resaltados += imagen.pixelColor(x, y) == resalte;
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        mirar(x, r.top());
        mirar(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        mirar(r.left(), y);
        mirar(r.right(), y);
    }
    return static_cast<double>(resaltados) / total;
}

TEST_F(TableroDlgTest, TheFocusedControlHasARingTheDefaultButtonNone) {
    abrir(plan("2", "1"));
    EXPECT_GT(anilloResaltado(dlg.get(), leccion()), 0.95);
    EXPECT_LT(anilloResaltado(dlg.get(), boton("empezar")), 0.05);
    for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), boton("avanzado"));
    EXPECT_GT(anilloResaltado(dlg.get(), boton("avanzado")), 0.95);
    EXPECT_LT(anilloResaltado(dlg.get(), leccion()), 0.05);
    EXPECT_LT(anilloResaltado(dlg.get(), boton("empezar")), 0.05);
}

TEST_F(TableroDlgTest, LayoutFollowsTheTemplateInDialogUnits) {
    abrir(plan("2", "1"));
    const tablero::Unidades u(dlg->font());
    // The preview's row under the content moves what lies below it down by the row's height.
    const int fila = boton("empezar")->y() - u.y(100);
    EXPECT_GE(fila, etiqueta("vistaPrevia")->height());
    EXPECT_LE(etiqueta("vistaPrevia")->geometry().bottom(), boton("empezar")->y());
    EXPECT_EQ(dlg->windowTitle(), "Tablero");
    EXPECT_EQ(dlg->size(), u.size(271, 123) + QSize(0, fila));
    EXPECT_EQ(leccion()->geometry(), u.rect(71, 23, 30, 12));
    EXPECT_EQ(pase()->geometry(), u.rect(195, 23, 30, 12));
    EXPECT_EQ(boton("empezar")->geometry(), u.rect(45, 100, 50, 16).translated(0, fila));
    EXPECT_EQ(boton("salir")->geometry(), u.rect(177, 100, 50, 16).translated(0, fila));
    EXPECT_EQ(boton("diario")->geometry(), u.rect(214, 81, 50, 14).translated(0, fila));
    EXPECT_EQ(boton("diario")->text(), QString::fromUtf8("&Diario…"));
    EXPECT_TRUE(boton("empezar")->isDefault());
    EXPECT_EQ(boton("empezar")->text(), "&Empezar");
    EXPECT_EQ(boton("avanzado")->text(), "&Avanzado...");
    EXPECT_EQ(boton("salir")->text(), "&Salir");
    QStringList etiquetas;
    for (auto* l : dlg->findChildren<QLabel*>()) etiquetas << QString(l->text()).remove(u'&');
    EXPECT_EQ(etiquetas,
              QStringList({QString::fromUtf8("Hoy: ninguna lección todavía"),
                           QString::fromUtf8("Lección de hoy:"), "Contenido:", "Pase Actual: ", "", "de 3",
                           "de 2", "5 tarjetas: del 1 al 5 en orden al azar (unos 20 s)"}));
    auto* campo = dlg->findChild<QPlainTextEdit*>("contenido");
    EXPECT_TRUE(campo->isEnabled());
    EXPECT_TRUE(campo->isReadOnly());

    QStringList orden;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        orden << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(orden, QStringList({"pase", "diario", "empezar", "avanzado", "salir", "leccion"}));
}

// True when some of the label's drawn text is red.
bool enRojo(QLabel* etiqueta) {
    const QImage imagen = etiqueta->grab().toImage();
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90) return true;
        }
    return false;
}

TEST_F(TableroDlgTest, ThePlanCountsFollowTheFileAndOutOfRangeValuesShowRed) {
    struct Caso {
        std::string archivo;
        QStringList plan;
        bool leccionRoja, paseRoja;
    };
    const Caso casos[] = {
        {plan("2", "1"), {"de 3", "de 2"}, false, false},
        {plan("3", "2"), {"de 3", "de 2"}, false, false},
        {plan("7", "1"), {"de 3", "de 2"}, true, false},  // beyond the plan, as a removal leaves it
        {plan("0", "3"), {"de 3", "de 2"}, true, true},
        {plan("1", "-1", "0"), {"de 0", "de 2"}, true, true},
        {"", {"de 1", "de 1"}, false, false},  // an empty file: the defaults
    };
    for (const auto& c : casos) {
        abrir(c.archivo);
        EXPECT_EQ(cuentas(), c.plan) << c.archivo;
        EXPECT_EQ(enRojo(etiqueta("deLecciones")), c.leccionRoja) << c.archivo;
        EXPECT_EQ(enRojo(etiqueta("dePases")), c.paseRoja) << c.archivo;
        EXPECT_EQ(etiqueta("deLecciones")->toolTip().isEmpty(), !c.leccionRoja) << c.archivo;
    }
    EXPECT_TRUE(avisos.mensajes.empty());
}

TEST_F(TableroDlgTest, ThePlanCountsRefreshAfterALessonChangeAdvancedAndALesson) {
    abrir(plan("2", "1"));
    // An accepted lesson change reads the file again.
    writeFile(archivo(), plan("2", "1", "5"));
    teclear(leccion(), "3");
    EXPECT_EQ(cuentas(), QStringList({"de 5", "de 2"}));

    // "Guardar" in Advanced after adding a lesson.
    {
        CerradorModal cerrador([](QWidget* avanzado) {
            QTest::mouseClick(avanzado->findChild<QPushButton*>("anadir"), Qt::LeftButton);
            QTest::mouseClick(avanzado->findChild<QPushButton*>("guardar"), Qt::LeftButton);
        });
        QTest::mouseClick(boton("avanzado"), Qt::LeftButton);
        EXPECT_EQ(cerrador.titulos.size(), 1u);
    }
    EXPECT_EQ(cuentas(), QStringList({"de 6", "de 2"}));
    EXPECT_EQ(leccion()->text(), "3");

    // The end of a lesson: the display program left another plan behind.
    writeFile(archivo(), plan("2", "2", "3"));
    auto* espera = dlg->findChild<tablero::EsperaPrograma*>();
    ASSERT_NE(espera, nullptr);
    emit espera->terminado();
    EXPECT_EQ(cuentas(), QStringList({"de 3", "de 2"}));
    EXPECT_EQ(leccion()->text(), "2");
    EXPECT_EQ(pase()->text(), "2");
    EXPECT_FALSE(enRojo(etiqueta("deLecciones")));
}

}  // namespace

namespace {

// Edge positions of the content's frame with nothing drawn over a band one widget pixel wide,
// in `imagen`, a picture of the whole dialog `escala` times its widget pixels; `r` is the frame's
// place in widget pixels.
int huecosDelMarco(const QImage& imagen, double escala, const QRect& r, const QColor& fondo) {
    const int x0 = std::floor(r.left() * escala), x1 = std::ceil((r.right() + 1) * escala) - 1;
    const int y0 = std::floor(r.top() * escala), y1 = std::ceil((r.bottom() + 1) * escala) - 1;
    const int banda = std::max(1, static_cast<int>(std::ceil(escala)));
    const auto trazado = [&](int x, int y, int dx, int dy) {
        for (int i = 0; i < banda; ++i)
            if (imagen.pixelColor(x + i * dx, y + i * dy).rgb() != fondo.rgb()) return true;
        return false;
    };
    int huecos = 0;
    for (int x = x0 + banda; x <= x1 - banda; ++x) huecos += !trazado(x, y0, 0, 1) + !trazado(x, y1, 0, -1);
    for (int y = y0 + banda; y <= y1 - banda; ++y) huecos += !trazado(x0, y, 1, 0) + !trazado(x1, y, -1, 0);
    return huecos;
}

// The window of the real Tablero, as a person sees it on `pantalla` once it has been drawn.
QImage ventanaDeTablero(const std::string& pantalla) {
    const auto r = testsupport::xdotool(pantalla,
                                        {"search", "--sync", "--onlyvisible", "--name", "^Tablero$"});
    const std::string ventana = r.out.substr(0, r.out.find('\n'));
    const std::string forma = testsupport::xdotool(pantalla, {"getwindowgeometry", "--shell", ventana}).out;
    const auto valor = [&](const std::string& nombre) {
        const auto i = forma.find(nombre + "=");
        return i == std::string::npos ? -1 : std::stoi(forma.substr(i + nombre.size() + 1));
    };
    const QRect lugar(valor("X"), valor("Y"), valor("WIDTH"), valor("HEIGHT"));
    // Drawn once two pictures a moment apart agree.
    QImage antes;
    for (int intento = 0; intento < 50; ++intento) {
        const testsupport::Image pantallazo = testsupport::screenshot(pantalla);
        if (pantallazo.width == 0 || lugar.width() <= 0) break;
        const QImage ahora = QImage(pantallazo.rgb.data(), pantallazo.width, pantallazo.height,
                                    pantallazo.width * 3, QImage::Format_RGB888)
                                 .copy(lugar);
        if (!antes.isNull() && ahora == antes) return ahora;
        antes = ahora;
        QTest::qWait(100);
    }
    return {};
}

}  // namespace

// The content's frame is drawn whole, all round, at 96, 120 and 144 dpi (run under QT_FONT_DPI,
// where the screen's pixels are 1.25 or 1.5 times the widgets' own): nothing covers an edge.
// Then the same on a real X screen: Tablero itself on a display of its own whose "Xft.dpi" (the
// resource a desktop sets for its screen's resolution, from which Qt scales its windows) says
// the same resolution.
TEST_F(TableroDlgTest, TheContentFrameIsDrawnWholeAtEachScreenResolution) {
    abrir(plan("2", "1"));
    const QImage imagen = dlg->grab().toImage();
    const double escala = imagen.devicePixelRatio();
    const QColor fondo = dlg->palette().color(QPalette::Active, QPalette::Window);
    const QRect r = campoContenido()->geometry();
    EXPECT_EQ(huecosDelMarco(imagen, escala, r, fondo), 0) << "at " << escala * 96 << " dpi";

    testsupport::OwnDisplay pantalla("1280x1024");
    ASSERT_TRUE(pantalla.running());
    testsupport::ProcessOptions opciones = pantalla.options();
    writeFile(dir / "recursos", "Xft.dpi: " + std::to_string(std::lround(escala * 96)) + "\n");
    const auto xrdb = testsupport::runProcess(
        {"/usr/bin/xrdb", "-nocpp", "-merge", (dir / "recursos").string()}, opciones);
    ASSERT_TRUE(xrdb.exited && xrdb.status == 0) << xrdb.err;
    opciones.cwd = dir.path();
    opciones.env["LANGUAGE"] = "es";
    opciones.env["LANG"] = "C.UTF-8";
    opciones.unsetEnv = {"QT_QPA_PLATFORM", "QT_FONT_DPI", "QT_SCALE_FACTOR", "LC_ALL", "LC_MESSAGES"};
    testsupport::Process tablero({testsupport::builtProgram("Tablero").string()}, opciones);
    const QImage real = ventanaDeTablero(pantalla.name());
    ASSERT_FALSE(real.isNull());
    // The same layout as here, scaled alike.
    ASSERT_EQ(real.size(), (QSizeF(dlg->size()) * escala).toSize());
    EXPECT_EQ(huecosDelMarco(real, escala, r, fondo), 0) << "Tablero on X at " << escala * 96 << " dpi";
}
