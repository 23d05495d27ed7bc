// The dialogs' language: chosen from the preferred languages, English from the embedded
// translation, Spanish as written, and Qt's own texts in the same language.
#include "tablero/dialogos/traducciones.h"

#include "tablero/dialogos/about_dlg.h"
#include "tablero/dialogos/avanzado.h"
#include "tablero/dialogos/ayuda.h"
#include "tablero/dialogos/curso_dlg.h"
#include "tablero/dialogos/diario_dlg.h"
#include "tablero/dialogos/tablero_dlg.h"
#include "tablero/dialogos/voz_dlg.h"
#include "tablero/plan/vista_previa.h"
#include "tests/support/temp_dir.h"
#include "tests/tablero/qt_prueba.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace tablero;

using testsupport::ScopedCwd;
using testsupport::TempDir;

namespace {

// Builds dialogs under a chosen list of preferred languages and compares the texts they show with
// the ones expected in Spanish and English. Tests that need a language create a Traducciones
// object first and the widgets after it, so the widgets take their texts from it and are destroyed
// before it. The fixture supplies a temporary working directory with a small settings file, which
// the numbers in the expected texts depend on. Texts collected from a window come back sorted, so
// ordenados() sorts the expected list too and that list can be written in any order. Where a text
// appears in no collected widget, the translation is asked for directly.
QStringList ordenados(QStringList textos) {
    textos.sort();
    return textos;
}

// Both lists are passed in, so the choice is tested apart from the machine's locale and from the
// translations really present.
TEST(ElegirIdioma, TheFirstPreferredLanguageThatIsSpokenElseSpanish) {
    struct Caso {
        QStringList preferidos, traducidos;
        QString idioma;
    };
    // The order of preference decides. With {"fr-FR", "en-GB"} and "en" translated, French is
    // passed over and the answer is "en"; with {"es-MX", "en-US"} the search stops at Spanish,
    // although "es" is not in the list of translations, because the texts are written in it. An
    // empty list on either side ends in "es".
    const Caso casos[] = {
        {{"en-GB", "en"}, {"en"}, "en"},
        {{"en_US.UTF-8"}, {"en"}, "en"},
        {{"es-ES", "es"}, {"en"}, "es"},
        {{"C"}, {"en"}, "es"},
        {{"fr-FR", "fr"}, {"en"}, "es"},     // no translation: Spanish as written
        {{"fr-FR", "en-GB"}, {"en"}, "en"},  // the next preference that has one
        {{"es-MX", "en-US"}, {"en"}, "es"},
        {{}, {"en"}, "es"},
        {{"en-GB"}, {}, "es"},
        {{"xx-Bogus", "de"}, {"en", "de"}, "de"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(elegirIdioma(c.preferidos, c.traducidos), c.idioma) << c.preferidos.join(',').toStdString();
}

// If "en" were not in this list, elegirIdioma would answer "es" to an English user, as the row
// with no translations in the table above shows.
TEST(ElegirIdioma, EnglishIsEmbedded) { EXPECT_TRUE(idiomasTraducidos().contains("en")); }

class TraduccionesTest : public ::testing::Test {
protected:
    // The application has to exist before a test creates its first widget, which Qt requires. The
    // settings are written here, before a test body runs, so that the dialogs find them when they
    // are built.
    void SetUp() override {
        asegurarAplicacion();
        cwd.emplace(dir.path());
        // The expected texts rest on these two values: 3 lessons give "of 3" and the range "from 1
        // to 3", and 2 passes give "of 2". No lesson has its content set, which is why the dialogs
        // offer a starter plan.
        testsupport::writeFile(dir / "Tablero.ini", "[General]\nLecciones=3\nPasesPorLeccion=2\n");
    }

    // The title and the texts of `ventana`'s buttons, labels and group boxes, sorted.
    static QStringList textos(QWidget* ventana) {
        // The search goes through nested widgets at any depth and does not look at visibility, so
        // a hidden button or label counts as well. Texts in tables and input fields are left out.
        QStringList r{ventana->windowTitle()};
        for (QWidget* w : ventana->findChildren<QWidget*>()) {
            // As shown: an access key's mark is not part of the text.
            if (auto* b = qobject_cast<QAbstractButton*>(w)) r << QString(b->text()).remove(u'&');
            else if (auto* l = qobject_cast<QLabel*>(w)) r << QString(l->text()).remove(u'&');
            else if (auto* g = qobject_cast<QGroupBox*>(w)) r << g->title();
        }
        // Widgets without text would add empty entries that say nothing about the language.
        // Repeated texts stay, so a text shown twice must be expected twice.
        r.removeAll(QString());
        // Sorting makes the comparison independent of the order in which a dialog creates its
        // widgets.
        r.sort();
        return r;
    }

    // The message box's OK button and a line edit's context menu: Qt's own texts.
    static QStringList textosDeQt() {
        // The box is built and never shown: its button already has its text by then, in the
        // language in force at that moment.
        QMessageBox caja(QMessageBox::Warning, "Tablero", "x", QMessageBox::Ok);
        QStringList r{caja.button(QMessageBox::Ok)->text()};
        QLineEdit linea;
        // The caller owns the menu this returns. Being declared after the line edit, it is deleted
        // before it.
        std::unique_ptr<QMenu> menu(linea.createStandardContextMenu());
        // An action's text may carry its shortcut after a tab, as in "Select All" followed by
        // Ctrl+A; the part before the tab is kept. The '&' marks stay here, unlike in textos(), so
        // expected lists must include them.
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) r << a->text().section('\t', 0, 0);
        return r;
    }

    // Declared before cwd and so destroyed after it: the folder outlives the object that makes it
    // the working directory.
    TempDir dir;
    // Optional because the directory is entered in SetUp, once the application exists, and not
    // when the fixture is constructed.
    std::optional<ScopedCwd> cwd;
};

TEST_F(TraduccionesTest, EnglishDialogsWithQtsEnglishTexts) {
    // Has to live as long as the texts are being checked: the translation is removed when this
    // object is destroyed.
    const Traducciones traducciones({"en-GB"});
    EXPECT_EQ(traducciones.idioma(), "en");
    CTableroDlg principal;
    // "Pass: " keeps its final space, since textos() removes access marks but does not trim.
    EXPECT_EQ(textos(&principal),
              ordenados({"Tablero", "Start", "Advanced...", "Quit",
                         "Today's lesson:", "Content:", "Pass: ", "of 3", "of 2", "Use a starter plan",
                         QString::fromUtf8("Plan by days…"), "Type the lesson's numbers in Advanced…",
                         "Today: no lesson yet", QString::fromUtf8("Diary…")}));
    Avanzado avanzado;
    // The settings file gives no time per card, so "4 s per card" shows the default: 40 tenths of
    // a second. The starter plan's 10 lessons of 5 numbers each run from 1-5 to 46-50.
    EXPECT_EQ(textos(&avanzado), ordenados({"Advanced settings...",
                                            "Language",
                                            "Spanish",
                                            "English",
                                            "Voice…",
                                            "Save",
                                            "Cancel",
                                            "What the lesson shows:",
                                            "Add lesson",
                                            "Remove lesson",
                                            "Move up",
                                            "Move down",
                                            "Try",
                                            "No.:",
                                            "Time per card (tenths of a second):",
                                            "Passes per lesson:",
                                            "Screen:",
                                            "List of lessons",
                                            "General",
                                            "4 s per card",
                                            "Empty lesson: Puntal would show a card without balls",
                                            "Use a starter plan: 10 lessons, 1-5 … 46-50",
                                            QString::fromUtf8("Plan by days…")}));
    DiarioDlg diario;
    // The legend is rich text, so its markup is taken from the widget itself for the comparison of
    // the whole dialog; its words are then checked separately by the two searches that follow.
    QLabel* leyenda = diario.findChild<QLabel*>("leyenda");
    EXPECT_EQ(textos(&diario),
              ordenados({"Diary", "Lessons per day, the last 30 days (today at the right):",
                         "Latest lessons: none yet; each lesson that ends will be noted here.", "Close",
                         QString(leyenda->text()).remove(u'&')}));
    EXPECT_TRUE(leyenda->text().contains("</span> complete&nbsp;")) << leyenda->text().toStdString();
    EXPECT_TRUE(leyenda->text().endsWith("</span> stopped")) << leyenda->text().toStdString();
    // The message box's button comes first in the list, before the context menu's entries.
    EXPECT_EQ(textosDeQt().first(), "OK");
    EXPECT_TRUE(textosDeQt().contains("Select All"));
    CAboutDlg acerca;
    EXPECT_EQ(textos(&acerca),
              ordenados({"About Tablero and Puntal", "Tablero, Puntal version 1.0",
                         "Made by the Puntal project.", "OK", "Reports and suggestions:",
                         "in the project's repository.", "Free software, under the MIT licence.",
                         "Provided as is, without warranty of any kind (see the LICENSE file)."}));
    // The checks' messages, each naming its field in the dialog's language.
    avanzado.findChild<QLineEdit*>("tiempoBit")->setText("x");
    {
        // Collects the messages within this block. Comparing the whole vector also proves that one
        // wrong field gives exactly one message.
        Avisos avisos;
        EXPECT_FALSE(avanzado.leerCampos());
        EXPECT_EQ(avisos.mensajes,
                  std::vector<QString>{"Time per card (tenths of a second): please type a whole number."});
    }
    // The main dialog reports in its own label and not in a message box. The settings allow
    // lessons 1 to 3, so 5 is out of range.
    teclear(principal.findChild<QLineEdit*>("leccion"), "5");
    EXPECT_EQ(principal.findChild<QLabel*>("aviso")->text(),
              "Today's lesson: please type a whole number from 1 to 3.");
    // The lesson is made valid again first, so that the message read next is about the pass.
    teclear(principal.findChild<QLineEdit*>("leccion"), "1");
    teclear(principal.findChild<QLineEdit*>("pase"), "x");
    EXPECT_EQ(principal.findChild<QLabel*>("aviso")->text(), "Pass: please type a whole number.");
    // A menu item and the help page's title are not among the widgets textos() reads, so their
    // translations are looked up by context and source text.
    EXPECT_EQ(CTableroDlg::tr("&Acerca de Tablero..."), "&About Tablero...");  // the window menu's item
    EXPECT_EQ(QCoreApplication::translate("Ayuda", "Ayuda de Tablero"), "Tablero help");  // F1's page
}

// Equations and written numbers in both languages: what the preview says of them and flags,
// and the help page's examples.
TEST_F(TraduccionesTest, EquationsAndWrittenNumbersAreSaidInBothLanguages) {
    // The strings are UTF-8, with accents, typographic quotes and a true minus sign, and must be
    // converted with fromUtf8; the language names are plain ASCII.
    struct Idioma {
        const char* nombre;
        const char* linea;
        const char* aviso;
        const char* ejemplo;
        const char* sinTiempo;  // at 0 tenths a card
        const char* corto;      // at 5
    };
    // At 40 tenths a card, 3+2= makes 3 cards, #7 makes 1 and 2-1= makes 3: 7 cards of 4 s, hence
    // 28 s. The division 10:3 adds none and gives a notice instead. With 5 tenths, 3 cards take
    // 1.5 s, shown as about 2 s.
    const Idioma idiomas[] = {
        {"es-ES",
         "7 tarjetas: 3 + 2 = 5: 3 tarjetas, #7: el número 7 escrito, 2 − 1 = 1: 3 tarjetas, ninguna (unos "
         "28 s)",
         "10:3 no da un número entero", "2 («más dos»)",
         "3 tarjetas: 3 + 2 = 5: 3 tarjetas (termina en cuanto se han dicho sus cuentas)",
         "3 tarjetas: 3 + 2 = 5: 3 tarjetas (unos 2 s o más: las cuentas esperan a sus palabras)"},
        {"en-GB",
         "7 cards: 3 + 2 = 5: 3 cards, #7: the number 7 written, 2 − 1 = 1: 3 cards, none (about 28 s)",
         "10:3 does not give a whole number", "2 (“plus two”)",
         "3 cards: 3 + 2 = 5: 3 cards (ends once its equations have been said)",
         "3 cards: 3 + 2 = 5: 3 cards (about 2 s or more: equations wait for their words)"},
    };
    for (const Idioma& i : idiomas) {
        SCOPED_TRACE(i.nombre);
        // Created anew in each round and destroyed at its end, so one language's translation does
        // not reach the next.
        const Traducciones traducciones({QString::fromLatin1(i.nombre)});
        const VistaPrevia v = vistaPrevia("3+2=,#7,2-1=,10:3", 40);
        EXPECT_EQ(v.linea, QString::fromUtf8(i.linea));
        // The list must hold this notice alone: the three valid parts raise none.
        EXPECT_EQ(v.avisos, QStringList{QString::fromUtf8(i.aviso)});
        // With no time per card there is no duration to calculate, so the line says what ends the
        // lesson instead.
        EXPECT_EQ(vistaPrevia("3+2=", 0).linea, QString::fromUtf8(i.sinTiempo));
        EXPECT_EQ(vistaPrevia("3+2=", 5).linea, QString::fromUtf8(i.corto));
        QString ayuda;
        {
            // Set up before the help page opens, because mostrarAyuda returns once the page is
            // closed. The handler gathers the labels' texts and then closes it, so the checks can
            // run afterwards.
            CerradorModal cerrador([&ayuda](QWidget* modal) {
                for (auto* l : modal->findChildren<QLabel*>()) ayuda += l->text();
                modal->close();
            });
            mostrarAyuda(nullptr);
        }
        // What a parent types is the same in both languages, so these examples are searched for
        // unchanged; the one with spoken words comes from the table.
        for (const char* ejemplo : {"3+2=", "5-3=", "2x3", "6:2", "1-5+1-5", "#7", "#1-10", "#3+2="})
            EXPECT_TRUE(ayuda.contains(QString::fromLatin1(ejemplo))) << ejemplo;
        EXPECT_TRUE(ayuda.contains(QString::fromUtf8(i.ejemplo))) << ayuda.toStdString();
    }
}

// The words a parent may not know ("bit", a pass, a range) are explained where they are typed.
TEST_F(TraduccionesTest, TheTermsAreExplainedInTooltipsInBothLanguages) {
    // The first field is the object name of an input field; the other two are fragments its
    // tooltip must contain, not the whole tooltip.
    struct Caso {
        const char* campo;
        const char* es;
        const char* en;
    };
    const Caso casos[] = {{"tiempoBit", "Un bit es una tarjeta", "A bit is a card"},
                          {"pasesPorLeccion", "Un pase es", "A pass is"},
                          {"linea", "1-5 muestra del 1 al 5", "1-5 shows 1 to 5"},
                          {"pase", "Un pase es", "A pass is"}};
    for (const bool ingles : {false, true}) {
        const Traducciones traducciones({QString::fromLatin1(ingles ? "en-GB" : "es-ES")});
        CTableroDlg principal;
        Avanzado avanzado;
        for (const auto& c : casos) {
            // Advanced is searched first and the main dialog after it, so a name present in both
            // would be checked in Advanced.
            auto* e = avanzado.findChild<QLineEdit*>(c.campo);
            if (!e) e = principal.findChild<QLineEdit*>(c.campo);
            // Stops the test here, since the next check uses the pointer.
            ASSERT_TRUE(e) << c.campo;
            EXPECT_TRUE(e->toolTip().contains(QString::fromUtf8(ingles ? c.en : c.es)))
                << c.campo << ": " << e->toolTip().toStdString();
        }
    }
}

// The access key a text marks: the character after a single '&', in lower case; none without.
QChar teclaDeAcceso(const QString& texto) {
    // The bound leaves out the last character, so a final '&' marks nothing and reading i + 1
    // stays inside the text. In "A && &B" the doubled mark is skipped and the result is 'b'.
    for (qsizetype i = 0; i + 1 < texto.size(); ++i) {
        if (texto[i] != u'&') continue;
        if (texto[i + 1] != u'&') return texto[i + 1].toLower();
        // Steps over the second half of "&&", which shows a literal '&'; otherwise it could be
        // taken for the start of a mark.
        ++i;
    }
    // A null QChar, which callers recognise with isNull().
    return {};
}

TEST_F(TraduccionesTest, EveryButtonAndLabelledFieldHasItsOwnAccessKeyInBothLanguages) {
    for (const char* idioma : {"es-ES", "en-GB"}) {
        SCOPED_TRACE(idioma);
        const Traducciones traducciones({QString::fromLatin1(idioma)});
        CTableroDlg principal;
        Avanzado avanzado;
        VozDlg voz({"5"}, "mama");
        CursoDlg curso;
        // The element type is spelled out because the four addresses have different types and none
        // could be deduced from them.
        for (QWidget* dialogo : std::initializer_list<QWidget*>{&principal, &avanzado, &voz, &curso}) {
            // Begun afresh for each dialog: keys must differ within one window, while two windows
            // may share one.
            QStringList teclas;
            for (auto* b : dialogo->findChildren<QAbstractButton*>()) {
                // The dialogs are never shown here, so isVisible() would be false for every
                // button; isHidden() is true just for those hidden on purpose.
                if (b->isHidden()) continue;  // e.g. the other voice's choice, with no other voice
                if (qobject_cast<QAbstractItemView*>(b->parent())) continue;  // a table's corner, Qt's own
                const QChar tecla = teclaDeAcceso(b->text());
                EXPECT_FALSE(tecla.isNull()) << b->text().toStdString();
                teclas << tecla;
            }
            for (auto* l : dialogo->findChildren<QLabel*>()) {
                // A label without a buddy leads to no field and needs no key.
                if (!l->buddy()) continue;
                const QChar tecla = teclaDeAcceso(l->text());
                EXPECT_FALSE(tecla.isNull()) << l->text().toStdString();
                teclas << tecla;
            }
            // The number fields all have a label that leads to them (a spin box's, to the box).
            for (auto* e : dialogo->findChildren<QLineEdit*>()) {
                // A spin box contains a line edit of its own, and the label belongs to the box, so
                // the box is what gets checked.
                QWidget* campo = qobject_cast<QAbstractSpinBox*>(e->parentWidget()) ? e->parentWidget() : e;
                // The field named "linea" is exempt from having a label's name.
                if (campo->objectName() != "linea") {
                    EXPECT_FALSE(nombreDeCampo(campo).isEmpty()) << campo->objectName().toStdString();
                }
            }
            // Buttons and labels are counted together, so a button and a field cannot share a key
            // either. With g, e and g the count would fall from 3 to 2 and the check would fail,
            // printing the keys that remain.
            const auto todas = teclas.size();
            teclas.removeDuplicates();
            EXPECT_EQ(teclas.size(), todas) << teclas.join(u' ').toStdString();
        }
    }
}

TEST_F(TraduccionesTest, SpanishDialogsWithQtsSpanishTextsInEveryOtherLanguage) {
    for (const char* idioma : {"es-ES", "C", "fr-FR"}) {
        // "C" and "fr-FR" have no translation of their own and must behave exactly like "es-ES",
        // Qt's texts included.
        const Traducciones traducciones({QString::fromLatin1(idioma)});
        EXPECT_EQ(traducciones.idioma(), "es");
        CTableroDlg principal;
        EXPECT_EQ(
            textos(&principal),
            ordenados({"Tablero", "Empezar", "Avanzado...", "Salir", QString::fromUtf8("Lección de hoy:"),
                       "Usar un plan de inicio", QString::fromUtf8("Plan por días…"),
                       "Contenido:", "Pase Actual: ", "de 3", "de 2",
                       QString::fromUtf8("Escriba los números de la lección en Avanzado…"),
                       QString::fromUtf8("Hoy: ninguna lección todavía"), QString::fromUtf8("Diario…")}))
            << idioma;
        // Compared in order and with access marks: the box's button, then the menu's seven entries
        // without their separators.
        EXPECT_EQ(textosDeQt(), QStringList({"Aceptar", "&Deshacer", "&Rehacer", "Cor&tar", "&Copiar",
                                             "&Pegar", "Borrar", "Seleccionar todo"}))
            << idioma;
    }
    // Removed again with the object: the tests' own application speaks Qt's English.
    EXPECT_EQ(textosDeQt().first(), "OK");
}

}  // namespace
