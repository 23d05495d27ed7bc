// The voice dialog without a sound server (none is reachable from this test program: the
// server address leads nowhere and no client may start one): the rows, the files, the names,
// and the message when there is no microphone. Recording itself is tried in voz_sonido_test.
#include "tablero/dialogos/voz_dlg.h"

#include "common/profile.h"
#include "tablero/dialogos/avanzado.h"
#include "tablero/sonido/toma.h"
#include "tablero/sonido/voz.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tests/tablero/qt_prueba.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace tablero;

using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

// Drives the voice dialog through its widgets and checks the result in three places: the table's
// rows, the files in the working directory and the messages shown. A recording is a file named by
// its number and the voice, such as 3mama.WAV, so tests prepare a state by writing files before
// abrir() creates the dialog. The helpers that find widgets need that dialog to be open. Notices
// gather in avisos, which tests clear between steps when they count them, while CerradorModal
// handles windows that would otherwise wait for a person. The sound settings are put in the
// environment before a dialog exists, so that no real server is used.
class VozDlgTest : public ::testing::Test {
protected:
    // Runs for each test because dir is new each time and both variables hold paths inside it.
    void SetUp() override {
        // This file is in the test's working directory and counts as one of its entries: the test
        // without a microphone expects to find it there alone.
        writeFile(dir / "client.conf", "autospawn = no\n");
        // The final 1 replaces a value already in the environment, so a developer's own sound
        // settings do not reach the test.
        setenv("PULSE_CLIENTCONFIG", (dir / "client.conf").c_str(), 1);
        // The socket named here is never created, so a connection has nothing to reach.
        setenv("PULSE_SERVER", ("unix:" + (dir / "ninguno").string()).c_str(), 1);
        asegurarAplicacion();
    }
    // If a dialog is already open, the new one is built before the old one is destroyed. Tests
    // that change the working directory therefore reset dlg themselves first.
    void abrir(const QStringList& lecciones, const QString& voz) {
        dlg = std::make_unique<VozDlg>(lecciones, voz);
        mostrarActiva(dlg.get());
    }
    template <class T>
    T* control(const QString& nombre) {
        // Gives null when no child has this name and type; callers use the result directly, so a
        // renamed widget stops the program at that point.
        return dlg->findChild<T*>(nombre);
    }
    QString faltanTexto() { return control<QLabel>("cuenta")->text(); }
    // The "Grabado" column of `numero`.
    QString estado(int numero) {
        // Looks the number up by the text in the first column, since the rows follow the plan's
        // order and a row's index is not its number. An empty answer means the number has no row.
        auto* tabla = control<QTableWidget>("numeros");
        for (int fila = 0; fila < tabla->rowCount(); ++fila)
            if (tabla->item(fila, 0)->text().toInt() == numero) return tabla->item(fila, 1)->text();
        return {};
    }
    // The button `que` acting on the row of `numero`, which becomes the current one.
    QPushButton* boton(const char* que, int numero) {
        // One button serves the whole table and acts on the current row, so asking for it selects
        // the row as well. Use the result before calling this for another number: the pointer
        // would be the same button, then aimed at the other row. A number without a row leaves the
        // selection as it was.
        auto* tabla = control<QTableWidget>("numeros");
        for (int fila = 0; fila < tabla->rowCount(); ++fila)
            if (tabla->item(fila, 0)->text().toInt() == numero) tabla->setCurrentCell(fila, 0);
        return control<QPushButton>(que);
    }
    // Read from top to bottom, so the result also shows the order of the rows.
    std::vector<int> numeros() {
        auto* tabla = control<QTableWidget>("numeros");
        std::vector<int> r;
        for (int fila = 0; fila < tabla->rowCount(); ++fila)
            r.push_back(tabla->item(fila, 0)->text().toInt());
        return r;
    }

    // The order of these members matters. cwd is constructed from dir, and destruction runs
    // backwards: the dialog goes first, while the message collector, the working directory and the
    // folder are still there.
    TempDir dir;
    ScopedCwd cwd{dir.path()};
    Avisos avisos;
    std::unique_ptr<VozDlg> dlg;
};

TEST_F(VozDlgTest, ThePlansNumbersComeFirstAndTheMissingOnesAreCountedAsRecordingsComeAndGo) {
    const std::string toma = imagenWave(std::vector<int16_t>{1, 2, 3});
    // Written in capitals although the dialog is opened for "mama": the file must be found
    // whatever its case, and deleted later under this name.
    writeFile(dir / "3MAMA.WAV", toma);
    // Not a number of the plan, so it must not change the count.
    writeFile(dir / "50mama.WAV", toma);
    writeFile(dir / "2mama.WAV", "");  // no take: there, but it cannot be used
    // The plan comes to 1, 2, 3 and 12: the second 3 adds no row and is not counted twice.
    abrir({"1-3", "12, 3"}, "mama");
    const std::vector<int> orden = numeros();
    // Must hold before five elements are copied from the start of the vector.
    ASSERT_EQ(orden.size(), 101u);
    EXPECT_EQ(std::vector<int>(orden.begin(), orden.begin() + 5), std::vector<int>({1, 2, 3, 12, 0}));
    // Of the plan's four numbers, 3 is the one with a usable file: 2 is empty, and 1 and 12 have
    // none.
    EXPECT_EQ(faltanTexto(), "1 de los 4 números del plan en su voz; los demás, con la voz de Puntal");
    EXPECT_TRUE(boton("escuchar", 3)->isEnabled());
    EXPECT_FALSE(boton("escuchar", 1)->isEnabled());
    EXPECT_EQ(estado(2), "no se puede usar: no es una grabación de Tablero (vacía o de otro formato)");
    // An unusable file cannot be played but can be deleted, so the user has a way to get rid of
    // it.
    EXPECT_FALSE(boton("escuchar", 2)->isEnabled());
    EXPECT_TRUE(boton("borrar", 2)->isEnabled());
    EXPECT_EQ(estado(3), "Sí");
    EXPECT_EQ(estado(1), "No");
    QTest::mouseClick(boton("borrar", 2), Qt::LeftButton);

    // The plan's last usable recording goes here, which brings the sentence for none.
    QTest::mouseClick(boton("borrar", 3), Qt::LeftButton);
    EXPECT_FALSE(std::filesystem::exists(dir / "3MAMA.WAV"));
    EXPECT_EQ(faltanTexto(), "Ninguno de los 4 números del plan en su voz: todos, con la voz de Puntal");
    EXPECT_FALSE(boton("borrar", 3)->isEnabled());

    // Another name is another voice: its own files.
    writeFile(dir / "1papa.WAV", toma);
    teclear(control<QLineEdit>("nombre"), "papa");
    EXPECT_EQ(faltanTexto(), "1 de los 4 números del plan en su voz; los demás, con la voz de Puntal");
    // These files appear without the dialog taking part. Changing the name to "pap" and back makes
    // it look at the folder again, and now 1, 2, 3 and 12 are all there.
    for (const char* n : {"2papa.WAV", "3papa.WAV", "12papa.WAV"}) writeFile(dir / n, toma);
    teclear(control<QLineEdit>("nombre"), "pap");
    teclear(control<QLineEdit>("nombre"), "papa");
    EXPECT_EQ(faltanTexto(), "Los 4 números del plan, en su voz.");
    EXPECT_TRUE(boton("borrar", 1)->isEnabled());
    // Covers the whole test: deleting and renaming brought up no message.
    EXPECT_TRUE(avisos.mensajes.empty());
}

// Started from the menu with two children: the voice dialog offers the other child alone,
// asks before replacing a recording of theirs, and the voice copied is then that child's too:
// its folder holds the files and its own voice dialog shows them recorded.
TEST_F(VozDlgTest, AVoiceCopiedToAnotherChildIsRecordedForThatChild) {
    const std::filesystem::path familia = dir / "familia", ana = familia / "Ana", pablo = familia / "Pablo";
    // The parent comes first in the list because create_directory makes one level at a time.
    for (const auto& d : {familia, ana, pablo}) std::filesystem::create_directory(d);
    const std::string toma = imagenWave(std::vector<int16_t>{1, 2, 3});
    // Different samples from those of toma, so the contents of 5mama.WAV tell whose recording is
    // there.
    const std::string suya = imagenWave(std::vector<int16_t>{4, 4});
    writeFile(ana / "3mama.WAV", toma);
    writeFile(ana / "5mama.WAV", toma);
    writeFile(pablo / "5mama.WAV", suya);
    {
        // The dialog works on the current folder, so it is Ana's voice that gets copied and Pablo
        // is the child left to offer.
        ScopedCwd enAna(ana);
        abrir({"1-5"}, "mama");
        auto* copiar = control<QPushButton>("copiar");
        EXPECT_TRUE(copiar->isHidden()) << "without a family, no other child";
        dlg->ofrecerCopia(Familia(QString::fromStdString(familia.string())));
        ASSERT_FALSE(copiar->isHidden());
        // Checked before the first action is taken from the list.
        ASSERT_EQ(copiar->menu()->actions().size(), 1);
        EXPECT_EQ(copiar->menu()->actions()[0]->text(), "Pablo");

        std::vector<QString> preguntas;
        bool si = false;
        // The answer is read from si when the question appears, so changing the variable later
        // changes the reply without a new handler. The questions arrive here; the closing notices
        // go to avisos.
        CerradorModal cerrador([&](QWidget* w) {
            auto* caja = qobject_cast<QMessageBox*>(w);
            preguntas.push_back(caja->text());
            caja->button(si ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        // Number 3 is new to Pablo and is copied without asking. Number 5 exists there with other
        // contents, so it is the one question.
        copiar->menu()->actions()[0]->trigger();
        EXPECT_EQ(preguntas,
                  std::vector<QString>{"Pablo ya tiene un archivo de la voz «mama» distinto del de "
                                       "aquí. ¿Sustituirlo?"});
        // The two copied are 3mama.WAV and mama.VOZ; the one kept is Pablo's 5mama.WAV.
        EXPECT_EQ(avisos.mensajes,
                  std::vector<QString>{"Archivos de la voz «mama» copiados a Pablo: 2. Se han conservado los "
                                       "suyos: 1."});
        EXPECT_EQ(testsupport::readFile(pablo / "3mama.WAV"), toma);
        EXPECT_EQ(testsupport::readFile(pablo / "5mama.WAV"), suya) << "kept on \"No\"";
        EXPECT_TRUE(std::filesystem::exists(pablo / "mama.VOZ")) << "the voice's base goes with it";

        // Asked again, "Sí" replaces theirs.
        si = true;
        avisos.mensajes.clear();
        // The other files are equal by now, so the notice counts 1. The list of questions is not
        // cleared and reaches 2 with this call.
        dlg->copiarA("Pablo");
        EXPECT_EQ(preguntas.size(), 2u);
        EXPECT_EQ(avisos.mensajes, std::vector<QString>{"Archivos de la voz «mama» copiados a Pablo: 1."});
        EXPECT_EQ(testsupport::readFile(pablo / "5mama.WAV"), toma);
        avisos.mensajes.clear();
        // With nothing different left there is no question and no copying, just a notice that says
        // so.
        dlg->copiarA("Pablo");
        EXPECT_EQ(avisos.mensajes, std::vector<QString>{"Pablo ya tenía la voz «mama» igual que aquí."});
        avisos.mensajes.clear();
        // A name with no folder in the family is answered with a notice.
        dlg->copiarA("Luis");
        EXPECT_EQ(avisos.mensajes, std::vector<QString>{"No hay un niño llamado Luis."});
        avisos.mensajes.clear();
        // Closed while Ana's folder is still the working directory, before the block's end leaves
        // it.
        dlg.reset();
    }
    ScopedCwd enPablo(pablo);
    abrir({"1-5"}, "mama");
    EXPECT_EQ(estado(3), "Sí");
    EXPECT_EQ(estado(5), "Sí");
    EXPECT_EQ(estado(1), "No");
    EXPECT_EQ(faltanTexto(), "2 de los 5 números del plan en su voz; los demás, con la voz de Puntal");
    dlg.reset();
    // Advanced hands the family to the voice dialog it opens.
    {
        Avanzado avanzado;
        // Set before the button is clicked, since the voice dialog is created during that click.
        avanzado.familia = Familia(QString::fromStdString(familia.string()));
        mostrarActiva(&avanzado);
        QStringList ofrecidos;
        // Runs while the voice dialog is open: it notes the children offered and then rejects the
        // dialog, which lets the click below return. The current folder is Pablo's, so Ana is the
        // one offered.
        CerradorModal cerrador([&](QWidget* w) {
            for (QAction* a : w->findChild<QPushButton*>("copiar")->menu()->actions()) ofrecidos << a->text();
            static_cast<QDialog*>(w)->reject();
        });
        QTest::mouseClick(avanzado.findChild<QPushButton*>("voz"), Qt::LeftButton);
        EXPECT_EQ(ofrecidos, QStringList{"Ana"});
    }
    // One child alone: nothing to offer.
    abrir({"1-5"}, "mama");
    // Her folder goes before the family is handed over, leaving Pablo alone in it.
    std::filesystem::remove_all(ana);
    dlg->ofrecerCopia(Familia(QString::fromStdString(familia.string())));
    EXPECT_TRUE(control<QPushButton>("copiar")->isHidden());
}

TEST_F(VozDlgTest, WithoutAMicrophoneOrAValidNameNothingIsRecorded) {
    abrir({"5"}, "");
    // Names that cannot serve as a voice: empty, with a path separator, the parent folder, a
    // built-in voice's own name, and one that starts with a digit. With files named by number and
    // voice, 12a.WAV could be number 1 of "2a" or number 12 of "a".
    for (const char* nombre : {"", "mi/voz", "..", "ingles", "2a"}) {
        teclear(control<QLineEdit>("nombre"), nombre);
        QTest::mouseClick(boton("grabar", 5), Qt::LeftButton);
        ASSERT_EQ(avisos.mensajes.size(), 1u) << nombre;
        // The complaint must be about the name, which shows that it is checked before a microphone
        // is looked for.
        EXPECT_FALSE(avisos.mensajes[0].contains("micrófono")) << nombre;
        avisos.mensajes.clear();
    }
    teclear(control<QLineEdit>("nombre"), "mama");
    QTest::mouseClick(boton("grabar", 5), Qt::LeftButton);
    ASSERT_EQ(avisos.mensajes.size(), 1u);
    EXPECT_TRUE(avisos.mensajes[0].startsWith("No hay micrófono")) << avisos.mensajes[0].toStdString();
    // After the failed attempt the button offers to record again.
    EXPECT_EQ(boton("grabar", 5)->text(), "&Grabar");
    // The failed attempts must leave no file behind, not even an empty take.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // client.conf alone
}

// The voice chosen in the dialog is the one Advanced then saves as "Idioma".
TEST_F(VozDlgTest, TheVoiceChosenBecomesAdvancedsLanguage) {
    // The one lesson, 4-6, gives the three numbers in the count. The language starts as a built-in
    // voice, so the voice dialog opens without a name.
    writeFile(dir / "Tablero.ini", "[General]\nLecciones=1\nIdioma=ingles\n[Lecciones]\nLeccion1=4-6\n");
    writeFile(dir / "5abuela.WAV", imagenWave(std::vector<int16_t>{1, 2, 3}));
    Avanzado avanzado;
    mostrarActiva(&avanzado);
    // Executed inside the click on "voz" below, while the voice dialog is open; the last click in
    // it accepts the voice and lets the outer one return.
    CerradorModal cerrador([](QWidget* w) {
        auto* voz = qobject_cast<VozDlg*>(w);
        // A failed ASSERT leaves this handler, not the test around it.
        ASSERT_NE(voz, nullptr);
        EXPECT_EQ(voz->findChild<QLabel*>("cuenta")->text(), "");  // no voice's name yet
        teclear(voz->findChild<QLineEdit*>("nombre"), "abuela");
        EXPECT_EQ(voz->findChild<QLabel*>("cuenta")->text(),
                  "1 de los 3 números del plan en su voz; los demás, con la voz de Puntal");
        auto* base = voz->findChild<QComboBox*>("base");
        EXPECT_EQ(base->currentIndex(), 0);  // Spanish unless chosen
        base->setCurrentIndex(1);
        // Qt sends activated when a person chooses an entry, not when the index is set from code,
        // so the signal is sent by hand.
        emit base->activated(1);
        QTest::mouseClick(voz->findChild<QPushButton*>("usar"), Qt::LeftButton);
    });
    QTest::mouseClick(avanzado.findChild<QPushButton*>("voz"), Qt::LeftButton);
    // Exactly one modal window opened, so the handler ran once.
    ASSERT_EQ(cerrador.titulos.size(), 1u);
    EXPECT_TRUE(avanzado.findChild<QRadioButton*>("otraVoz")->isChecked());
    EXPECT_EQ(avanzado.findChild<QLabel*>("cuentaVoz")->text(),
              "1 de los 3 números del plan en su voz; los demás, con la voz de Puntal");
    // The base is stored with the voice's files, where Puntal reads it.
    EXPECT_EQ(common::readVoiceBase("abuela"), common::BuiltInVoice::english);
    // Checked before "guardar" is clicked: the base is written as soon as the voice is chosen,
    // while the language waits for Advanced to save.
    EXPECT_EQ(testsupport::readFile(dir / "abuela.VOZ"), "ingles\n");
    QTest::mouseClick(avanzado.findChild<QPushButton*>("guardar"), Qt::LeftButton);
    // A snapshot taken after saving, so the value comes from the file and not from the dialog.
    EXPECT_EQ(common::ProfileSnapshot(common::kSettingsFile).read("General", "Idioma", "", 64), "abuela");
}

// "Importar…": what was used shows in the rows and the count; what was not is listed with why.
TEST_F(VozDlgTest, ImportedFilesBecomeTheRowsRecordingsAndTheRefusedAreListed) {
    // Generates half a second of a 440 Hz tone in stereo, a real sound file for the import to work
    // on.
    const testsupport::ProcessResult r = testsupport::runProcess({"/usr/bin/sox", "-n", "-r", "22050", "-c",
                                                                  "2", (dir / "siete.wav").string(), "synth",
                                                                  "0.5", "sine", "440"});
    // Without this file the rest would fail for another reason, so the test stops here and prints
    // sox's error text.
    ASSERT_TRUE(r.exited && r.status == 0) << r.err;
    writeFile(dir / "hola.ogg", "x");
    abrir({"7"}, "mama");
    // "siete" is read as 7. "hola" is no number, and because two files came together the current
    // row is not used for it either.
    dlg->importarArchivos({(dir / "siete.wav").c_str(), (dir / "hola.ogg").c_str()});
    ASSERT_EQ(avisos.mensajes.size(), 1u);
    EXPECT_EQ(avisos.mensajes[0],
              "Importados 1 de 2 archivos.\nNo se ha usado «hola.ogg»: el nombre no dice qué "
              "número es (llámelo «7.m4a» o «siete.ogg»).");
    EXPECT_TRUE(estaGrabado(7, "mama"));
    // The plan has a single number, which has a sentence of its own in the singular.
    EXPECT_EQ(faltanTexto(), "El número del plan, en su voz.");
    EXPECT_TRUE(boton("escuchar", 7)->isEnabled());

    // One file by itself, with no number in its name: the row's number.
    std::filesystem::copy_file(dir / "siete.wav", dir / "nota de voz.wav");
    // Called for its side effect: it makes 3 the current row, and the button is not clicked.
    boton("grabar", 3);
    dlg->importarArchivos({(dir / "nota de voz.wav").c_str()});
    // The first import's message was not cleared, so the newest is the last one.
    EXPECT_EQ(avisos.mensajes.back(), "Importados 1 de 1 archivos.");
    EXPECT_TRUE(estaGrabado(3, "mama"));
}

// The table is one stop of Tab; the arrows go from row to row, and the row's actions are keys.
TEST_F(VozDlgTest, TheTableIsOneTabStopWalkedByArrowsWithItsActionsByKeys) {
    writeFile(dir / "2mama.WAV", imagenWave(std::vector<int16_t>{1, 2, 3}));
    abrir({"1-3"}, "mama");
    auto* tabla = control<QTableWidget>("numeros");
    tabla->setFocus();
    // The plan 1-3 puts 1, 2 and 3 in the first rows, so one step down from the top reaches 2, the
    // number with a recording.
    QTest::keyClick(tabla, Qt::Key_Down);
    EXPECT_EQ(tabla->item(tabla->currentRow(), 0)->text(), "2");
    EXPECT_TRUE(control<QPushButton>("escuchar")->isEnabled());
    // Delete acts on the current row as the button does: the file goes, and there is nothing left
    // to listen to.
    QTest::keyClick(tabla, Qt::Key_Delete);
    EXPECT_FALSE(std::filesystem::exists(dir / "2mama.WAV"));
    EXPECT_FALSE(control<QPushButton>("escuchar")->isEnabled());
    QTest::keyClick(tabla, Qt::Key_Return);  // records the row's number: here, no microphone
    ASSERT_EQ(avisos.mensajes.size(), 1u);
    EXPECT_TRUE(avisos.mensajes[0].startsWith("No hay micrófono"));
    // Puts the focus back on the table after the message, so that the next Tab starts from it.
    tabla->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>("grabar")) << "Tab stayed in the table";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    // The first step back returns to the table and the second must leave it for the control
    // before; if cells were stops of their own, it would still be inside.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), control<QComboBox>("base"));
}

}  // namespace
