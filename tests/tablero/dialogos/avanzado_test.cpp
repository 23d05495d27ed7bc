// The Advanced dialog against a real settings file in a temporary working directory.
#include "tablero/dialogos/avanzado.h"

#include "common/profile.h"
#include "tablero/dialogos/traducciones.h"
#include "tablero/plan/ajustes.h"
#include "tests/support/file_watch.h"
#include "tests/support/temp_dir.h"
#include "tests/tablero/qt_prueba.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

using namespace tablero;

// fsync wrapped: while discoLleno is set, each call fails as a full disk makes it fail (the
// data is only then given room on the disk).
namespace {
std::atomic<bool> discoLleno{false};
}  // namespace

extern "C" int fsync(int fd) {
    if (discoLleno) {
        errno = ENOSPC;
        return -1;
    }
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

using testsupport::readFile;
using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

const std::string kPlan =
    "[General]\n"
    "Lecciones=3\n"
    "LeccionActual=1\n"
    "PaseActual=1\n"
    "TiempoBit=40\n"
    "Idioma=ingles\n"
    "PasesPorLeccion=2\n"
    "Otra=x\n"
    "[Lecciones]\n"
    "Leccion1=1,2,3\n"
    "Leccion2=1-5\n"
    "Leccion3=10,20,5-7\n"
    "Leccion4=99\n";

// The message of a time per card that does not read as a number: it names the field.
const QString kTiempoNoEsNumero = QString::fromUtf8(
    "Tiempo por bit (decimas de segundo): escriba un número entero.");

std::string leer(const char* seccion, const char* clave) {
    return common::ProfileSnapshot(common::kSettingsFile).read(seccion, clave, "<none>", 1024);
}

// Answers a box by the button with `texto`.
std::function<void(QWidget*)> responderCon(const QString& texto) {
    return [texto](QWidget* modal) {
        for (auto* boton : modal->findChildren<QPushButton*>())
            if (QString(boton->text()).remove(u'&') == texto) {
                QTest::mouseClick(boton, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no button " << texto.toStdString();
        QTest::keyClick(modal, Qt::Key_Escape);
    };
}

// Answers a question box with "Sí" (or "No").
std::function<void(QWidget*)> responder(QMessageBox::StandardButton boton) {
    return [boton](QWidget* modal) {
        auto* caja = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(caja, nullptr);
        QTest::mouseClick(caja->button(boton), Qt::LeftButton);
    };
}

// A control's place in the dialog, wherever it sits (in a group or not).
QRect enDialogo(QWidget* control) {
    return {control->mapTo(control->window(), QPoint(0, 0)), control->size()};
}

// The visible controls and labels: the dialog's own children and its groups' (not the groups
// themselves, nor the area that scrolls them, nor the focus ring).
std::vector<QWidget*> controlesVisibles(QWidget* dialogo) {
    std::vector<QWidget*> r;
    for (auto* w : dialogo->findChildren<QWidget*>())
        if (w->isVisible() && !qobject_cast<QGroupBox*>(w) && !qobject_cast<QScrollArea*>(w) &&
            w->objectName() != "marcoFoco" &&
            (w->parentWidget() == dialogo || qobject_cast<QGroupBox*>(w->parentWidget())))
            r.push_back(w);
    return r;
}

class AvanzadoTest : public ::testing::Test {
protected:
    void SetUp() override {
        asegurarAplicacion();
        cwd.emplace(dir.path());
    }

    // Opens the dialog on `contenido` as the settings file (none when nullopt).
    void abrir(const std::optional<std::string>& contenido) {
        if (contenido) writeFile(archivo(), *contenido);
        dlg = std::make_unique<Avanzado>();
        mostrarActiva(dlg.get());
    }

    std::filesystem::path archivo() const { return dir / "Tablero.ini"; }
    template <class T>
    T* control(const char* nombre) {
        return dlg->findChild<T*>(nombre);
    }
    QLineEdit* edicion(const char* nombre) { return control<QLineEdit>(nombre); }
    QStringList filas() {
        QStringList r;
        for (int i = 0; i < dlg->m_lista->count(); ++i) r << dlg->m_lista->item(i)->text();
        return r;
    }
    void pulsar(const char* boton) { QTest::mouseClick(control<QPushButton>(boton), Qt::LeftButton); }
    int filaElegida() {
        const auto elegidas = dlg->m_lista->selectedItems();
        return elegidas.size() == 1 ? dlg->m_lista->row(elegidas.first()) : -1;
    }
    // The file `kPlan` becomes with `de` replaced by `a` in it.
    static std::string planCon(std::initializer_list<std::pair<std::string, std::string>> cambios) {
        std::string r = kPlan;
        for (const auto& [de, a] : cambios) r.replace(r.find(de), de.size(), a);
        return r;
    }
    void pulsarFila(int fila, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QListWidget* l = dlg->m_lista;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, mods, l->visualItemRect(l->item(fila)).center());
    }

    TempDir dir;
    std::optional<ScopedCwd> cwd;
    std::unique_ptr<Avanzado> dlg;
    Avisos avisos;
};

// Only exactly "ingles" is English and only the empty text Spanish; any other value is a voice
// of its own, shown by name and written back unchanged, where it once became Spanish.
TEST_F(AvanzadoTest, AnyOtherLanguageIsShownAndKept) {
    struct Caso {
        const char* linea;  // the "Idioma" line, or none
        const char* elegida;
        const char* guardada;  // after "Guardar": untouched, so a missing line stays missing
    };
    const Caso casos[] = {
        {nullptr, "espanol", "<none>"},         {"Idioma=", "espanol", ""},
        {"Idioma=ingles", "ingles", "ingles"},  {"Idioma=frances", "otraVoz", "frances"},
        {"Idioma=Ingles", "otraVoz", "Ingles"}, {"Idioma=inglesa", "otraVoz", "inglesa"},
    };
    for (const auto& c : casos) {
        const std::string nombre = c.linea ? c.linea : "none";
        abrir("[General]\nLecciones=1\n" + std::string(c.linea ? c.linea : "Otra=1") + "\n");
        for (const char* opcion : {"espanol", "ingles", "otraVoz"})
            EXPECT_EQ(control<QRadioButton>(opcion)->isChecked(), std::strcmp(opcion, c.elegida) == 0)
                << nombre << " " << opcion;
        auto* otra = control<QRadioButton>("otraVoz");
        EXPECT_EQ(otra->isVisibleTo(dlg.get()), std::strcmp(c.elegida, "otraVoz") == 0) << nombre;
        if (std::strcmp(c.elegida, "otraVoz") == 0) {
            EXPECT_EQ(otra->text(), QString("Voz: %1").arg(c.guardada));
        }
        QTest::mouseClick(control<QPushButton>("guardar"), Qt::LeftButton);
        EXPECT_EQ(leer("General", "Idioma"), c.guardada) << nombre;
    }
    // Choosing Spanish or English over the voice still writes theirs.
    abrir("[General]\nLecciones=1\nIdioma=frances\n");
    QTest::mouseClick(control<QRadioButton>("ingles"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("guardar"), Qt::LeftButton);
    EXPECT_EQ(leer("General", "Idioma"), "ingles");
}

TEST_F(AvanzadoTest, OpensWithTheFileValuesAndTheFirstLessonInTheEditLine) {
    abrir(kPlan);
    EXPECT_EQ(filas(), QStringList({"1,2,3", "1-5", "10,20,5-7"}));  // Leccion4 lies beyond the count
    // The row the edit line belongs to is the one highlighted.
    ASSERT_EQ(dlg->m_lista->selectedItems().size(), 1);
    EXPECT_EQ(dlg->m_lista->row(dlg->m_lista->selectedItems().first()), 0);
    EXPECT_EQ(edicion("linea")->text(), "1,2,3");
    EXPECT_EQ(dlg->m_filaEditada, 0);
    EXPECT_EQ(edicion("tiempoBit")->text(), "40");
    EXPECT_EQ(edicion("pasesPorLeccion")->text(), "2");
    EXPECT_EQ(QApplication::focusWidget(), edicion("tiempoBit"));
}

TEST_F(AvanzadoTest, NumbersReadAsPuntalTakesThem) {
    struct Caso {
        std::optional<std::string> archivo;
        QString tiempo, pases;
    };
    const Caso casos[] = {
        {std::nullopt, "40", "1"},  // no file: the defaults
        {"[General]\nTiempoBit=25x\nPasesPorLeccion= 3\n", "25", "3"},
        // As Puntal takes them: a negative time ends each card at once, fewer than one pass is one.
        {"[General]\nTiempoBit=-1\nPasesPorLeccion=0\n", "0", "1"},
        {"[General]\nTiempoBit=abc\nPasesPorLeccion=\n", "40", "1"},  // no number: the default
    };
    for (const auto& c : casos) {
        std::filesystem::remove(archivo());
        abrir(c.archivo);
        EXPECT_EQ(edicion("tiempoBit")->text(), c.tiempo);
        EXPECT_EQ(edicion("pasesPorLeccion")->text(), c.pases);
        EXPECT_EQ(filas(), QStringList({""}));
    }
}

TEST_F(AvanzadoTest, SelectingARowPutsTheEditLineBackIntoItsRow) {
    abrir(kPlan);
    teclear(edicion("linea"), "9,9");
    pulsarFila(2);
    EXPECT_EQ(filas(), QStringList({"9,9", "1-5", "10,20,5-7"}));
    EXPECT_EQ(edicion("linea")->text(), "10,20,5-7");
    EXPECT_EQ(dlg->m_filaEditada, 2);

    teclear(edicion("linea"), "7");
    pulsarFila(1);
    EXPECT_EQ(filas(), QStringList({"9,9", "1-5", "7"}));
    EXPECT_EQ(edicion("linea")->text(), "1-5");
    EXPECT_EQ(dlg->m_filaEditada, 1);
    EXPECT_TRUE(avisos.mensajes.empty());
}

TEST_F(AvanzadoTest, ChoosingTheRowBeingEditedKeepsItSelectedAndItsEditsSaved) {
    abrir(kPlan);
    teclear(edicion("linea"), "5-9");
    pulsarFila(0);  // already the selected row: the edit line stays on it
    EXPECT_EQ(edicion("linea")->text(), "5-9");
    EXPECT_EQ(dlg->m_lista->currentRow(), 0);
    EXPECT_TRUE(dlg->m_lista->item(0)->isSelected());
    EXPECT_EQ(dlg->m_filaEditada, 0);

    teclear(edicion("linea"), "4,4");  // still row 0's
    QTest::mouseClick(control<QPushButton>("guardar"), Qt::LeftButton);
    EXPECT_EQ(leer("Lecciones", "Leccion1"), "4,4");
}

TEST_F(AvanzadoTest, TheEditedRowCannotBeDeselected) {
    abrir(kPlan);
    pulsarFila(1);
    teclear(edicion("linea"), "x1");
    // A click below the rows keeps the selection, as a list box does.
    QWidget* vista = dlg->m_lista->viewport();
    QTest::mouseClick(vista, Qt::LeftButton, {}, QPoint(10, vista->height() - 5));
    EXPECT_EQ(dlg->m_lista->currentRow(), 1);
    EXPECT_EQ(dlg->m_filaEditada, 1);
    // Nor do Ctrl with a click or Space take the highlight off the edited row.
    pulsarFila(1, Qt::ControlModifier);
    QTest::keyClick(dlg->m_lista, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_EQ(dlg->m_lista->selectedItems().size(), 1);
    EXPECT_TRUE(dlg->m_lista->item(1)->isSelected());
    EXPECT_EQ(dlg->m_filaEditada, 1);
    EXPECT_EQ(edicion("linea")->text(), "x1");

    teclear(edicion("linea"), "x2");
    {
        CerradorModal cerrador(responderCon("Guardar de todos modos"));  // "x2" is flagged
        QTest::mouseClick(control<QPushButton>("guardar"), Qt::LeftButton);
    }
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(leer("Lecciones", "Leccion1"), "1,2,3");
    EXPECT_EQ(leer("Lecciones", "Leccion2"), "x2");
    EXPECT_EQ(leer("Lecciones", "Leccion3"), "10,20,5-7");
}

TEST_F(AvanzadoTest, SavingWritesExactlyTheFourKindsOfKeys) {
    abrir(kPlan);
    teclear(edicion("tiempoBit"), "25");
    teclear(edicion("pasesPorLeccion"), "3");
    QTest::mouseClick(control<QRadioButton>("espanol"), Qt::LeftButton);
    teclear(edicion("linea"), "4, 5");
    QTest::mouseClick(control<QPushButton>("guardar"), Qt::LeftButton);

    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_FALSE(dlg->isVisible());
    std::string esperado = kPlan;
    auto cambiar = [&](const std::string& de, const std::string& a) {
        esperado.replace(esperado.find(de), de.size(), a);
    };
    cambiar("TiempoBit=40", "TiempoBit=25");
    cambiar("Idioma=ingles", "Idioma=");
    cambiar("PasesPorLeccion=2", "PasesPorLeccion=3");
    cambiar("Leccion1=1,2,3", "Leccion1=4, 5");
    EXPECT_EQ(readFile(archivo()), esperado);
    EXPECT_TRUE(avisos.mensajes.empty());
}

// A file of many lessons: opening reads it once for every row, saving replaces it once.
TEST_F(AvanzadoTest, OpeningReadsTheFileOnceAndSavingReplacesItOnce) {
    std::string muchas = "[General]\nLecciones=2000\n[Lecciones]\n";
    for (int n = 1; n <= 2000; ++n) muchas += "Leccion" + std::to_string(n) + "=" + std::to_string(n) + "\n";
    writeFile(archivo(), muchas);
    testsupport::FileWatch vigilancia(archivo());
    abrir(std::nullopt);
    EXPECT_EQ(vigilancia.opens(), 1);
    ASSERT_EQ(dlg->m_lista->count(), static_cast<int>(Avanzado::kFilasMaximas));
    EXPECT_EQ(dlg->m_lista->item(999)->text(), "1000");

    teclear(edicion("linea"), "7-9");
    QTest::mouseClick(control<QPushButton>("guardar"), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(vigilancia.replacements(), 1);
    // Only what changed is written.
    std::string esperado = muchas;
    esperado.replace(esperado.find("Leccion1=1\n"), 11, "Leccion1=7-9\n");
    EXPECT_EQ(readFile(archivo()), esperado);
}

TEST_F(AvanzadoTest, ARowWithAPastedLineBreakIsNotSavedButTheRestIs) {
    abrir(kPlan);
    teclear(edicion("tiempoBit"), "25");
    edicion("linea")->setFocus();
    edicion("linea")->selectAll();
    edicion("linea")->insert("4\nLeccionActual=3");
    {
        CerradorModal cerrador(responderCon("Guardar de todos modos"));  // its letters are flagged
        QTest::mouseClick(control<QPushButton>("guardar"), Qt::LeftButton);
    }
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    std::string esperado = kPlan;
    esperado.replace(esperado.find("TiempoBit=40"), 12, "TiempoBit=25");
    EXPECT_EQ(readFile(archivo()), esperado);
}

TEST_F(AvanzadoTest, SavingNumbersAsPercentDAndEnglish) {
    abrir("[General]\nLecciones=1\n");
    teclear(edicion("tiempoBit"), "5");
    teclear(edicion("pasesPorLeccion"), "7");
    QTest::mouseClick(control<QRadioButton>("ingles"), Qt::LeftButton);
    // Enter in the edit line presses "Guardar".
    teclear(edicion("linea"), "1-10");
    QTest::keyClick(edicion("linea"), Qt::Key_Return);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(leer("General", "TiempoBit"), "5");
    EXPECT_EQ(leer("General", "PasesPorLeccion"), "7");
    EXPECT_EQ(leer("General", "Idioma"), "ingles");
    EXPECT_EQ(leer("Lecciones", "Leccion1"), "1-10");
    EXPECT_EQ(leer("General", "Lecciones"), "1");
    EXPECT_EQ(leer("General", "LeccionActual"), "<none>");
    EXPECT_EQ(leer("General", "PaseActual"), "<none>");
}

// The time per card is a whole number of tenths from 1 up and nothing else: "2s" would be saved
// as 2 (a fifth of a second), "-5" as a time of some four thousand million tenths, 0 would end
// every lesson at once. The line under the field says what the time means as it is typed.
TEST_F(AvanzadoTest, TheTimePerCardTakesWholeNumbersOnlyAndSaysWhatTheyMean) {
    struct Caso {
        QString tecleado;
        const char* guardado;  // "TiempoBit" after "Guardar"; null when it is refused
        QString nota;
        const char* motivo = "escriba un número entero.";  // when refused
    };
    const Caso casos[] = {
        {"40", "40", "4 s por tarjeta"},
        {"25", "25", "2,5 s por tarjeta"},
        {" 7 ", "7", "0,7 s por tarjeta"},
        {"3", "3", "0,3 s por tarjeta: menos de medio segundo, el niño apenas verá cada tarjeta"},
        {"700", "700", "70 s por tarjeta: más de un minuto por tarjeta"},
        {"0", nullptr, "0: cada lección termina al instante", "escriba un número entero entre 1 y 36000."},
        {"36001", nullptr, "3600,1 s por tarjeta: más de un minuto por tarjeta",
         "escriba un número entero entre 1 y 36000."},
        {"1,5", nullptr, "1,5 → escriba 15 (décimas de segundo)"},
        {".5", nullptr, ".5 → escriba 5 (décimas de segundo)"},
        {"2s", nullptr, ""},
        {"-5", nullptr, ""},
        {"+5", nullptr, ""},
        {"4 0", nullptr, ""},
        {"2147483648", nullptr, ""},
        {"", nullptr, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado.toStdString());
        avisos.mensajes.clear();
        abrir(kPlan);
        teclear(edicion("tiempoBit"), c.tecleado);
        EXPECT_EQ(control<QLabel>("notaTiempo")->text(), c.nota);
        pulsar("guardar");
        if (c.guardado) {
            EXPECT_EQ(dlg->result(), QDialog::Accepted);
            EXPECT_EQ(leer("General", "TiempoBit"), c.guardado);
            EXPECT_TRUE(avisos.mensajes.empty());
        } else {
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_EQ(avisos.mensajes,
                      std::vector<QString>{QString::fromUtf8("Tiempo por bit (decimas de segundo): ") +
                                           QString::fromUtf8(c.motivo)});
            EXPECT_EQ(readFile(archivo()), kPlan);
            EXPECT_EQ(QApplication::focusWidget(), edicion("tiempoBit"));
        }
    }
    // It says so from the start, too.
    abrir(planCon({{"TiempoBit=40", "TiempoBit=0"}}));
    EXPECT_EQ(control<QLabel>("notaTiempo")->text(), "0: cada lección termina al instante");
    // An equation typed in the plan still waits for its words.
    teclear(edicion("linea"), "3+2=");
    EXPECT_EQ(control<QLabel>("notaTiempo")->text(),
              "0: cada lección termina en cuanto se han dicho sus cuentas");
}

// A save that did not happen says why and keeps the dialog open with what was typed.
TEST_F(AvanzadoTest, ASaveThatFailsSaysWhyAndKeepsWhatWasTyped) {
    namespace fs = std::filesystem;
    const QString carpeta = QDir::toNativeSeparators(QDir::currentPath());
    struct Caso {
        const char* nombre;
        std::function<void()> estropear, arreglar;
        QString motivo;
    };
    const Caso casos[] = {
        {"read-only file",
         [this] { fs::permissions(archivo(), fs::perms::owner_read | fs::perms::group_read); },
         [this] { fs::permissions(archivo(), fs::perms::owner_read | fs::perms::owner_write); },
         "el archivo Tablero.ini es de solo lectura"},
        {"read-only folder",
         [this] { fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec); },
         [this] { fs::permissions(dir.path(), fs::perms::owner_all); },
         "la carpeta " + carpeta + " es de solo lectura"},
        {"full disk", [] { discoLleno = true; }, [] { discoLleno = false; }, "el disco está lleno"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        avisos.mensajes.clear();
        abrir(kPlan);
        teclear(edicion("tiempoBit"), "25");
        teclear(edicion("linea"), "4,5");
        c.estropear();
        pulsar("guardar");
        c.arreglar();
        EXPECT_EQ(avisos.mensajes, std::vector<QString>{"No se ha podido guardar el plan: " + c.motivo +
                                                        ".\nLo escrito sigue aquí."});
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(readFile(archivo()), kPlan);
        EXPECT_EQ(edicion("tiempoBit")->text(), "25");
        EXPECT_EQ(edicion("linea")->text(), "4,5");
        // Mended, the same "Guardar" saves it.
        pulsar("guardar");
        EXPECT_EQ(dlg->result(), QDialog::Accepted);
        EXPECT_EQ(leer("Lecciones", "Leccion1"), "4,5");
    }
}

// Saving lessons that Puntal reads otherwise than written (here too long to show whole, and
// letters) asks once, naming each; "Corregir" writes nothing and puts the edit line on the
// first, "Guardar de todos modos" writes the texts as typed. Lessons left as they were are
// not asked about again.
TEST_F(AvanzadoTest, SavingFlaggedLessonsAsksOnceAndSavesThemOnlyWhenTheAdultInsists) {
    const std::string archivoMarcado = planCon({{"Leccion2=1-5", "Leccion2=a"}});
    for (const QString respuesta : {"Corregir", "Guardar de todos modos"}) {
        SCOPED_TRACE(respuesta.toStdString());
        abrir(archivoMarcado);
        teclear(edicion("linea"), "1-999999999999");
        pulsarFila(2);
        teclear(edicion("linea"), "0-500,0-500,dos");
        pulsarFila(1);  // "a", as the file had it
        CerradorModal cerrador(responderCon(respuesta));
        pulsar("guardar");
        ASSERT_EQ(cerrador.titulos, std::vector<QString>{"Tablero"});
        EXPECT_TRUE(avisos.mensajes.empty());
        if (respuesta == "Corregir") {
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_EQ(readFile(archivo()), archivoMarcado);
            EXPECT_EQ(dlg->m_filaEditada, 0);
            EXPECT_EQ(edicion("linea")->text(), "1-999999999999");
            EXPECT_EQ(dlg->focusWidget(), edicion("linea"));
        } else {
            EXPECT_EQ(dlg->result(), QDialog::Accepted);
            EXPECT_EQ(leer("Lecciones", "Leccion1"), "1-999999999999");
            EXPECT_EQ(leer("Lecciones", "Leccion2"), "a");
            EXPECT_EQ(leer("Lecciones", "Leccion3"), "0-500,0-500,dos");
        }
    }
    // Nothing flagged among the changed lessons: no question.
    abrir(archivoMarcado);
    teclear(edicion("linea"), "1-100");
    CerradorModal cerrador;
    pulsar("guardar");
    EXPECT_TRUE(cerrador.titulos.empty());
    EXPECT_EQ(leer("Lecciones", "Leccion1"), "1-100");
}

TEST_F(AvanzadoTest, TheQuestionNamesEachFlaggedLessonAndWhatPuntalWillDo) {
    abrir(kPlan);
    teclear(edicion("linea"), "5 6 7");
    pulsarFila(2);
    teclear(edicion("linea"), "1-2000");
    QString texto;
    CerradorModal cerrador([&texto](QWidget* modal) {
        texto = qobject_cast<QMessageBox*>(modal)->text();
        QTest::keyClick(modal, Qt::Key_Escape);  // as "Corregir"
    });
    pulsar("guardar");
    EXPECT_EQ(texto.toStdString(),
              "Puntal no leerá estas lecciones como están escritas:\n\n"
              "Lección 1: «5 6 7»: los espacios no separan números; Puntal lo lee como 567\n"
              "Lección 3: «1-2000»: en una tarjeta caben unas 150 bolas; Puntal muestra las que caben\n"
              "Lección 3: 2000 tarjetas: Puntal muestra solo las 1000 primeras");
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(readFile(archivo()), kPlan);
}

// The line under the edit line says what the child will see of the lesson typed there, at the
// time per card typed above, and flags what Puntal reads otherwise.
TEST_F(AvanzadoTest, ThePreviewFollowsTheEditLineAndTheTime) {
    abrir(kPlan);
    auto* vista = control<QLabel>("vistaPrevia");
    EXPECT_EQ(vista->text(), "3 tarjetas: 1, 2, 3 (unos 12 s)");
    teclear(edicion("linea"), "1-5");
    EXPECT_EQ(vista->text(), "5 tarjetas: del 1 al 5 en orden al azar (unos 20 s)");
    teclear(edicion("tiempoBit"), "20");
    EXPECT_EQ(vista->text(), "5 tarjetas: del 1 al 5 en orden al azar (unos 10 s)");
    teclear(edicion("linea"), "dos,tres");
    EXPECT_EQ(vista->text(),
              "2 tarjetas: 0, 0 (unos 4 s)\n«dos» no es un número: Puntal lo lee como 0\n"
              "(y 1 aviso más)");
    EXPECT_TRUE(vista->toolTip().contains("«tres»"));
    pulsarFila(2);
    EXPECT_EQ(vista->text(), "5 tarjetas: 10, 20, del 5 al 7 en orden al azar (unos 10 s)");
    EXPECT_TRUE(dlg->rect().contains(enDialogo(vista)));
}

// Two windows on one plan: what this one writes is what was changed in it, so a lesson the
// other saved meanwhile stays.
TEST_F(AvanzadoTest, SavingWritesOnlyWhatWasChangedHere) {
    abrir(kPlan);
    const std::string otraVentana = planCon(
        {{"Leccion1=1,2,3", "Leccion1=7,7"}, {"Idioma=ingles", "Idioma="}});
    writeFile(archivo(), otraVentana);
    teclear(edicion("tiempoBit"), "30");
    CerradorModal cerrador;
    pulsar("guardar");
    EXPECT_TRUE(cerrador.titulos.empty());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(readFile(archivo()), planCon({{"Leccion1=1,2,3", "Leccion1=7,7"},
                                            {"Idioma=ingles", "Idioma="},
                                            {"TiempoBit=40", "TiempoBit=30"}}));
}

// A value changed here and, since the dialog opened, in the file too: the adult chooses.
TEST_F(AvanzadoTest, AValueChangedHereAndInTheFileMeanwhileAsksWhichStays) {
    struct Caso {
        const char* respuesta;
        std::string despues;  // the file afterwards; empty when the dialog stays open
    };
    const std::string otraVentana = planCon({{"TiempoBit=40", "TiempoBit=50"}});
    const Caso casos[] = {
        {"Los de aquí", planCon({{"TiempoBit=40", "TiempoBit=30"}, {"Leccion3=10,20,5-7", "Leccion3=4"}})},
        {"Los del archivo",
         planCon({{"TiempoBit=40", "TiempoBit=50"}, {"Leccion3=10,20,5-7", "Leccion3=4"}})},
        {"Volver al diálogo", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.respuesta);
        abrir(kPlan);
        writeFile(archivo(), otraVentana);
        teclear(edicion("tiempoBit"), "30");
        pulsarFila(2);
        teclear(edicion("linea"), "4");
        QString pregunta;
        CerradorModal cerrador([&](QWidget* modal) {
            pregunta = qobject_cast<QMessageBox*>(modal)->text();
            responderCon(QString::fromUtf8(c.respuesta))(modal);
        });
        pulsar("guardar");
        EXPECT_EQ(cerrador.titulos.size(), 1u);
        EXPECT_TRUE(pregunta.contains(QString::fromUtf8("TiempoBit: aquí «30», en el archivo «50»")))
            << pregunta.toStdString();
        EXPECT_FALSE(pregunta.contains("Leccion3"));
        if (c.despues.empty()) {
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_EQ(readFile(archivo()), otraVentana);
        } else {
            EXPECT_EQ(dlg->result(), QDialog::Accepted);
            EXPECT_EQ(readFile(archivo()), c.despues);
        }
    }
}

// With no plan yet, Advanced offers a starter plan; it is written only when taken and saved.
TEST_F(AvanzadoTest, AnEmptyPlanIsOfferedAStarterPlanWrittenOnlyWhenTaken) {
    const QStringList inicio = {"1-5",   "6-10",  "11-15", "16-20", "21-25",
                                "26-30", "31-35", "36-40", "41-45", "46-50"};
    abrir(std::nullopt);
    auto* boton = control<QPushButton>("planDeInicio");
    ASSERT_NE(boton, nullptr);
    EXPECT_TRUE(boton->isVisible());
    pulsar("planDeInicio");
    EXPECT_EQ(filas(), inicio);
    EXPECT_EQ(edicion("linea")->text(), "1-5");
    EXPECT_EQ(edicion("pasesPorLeccion")->text(), "3");
    EXPECT_EQ(edicion("tiempoBit")->text(), "40");
    EXPECT_FALSE(std::filesystem::exists(archivo()));
    pulsar("guardar");
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(leer("General", "Lecciones"), "10");
    EXPECT_EQ(leer("General", "PasesPorLeccion"), "3");
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(leer("Lecciones", common::settings::LessonKey(n).name.c_str()),
                  inicio[n - 1].toStdString());

    // Ignored: nothing is written. Offered for lessons that are all empty too, never over a plan.
    std::filesystem::remove(archivo());
    abrir(std::nullopt);
    pulsar("cancelar");
    EXPECT_FALSE(std::filesystem::exists(archivo()));
    abrir("[General]\nLecciones=2\n[Lecciones]\nLeccion1= \n");
    EXPECT_NE(control<QPushButton>("planDeInicio"), nullptr);
    abrir(kPlan);
    EXPECT_EQ(control<QPushButton>("planDeInicio"), nullptr);

    // With the dialogs in English, the starter plan is said in English, and shown so.
    std::filesystem::remove(archivo());
    const Traducciones ingles({"en-GB"});
    abrir(std::nullopt);
    pulsar("planDeInicio");
    EXPECT_TRUE(control<QRadioButton>("ingles")->isChecked());
    pulsar("guardar");
    EXPECT_EQ(leer("General", "Idioma"), "ingles");
}

TEST_F(AvanzadoTest, CancelEscapeAndCloseWriteNothing) {
    const std::vector<std::function<void(Avanzado&)>> salidas = {
        [this](Avanzado&) { QTest::mouseClick(control<QPushButton>("cancelar"), Qt::LeftButton); },
        [this](Avanzado&) { QTest::keyClick(edicion("linea"), Qt::Key_Escape); },
        [](Avanzado& d) { d.close(); },
    };
    for (size_t i = 0; i < salidas.size(); ++i) {
        abrir(kPlan);
        teclear(edicion("tiempoBit"), "9");
        teclear(edicion("linea"), "8");
        pulsarFila(2);
        CerradorModal descartar(responder(QMessageBox::Yes));
        salidas[i](*dlg);
        EXPECT_EQ(descartar.titulos, std::vector<QString>{"Tablero"}) << i;
        EXPECT_EQ(dlg->result(), QDialog::Rejected) << i;
        EXPECT_FALSE(dlg->isVisible()) << i;
        EXPECT_EQ(readFile(archivo()), kPlan) << i;
    }
    std::filesystem::remove(archivo());
    abrir(std::nullopt);
    QTest::mouseClick(control<QPushButton>("cancelar"), Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(archivo()));
}

TEST_F(AvanzadoTest, ANonNumberStopsSavingWithOneMessage) {
    abrir(kPlan);
    teclear(edicion("tiempoBit"), "abc");
    teclear(edicion("linea"), "3");
    QTest::mouseClick(control<QPushButton>("guardar"), Qt::LeftButton);
    EXPECT_EQ(avisos.mensajes, std::vector<QString>{kTiempoNoEsNumero});
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(readFile(archivo()), kPlan);
    EXPECT_EQ(QApplication::focusWidget(), edicion("tiempoBit"));
    EXPECT_EQ(edicion("tiempoBit")->selectedText(), "abc");
}

TEST_F(AvanzadoTest, ANonNumberKeepsTheEditLineOnItsRowWhenAnotherIsSelected) {
    abrir(kPlan);
    teclear(edicion("pasesPorLeccion"), "x");
    teclear(edicion("linea"), "6");
    pulsarFila(1);
    // The field is marked: its line says why (its box comes when it is left).
    EXPECT_TRUE(avisos.mensajes.empty());
    EXPECT_EQ(control<QLabel>("avisoGeneral")->text(),
              QString::fromUtf8("Pases por lección: escriba un número entero."));
    EXPECT_EQ(filas(), QStringList({"1,2,3", "1-5", "10,20,5-7"}));
    EXPECT_EQ(dlg->m_filaEditada, 0);
    EXPECT_EQ(edicion("linea")->text(), "6");

    teclear(edicion("pasesPorLeccion"), "2");  // mended: the next choice commits to row 0
    pulsarFila(2);
    EXPECT_EQ(filas(), QStringList({"6", "1-5", "10,20,5-7"}));
    EXPECT_EQ(edicion("linea")->text(), "10,20,5-7");
}

TEST_F(AvanzadoTest, AFailedCheckPutsTheSelectionBackOnTheRowBeingEdited) {
    abrir(kPlan);
    // Put there while the edit line has the keyboard: the field is marked, and never left.
    edicion("linea")->setFocus();
    edicion("tiempoBit")->setText("x");
    teclear(edicion("linea"), "111");
    pulsarFila(2);
    QCoreApplication::processEvents();
    // Said in the line under the general values, without a box.
    EXPECT_TRUE(avisos.mensajes.empty());
    EXPECT_EQ(control<QLabel>("avisoGeneral")->text(), kTiempoNoEsNumero);
    EXPECT_EQ(dlg->m_filaEditada, 0);
    EXPECT_EQ(dlg->m_lista->currentRow(), 0);
    EXPECT_EQ(dlg->m_lista->selectedItems(), QList<QListWidgetItem*>{dlg->m_lista->item(0)});
    // The same by the keyboard, from the row now highlighted.
    dlg->m_lista->setFocus();
    QTest::keyClick(dlg->m_lista, Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_TRUE(avisos.mensajes.empty());
    EXPECT_EQ(dlg->m_lista->currentRow(), 0);
    EXPECT_TRUE(dlg->m_lista->item(0)->isSelected());

    // What is typed next, with the time mended, goes into the highlighted row: lesson 1.
    teclear(edicion("tiempoBit"), "40");
    teclear(edicion("linea"), "333");
    {
        CerradorModal cerrador(responderCon("Guardar de todos modos"));  // more balls than fit
        QTest::keyClick(edicion("linea"), Qt::Key_Return);
    }
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(leer("Lecciones", "Leccion1"), "333");
    EXPECT_EQ(leer("Lecciones", "Leccion3"), "10,20,5-7");
}

TEST_F(AvanzadoTest, NoLessonsGiveAnEmptyListAndSaveOnlyTheGeneralValues) {
    abrir("[General]\nLecciones=0\n");
    EXPECT_EQ(dlg->m_lista->count(), 0);
    EXPECT_EQ(edicion("linea")->text(), "");
    EXPECT_EQ(dlg->m_filaEditada, -1);
    teclear(edicion("linea"), "1,2");
    teclear(edicion("tiempoBit"), "30");
    QTest::mouseClick(control<QPushButton>("guardar"), Qt::LeftButton);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(readFile(archivo()), "[General]\nLecciones=0\nTiempoBit=30\n");
}

TEST_F(AvanzadoTest, ANegativeCountShowsAtMostTheRowLimit) {
    abrir("[General]\nLecciones=-1\n[Lecciones]\nLeccion1=1\nLeccion1000=1000\n");
    EXPECT_EQ(dlg->m_lecciones, 4294967295u);
    ASSERT_EQ(dlg->m_lista->count(), static_cast<int>(Avanzado::kFilasMaximas));
    EXPECT_EQ(dlg->m_lista->item(0)->text(), "1");
    EXPECT_EQ(dlg->m_lista->item(999)->text(), "1000");
}

// At the smallest size and enlarged: the list takes the room gained, the rest keeps clear;
// also with one more setting in the "General" group, made as a new setting's row is.
TEST_F(AvanzadoTest, NoGroupFrameCrossesAControlOrALabel) {
    const struct {
        double escala;
        QSize mas;
        bool otraFila;
    } casos[] = {{1.0, {0, 0}, false}, {1.25, {0, 0}, false}, {1.0, {300, 200}, false}, {1.0, {0, 0}, true}};
    for (const auto& [escala, mas, otraFila] : casos) {
        SCOPED_TRACE(escala);
        SCOPED_TRACE(mas.width());
        SCOPED_TRACE(otraFila);
        FuenteEscalada fuente(escala);
        abrir(kPlan);
        if (otraFila) {
            QGroupBox* general = nullptr;
            for (auto* g : dlg->findChildren<QGroupBox*>())
                if (g->title() == "General") general = g;
            ASSERT_NE(general, nullptr);
            auto* filas = qobject_cast<QFormLayout*>(general->layout());
            ASSERT_NE(filas, nullptr);
            const int alto = dlg->height();
            filas->addRow(QStringLiteral("Pa&ntalla:"), new QComboBox(general));
            // Once the groups, then the area that scrolls them, are laid out again.
            EXPECT_TRUE(QTest::qWaitFor([&] { return dlg->height() > alto; })) << dlg->height();
        }
        const QSize lista = dlg->m_lista->size();
        const QRect guardar = control<QPushButton>("guardar")->geometry();
        dlg->resize(dlg->minimumSize() + mas);
        EXPECT_EQ(dlg->m_lista->size(), lista + mas);
        EXPECT_EQ(control<QPushButton>("guardar")->geometry(), guardar.translated(0, mas.height()));
        const std::vector<QWidget*> controles = controlesVisibles(dlg.get());
        const auto nombre = [](QWidget* w) {
            auto* etiqueta = qobject_cast<QLabel*>(w);
            return (etiqueta ? etiqueta->text() : w->objectName()).toStdString();
        };
        for (auto* grupo : dlg->findChildren<QGroupBox*>()) {
            // Inside the frame and below the title, or clear of the whole group.
            const QRect interior = grupo->contentsRect().translated(enDialogo(grupo).topLeft());
            for (auto* c : controles) {
                if (!enDialogo(c).intersects(enDialogo(grupo))) continue;
                EXPECT_TRUE(interior.contains(enDialogo(c)))
                    << grupo->title().toStdString() << " / " << nombre(c);
            }
        }
        for (size_t i = 0; i < controles.size(); ++i) {
            EXPECT_TRUE(dlg->rect().contains(enDialogo(controles[i]))) << nombre(controles[i]);
            if (auto* etiqueta = qobject_cast<QLabel*>(controles[i])) {
                EXPECT_GE(etiqueta->height(), etiqueta->heightForWidth(etiqueta->width()))
                    << nombre(etiqueta);
            }
            for (size_t j = i + 1; j < controles.size(); ++j)
                EXPECT_FALSE(enDialogo(controles[i]).intersects(enDialogo(controles[j])))
                    << nombre(controles[i]) << " / " << nombre(controles[j]);
        }
    }
}

// The row commands and the try-out stand in one column beside the edit line and the list, each
// one button high, with the try-out's number under "Probar"; every button's words fit it. With a
// plan and without one (the starter plan's button under the list), in both languages, at the
// smallest size and enlarged. (Run again at 144 dpi.)
TEST_F(AvanzadoTest, TheRowCommandsFormOneColumnBesideTheListAndEveryTextFits) {
    for (const char* idioma : {"es-ES", "en-GB"}) {
        const Traducciones traducciones({QString::fromLatin1(idioma)});
        for (const std::optional<std::string>& plan :
             {std::optional<std::string>(kPlan), std::optional<std::string>()}) {
            for (const QSize mas : {QSize(0, 0), QSize(200, 300)}) {
                SCOPED_TRACE(testing::Message()
                             << idioma << (plan ? " plan" : " empty") << " +" << mas.width());
                std::filesystem::remove(archivo());
                abrir(plan);
                edicion("numeroPrueba")->setFocus();
                dlg->resize(dlg->minimumSize() + mas);
                const QRect lista = enDialogo(dlg->m_lista);
                const QRect linea = enDialogo(edicion("linea"));
                QRect anterior;
                for (const char* nombre : {"anadir", "quitar", "subir", "bajar", "probar"}) {
                    SCOPED_TRACE(nombre);
                    const QRect r = enDialogo(control<QPushButton>(nombre));
                    EXPECT_GT(r.left(), std::max(lista.right(), linea.right()));
                    EXPECT_EQ(r.height(), control<QPushButton>(nombre)->sizeHint().height());
                    EXPECT_GE(r.top(), linea.top());
                    EXPECT_LE(r.bottom(), lista.bottom());
                    if (!anterior.isNull()) {
                        EXPECT_EQ(r.left(), anterior.left());
                        EXPECT_EQ(r.width(), anterior.width());
                        // Next under the one before: nothing between them.
                        EXPECT_GT(r.top(), anterior.bottom());
                        EXPECT_LT(r.top() - anterior.bottom(), r.height() / 2);
                    }
                    anterior = r;
                }
                // The try-out's number, and its label, right under "Probar", within its column.
                const QRect probar = anterior;
                const QRect numero = enDialogo(edicion("numeroPrueba"));
                EXPECT_GT(numero.top(), probar.bottom());
                EXPECT_LT(numero.top() - probar.bottom(), probar.height() / 2);
                EXPECT_GE(numero.left(), probar.left());
                EXPECT_LE(numero.right(), probar.right());
                QLabel* etiqueta = nullptr;
                for (auto* l : dlg->findChildren<QLabel*>())
                    if (l->buddy() == edicion("numeroPrueba")) etiqueta = l;
                ASSERT_NE(etiqueta, nullptr);
                // The focus ring went with the focused control.
                QWidget* anillo = dlg->findChild<QWidget*>("marcoFoco");
                ASSERT_NE(anillo, nullptr);
                EXPECT_TRUE(anillo->isVisible());
                EXPECT_EQ(anillo->geometry().center(), numero.center());
                EXPECT_GE(enDialogo(etiqueta).left(), probar.left());
                EXPECT_LT(enDialogo(etiqueta).right(), numero.left());
                // Every button shows its words whole.
                for (auto* b : dlg->findChildren<QPushButton*>()) {
                    if (!b->isVisible()) continue;
                    const QString texto = QString(b->text()).remove(u'&');
                    EXPECT_GE(b->width(), b->sizeHint().width()) << texto.toStdString();
                    EXPECT_LT(b->fontMetrics().horizontalAdvance(texto), b->width()) << texto.toStdString();
                }
                if (!plan) {
                    auto* inicio = control<QPushButton>("planDeInicio");
                    ASSERT_NE(inicio, nullptr);
                    EXPECT_GT(enDialogo(inicio).top(), lista.bottom());
                }
                dlg.reset();
            }
        }
    }
}

TEST_F(AvanzadoTest, TabOrderFollowsTheLayoutWithTheLanguageAsOneStop) {
    abrir(kPlan);
    pulsarFila(1);  // a row that can go up and down
    edicion("tiempoBit")->setFocus();
    QStringList orden;
    for (int i = 0; i < 16; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        orden << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(orden, QStringList({"pasesPorLeccion", "pantalla", "ingles", "voz", "linea", "lista", "anadir",
                                  "quitar", "subir", "bajar", "probar", "numeroPrueba", "planPorDias",
                                  "guardar", "cancelar", "tiempoBit"}));

    // In the group, the arrow keys move the choice; Shift+Tab comes back to the checked one.
    QTest::keyClick(edicion("tiempoBit"), Qt::Key_Tab);
    QTest::keyClick(edicion("pasesPorLeccion"), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), control<QRadioButton>("espanol"));
    EXPECT_TRUE(control<QRadioButton>("espanol")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("ingles")->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(edicion("linea"), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), control<QRadioButton>("espanol"));
}

TEST_F(AvanzadoTest, AddingARowGivesItTheEditLineAndSavingWritesTheCount) {
    abrir(kPlan);
    teclear(edicion("linea"), "2,2");  // still lesson 1's
    pulsarFila(2);
    pulsar("anadir");  // after the last row
    EXPECT_EQ(filas(), QStringList({"2,2", "1-5", "10,20,5-7", ""}));
    EXPECT_EQ(filaElegida(), 3);
    EXPECT_EQ(dlg->m_filaEditada, 3);
    EXPECT_EQ(edicion("linea")->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), edicion("linea"));
    teclear(edicion("linea"), "8,9");
    pulsar("guardar");
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    // The key left beyond the old count is simply written over.
    EXPECT_EQ(readFile(archivo()), planCon({{"Lecciones=3", "Lecciones=4"},
                                            {"Leccion1=1,2,3", "Leccion1=2,2"},
                                            {"Leccion4=99", "Leccion4=8,9"}}));
    EXPECT_TRUE(avisos.mensajes.empty());
}

TEST_F(AvanzadoTest, CancelAfterAddingOrRemovingWritesNothing) {
    abrir(kPlan);
    pulsar("anadir");
    teclear(edicion("linea"), "4");
    {
        CerradorModal descartar(responder(QMessageBox::Yes));
        pulsar("cancelar");
    }
    EXPECT_EQ(readFile(archivo()), kPlan);

    abrir(kPlan);
    CerradorModal siempreSi(responder(QMessageBox::Yes));
    pulsar("quitar");
    pulsar("cancelar");
    EXPECT_EQ(siempreSi.titulos.size(), 2u);
    EXPECT_EQ(readFile(archivo()), kPlan);
}

TEST_F(AvanzadoTest, RemovingAsksWhenTheRowHoldsText) {
    abrir(kPlan);
    pulsarFila(2);
    {
        CerradorModal cerrador(responder(QMessageBox::No));
        pulsar("quitar");
        EXPECT_EQ(cerrador.titulos, std::vector<QString>{"Tablero"});
    }
    EXPECT_EQ(filas().size(), 3);
    {
        CerradorModal cerrador(responder(QMessageBox::Yes));
        pulsar("quitar");
        EXPECT_EQ(cerrador.titulos.size(), 1u);
    }
    EXPECT_EQ(filas(), QStringList({"1,2,3", "1-5"}));
    EXPECT_EQ(filaElegida(), 1);  // the edit line goes to the row above, the last one
    pulsar("anadir");
    {
        CerradorModal cerrador;  // an empty row goes without a question
        pulsar("quitar");
        EXPECT_TRUE(cerrador.titulos.empty());
    }
    EXPECT_EQ(filas(), QStringList({"1,2,3", "1-5"}));
    pulsar("guardar");
    // Today's lesson and pass stay; the removed lesson's key goes with it (Leccion4, beyond the
    // count already, is no lesson of the plan and stays).
    EXPECT_EQ(readFile(archivo()), planCon({{"Lecciones=3", "Lecciones=2"}, {"Leccion3=10,20,5-7\n", ""}}));
}

TEST_F(AvanzadoTest, RemovingTheEditedRowMovesTheEditLineUpAndDropsItsText) {
    abrir(kPlan);
    pulsarFila(2);
    teclear(edicion("linea"), "x");
    {
        CerradorModal cerrador(responder(QMessageBox::Yes));
        pulsar("quitar");
    }
    EXPECT_EQ(filas(), QStringList({"1,2,3", "1-5"}));
    EXPECT_EQ(filaElegida(), 1);
    EXPECT_EQ(dlg->m_filaEditada, 1);
    EXPECT_EQ(edicion("linea")->text(), "1-5");
    pulsar("guardar");
    EXPECT_EQ(leer("General", "Lecciones"), "2");
    EXPECT_EQ(leer("Lecciones", "Leccion3"), "<none>");
}

TEST_F(AvanzadoTest, TheHelpKeyWorksHereToo) {
    abrir(kPlan);
    CerradorModal cerrador;
    QTest::keyClick(edicion("linea"), Qt::Key_F1);
    EXPECT_EQ(cerrador.titulos, std::vector<QString>{"Ayuda de Tablero"});
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(AvanzadoTest, TheOnlyRowIsNeverRemoved) {
    abrir("[General]\nLecciones=2\n[Lecciones]\nLeccion1=1\n");
    auto* quitar = control<QPushButton>("quitar");
    EXPECT_TRUE(quitar->isEnabled());
    pulsarFila(1);
    pulsar("quitar");  // an empty row: no question
    EXPECT_EQ(filas(), QStringList({"1"}));
    EXPECT_FALSE(quitar->isEnabled());
    dlg->OnBnClickedQuitar();
    EXPECT_EQ(filas(), QStringList({"1"}));
    pulsar("anadir");
    EXPECT_TRUE(quitar->isEnabled());
}

TEST_F(AvanzadoTest, AddingFromAnOddCount) {
    struct Caso {
        std::string archivo;
        QStringList antes, despues;
        std::string lecciones;  // "Lecciones" after saving
    };
    const Caso casos[] = {
        // More lessons than keys: the missing ones show empty; adding goes after the last shown.
        {"[General]\nLecciones=4\n[Lecciones]\nLeccion1=1\n", {"1", "", "", ""}, {"1", "", "", "", "7"}, "5"},
        {"[General]\nLecciones=0\n", {}, {"7"}, "1"},
        {"", {""}, {"", "7"}, "2"},  // no file: one lesson
    };
    for (const auto& c : casos) {
        std::filesystem::remove(archivo());
        abrir(c.archivo.empty() ? std::nullopt : std::optional(c.archivo));
        EXPECT_EQ(filas(), c.antes) << c.archivo;
        if (dlg->m_lista->count() > 0) pulsarFila(dlg->m_lista->count() - 1);
        pulsar("anadir");
        teclear(edicion("linea"), "7");
        pulsar("guardar");
        EXPECT_EQ(leer("General", "Lecciones"), c.lecciones) << c.archivo;
        EXPECT_EQ(
            leer("Lecciones",
                 common::settings::LessonKey(static_cast<int64_t>(std::stoul(c.lecciones))).name.c_str()),
            "7")
            << c.archivo;
    }
}

TEST_F(AvanzadoTest, AddingStopsAtTheRowCapWithAMessage) {
    for (const char* cuenta : {"-1", "1000"}) {
        abrir(std::string("[General]\nLecciones=") + cuenta + "\n");
        pulsar("anadir");
        ASSERT_EQ(avisos.mensajes.size(), 1u) << cuenta;
        EXPECT_TRUE(avisos.mensajes[0].contains("1000")) << avisos.mensajes[0].toStdString();
        avisos.mensajes.clear();
        EXPECT_EQ(dlg->m_lista->count(), 1000);
        pulsar("guardar");
        EXPECT_EQ(leer("General", "Lecciones"), cuenta);  // the count is written only when rows changed
    }
}

// A plan of `n` lessons holding "1".."n", today's being `hoy`.
std::string planDe(int n, int hoy) {
    std::string r = "[General]\nLecciones=" + std::to_string(n) + "\nLeccionActual=" + std::to_string(hoy) +
                    "\nPaseActual=1\n[Lecciones]\n";
    for (int i = 1; i <= n; ++i) r += "Leccion" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    return r;
}

TEST_F(AvanzadoTest, OpensOnTodaysLessonInViewWithTwelveRowsShown) {
    const struct {
        int hoy, fila;
    } casos[] = {{25, 24}, {1, 0}, {30, 29}, {0, 0}, {31, 0}};  // beyond the plan: the first
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hoy);
        abrir(planDe(30, c.hoy));
        EXPECT_EQ(filaElegida(), c.fila);
        EXPECT_EQ(dlg->m_filaEditada, c.fila);
        EXPECT_EQ(edicion("linea")->text(), QString::number(c.fila + 1));
        QListWidget* lista = dlg->m_lista;
        EXPECT_TRUE(lista->viewport()->rect().contains(lista->visualItemRect(lista->item(c.fila))));
        EXPECT_GE(lista->viewport()->height() / lista->visualItemRect(lista->item(0)).height(),
                  Avanzado::kFilasVisibles);
    }
}

TEST_F(AvanzadoTest, RowsMoveAndInsertAndTodaysLessonFollowsItsRow) {
    abrir(planDe(5, 3));
    pulsarFila(1);
    pulsar("subir");
    EXPECT_EQ(filas(), QStringList({"2", "1", "3", "4", "5"}));
    EXPECT_EQ(filaElegida(), 0);
    EXPECT_FALSE(control<QPushButton>("subir")->isEnabled());  // the first row goes no higher
    teclear(edicion("linea"), "2,6");                          // the edit line moved with its row
    pulsar("bajar");
    pulsar("bajar");
    EXPECT_EQ(filas(), QStringList({"1", "3", "2,6", "4", "5"}));
    EXPECT_EQ(filaElegida(), 2);
    EXPECT_EQ(edicion("linea")->text(), "2,6");
    pulsar("anadir");  // after the edited row
    EXPECT_EQ(filas(), QStringList({"1", "3", "2,6", "", "4", "5"}));
    EXPECT_EQ(filaElegida(), 3);
    teclear(edicion("linea"), "9");
    pulsarFila(5);
    pulsar("bajar");  // the last row goes no lower
    EXPECT_FALSE(control<QPushButton>("bajar")->isEnabled());
    pulsar("guardar");
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(readFile(archivo()),
              "[General]\nLecciones=6\nLeccionActual=2\nPaseActual=1\n[Lecciones]\n"
              "Leccion1=1\nLeccion2=3\nLeccion3=2,6\nLeccion4=9\nLeccion5=4\nLeccion6=5\n");
    EXPECT_TRUE(avisos.mensajes.empty());
}

TEST_F(AvanzadoTest, RemovingTodaysLessonOrAnotherKeepsTodaysWithinThePlan) {
    const struct {
        int hoy, quitada;
        const char* leccionActual;  // after saving
    } casos[] = {
        {3, 2, "3"},  // today's removed: the next lesson takes its place
        {5, 4, "4"},  // the last removed: the one before it
        {4, 1, "3"},  // one before today's: the same lesson, one place up
        {2, 4, "2"},  // one after: unchanged
        {9, 0, "4"},  // beyond the plan already: brought within it
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.hoy);
        abrir(planDe(5, c.hoy));
        pulsarFila(c.quitada);
        {
            CerradorModal si(responder(QMessageBox::Yes));
            pulsar("quitar");
            EXPECT_EQ(si.titulos.size(), 1u);
        }
        pulsar("guardar");
        EXPECT_EQ(leer("General", "LeccionActual"), c.leccionActual);
        EXPECT_EQ(leer("General", "Lecciones"), "4");
    }
}

TEST_F(AvanzadoTest, DroppingUnsavedChangesIsAskedFirst) {
    // "No" keeps the dialog open with what was typed; a dialog left as it opened asks nothing.
    abrir(kPlan);
    teclear(edicion("linea"), "5,6");
    {
        CerradorModal no(responder(QMessageBox::No));
        QTest::keyClick(edicion("linea"), Qt::Key_Escape);
        EXPECT_EQ(no.titulos, std::vector<QString>{"Tablero"});
    }
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(edicion("linea")->text(), "5,6");
    teclear(edicion("linea"), "1,2,3");  // back as it was
    {
        CerradorModal ninguna;
        pulsar("cancelar");
        EXPECT_TRUE(ninguna.titulos.empty());
    }
    EXPECT_FALSE(dlg->isVisible());

    // Text typed only into a just-added row is asked about before the row goes.
    abrir(kPlan);
    pulsar("anadir");
    teclear(edicion("linea"), "7");
    {
        CerradorModal no(responder(QMessageBox::No));
        pulsar("quitar");
        EXPECT_EQ(no.titulos.size(), 1u);
    }
    EXPECT_EQ(filas(), QStringList({"1,2,3", "", "1-5", "10,20,5-7"}));
    EXPECT_EQ(edicion("linea")->text(), "7");
}

TEST_F(AvanzadoTest, ANonNumberStopsAddingAndRemoving) {
    abrir(kPlan);
    teclear(edicion("tiempoBit"), "x");
    pulsar("anadir");
    pulsar("quitar");
    EXPECT_EQ(avisos.mensajes, std::vector<QString>(2, kTiempoNoEsNumero));
    EXPECT_EQ(filas().size(), 3);
    EXPECT_EQ(QApplication::focusWidget(), edicion("tiempoBit"));
}

TEST_F(AvanzadoTest, EachRowShowsItsLessonNumberBeforeItsText) {
    abrir("[General]\nLecciones=3\n[Lecciones]\nLeccion2=5\n");
    QListWidget* lista = dlg->m_lista;
    const QImage imagen = lista->viewport()->grab().toImage();
    const QColor fondo = lista->palette().color(QPalette::Button);
    // The dark pixels of a row's gutter (a box as wide as the widest number, from the left).
    auto numero = [&](int fila) {
        const QRect r = lista->visualItemRect(lista->item(fila));
        const int ancho = lista->fontMetrics().horizontalAdvance("1000");
        QImage canal = imagen.copy(r.left(), r.top(), ancho + 4, r.height());
        int oscuros = 0;
        for (int y = 0; y < canal.height(); ++y)
            for (int x = 0; x < canal.width(); ++x)
                oscuros += qGray(canal.pixel(x, y)) < qGray(fondo.rgb()) / 2;
        return std::make_pair(oscuros, canal);
    };
    for (int fila = 0; fila < 3; ++fila) EXPECT_GT(numero(fila).first, 0) << fila;  // empty rows too
    EXPECT_NE(numero(0).second, numero(1).second);
    EXPECT_NE(numero(1).second, numero(2).second);
    EXPECT_EQ(filas(), QStringList({"", "5", ""}));  // not part of the text
}

}  // namespace
