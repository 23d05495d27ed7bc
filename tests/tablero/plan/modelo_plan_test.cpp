// The plan as Advanced edits it, without widgets: today's lesson through every edit and a save,
// what is written, and the save against a file that changed meanwhile (another window, a text
// editor, a lesson that ran).
#include "tablero/plan/modelo_plan.h"

#include "common/profile.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace tablero;
using testsupport::readFile;
using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::writeFile;
namespace settings = common::settings;

namespace {

// Five lessons "1" to "5", today's the third, pass 2 of 2.
const std::string kCinco =
    "[General]\nLecciones=5\nLeccionActual=3\nPaseActual=2\nPasesPorLeccion=2\nTiempoBit=40\n"
    "[Lecciones]\nLeccion1=1\nLeccion2=2\nLeccion3=3\nLeccion4=4\nLeccion5=5\n";

// Runs each test in a temporary folder of its own, made the working directory, because the
// settings are read and written by a bare file name. The helpers open a model from the file, save
// it, and read single keys back from a fresh reading, so the checks see what reached the disk
// rather than what the model holds.
class ModeloPlanTest : public ::testing::Test {
protected:
    void SetUp() override { cwd.emplace(dir.path()); }

    void escribirArchivo(const std::string& texto) { writeFile(dir / "Tablero.ini", texto); }
    ModeloPlan abrir() { return ModeloPlan(LecturaAjustes()); }
    // Saves `plan` into the file as it is now, keeping this side's values in every conflict.
    void guardar(const ModeloPlan& plan, bool losDeAqui = true) {
        // ModeloPlan::guardar writes nothing itself. It compares the plan with the reading passed
        // in and returns two lists of entries, one for each way of settling the conflicts; the
        // caller picks one and writes it.
        const ModeloPlan::Guardado g = plan.guardar(LecturaAjustes());
        // A failed ASSERT leaves only this helper; the test that called it goes on and fails at
        // its later checks.
        ASSERT_TRUE(common::writeProfileStrings(losDeAqui ? g.conLosDeAqui : g.conLosDelArchivo,
                                                common::kSettingsFile));
    }
    std::string leer(const settings::Key& clave) { return LecturaAjustes().valor(clave); }
    std::string leccion(int n) { return leer(settings::LessonKey(n).key()); }
    // Reads as many lessons as the file's count says, so a lesson key beyond the count does not
    // show here. The count must be a number in the file, since std::stoi throws on an empty text.
    QStringList lecciones() {
        QStringList r;
        const int cuenta = std::stoi(leer(settings::kLessonCount));
        for (int n = 1; n <= cuenta; ++n) r << QString::fromStdString(leccion(n));
        return r;
    }

    TempDir dir;
    // Filled in SetUp, once dir exists. Declared after dir, it is destroyed first, so the working
    // directory is released before the folder goes.
    std::optional<ScopedCwd> cwd;
};

TEST_F(ModeloPlanTest, TodaysLessonFollowsEveryEditAndIsWhatIsSaved) {
    struct Caso {
        const char* nombre;
        std::function<void(ModeloPlan&)> editar;
        // Rows count from 0 and LeccionActual from 1, so a case's row is one less than the number
        // it expects in the file.
        int filaDeHoy;
        QStringList lecciones;  // after the save
        const char* leccionActual;
        const char* paseActual;
    };
    // Today's is the lesson itself, not its position. Moving row 0 to row 4 gives 2, 3, 4, 5, 1:
    // lesson "3" slides from row 2 to row 1 and is saved as LeccionActual 2. When today's own row
    // is removed, the row number stays and the next lesson, "4", takes its place. The pass
    // survives these edits; the starter plan alone goes back to lesson 1, pass 1.
    const Caso casos[] = {
        {"nothing", [](ModeloPlan&) {}, 2, {"1", "2", "3", "4", "5"}, "3", "2"},
        {"up, nothing added", [](ModeloPlan& p) { p.mover(2, 1); }, 1, {"1", "3", "2", "4", "5"}, "2", "2"},
        {"down, nothing added", [](ModeloPlan& p) { p.mover(2, 3); }, 3, {"1", "2", "4", "3", "5"}, "4", "2"},
        {"another moved past it",
         [](ModeloPlan& p) { p.mover(0, 4); },
         1,
         {"2", "3", "4", "5", "1"},
         "2",
         "2"},
        {"insert before", [](ModeloPlan& p) { p.insertar(0); }, 3, {"", "1", "2", "3", "4", "5"}, "4", "2"},
        {"insert after", [](ModeloPlan& p) { p.insertar(5); }, 2, {"1", "2", "3", "4", "5", ""}, "3", "2"},
        {"remove before", [](ModeloPlan& p) { p.quitar(0); }, 1, {"2", "3", "4", "5"}, "2", "2"},
        {"remove today's", [](ModeloPlan& p) { p.quitar(2); }, 2, {"1", "2", "4", "5"}, "3", "2"},
        {"starter plan",
         [](ModeloPlan& p) { p.usarPlanDeInicio(); },
         0,
         {"1-5", "6-10", "11-15", "16-20", "21-25", "26-30", "31-35", "36-40", "41-45", "46-50"},
         "1",
         "1"},
        {"remove, then move today's",
         [](ModeloPlan& p) {
             // Two edits before a single save: lesson "5" goes first, then "3" moves from row 2 to
             // the top, and today's row follows it to 0.
             p.quitar(4);
             p.mover(2, 0);
         },
         0,
         {"3", "1", "2", "4"},
         "1",
         "2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The previous case saved into this file, so it is put back before the model reads it.
        escribirArchivo(kCinco);
        ModeloPlan plan = abrir();
        EXPECT_EQ(plan.filaDeHoy(), 2);
        c.editar(plan);
        EXPECT_EQ(plan.filaDeHoy(), c.filaDeHoy);
        guardar(plan);
        EXPECT_EQ(lecciones(), c.lecciones);
        EXPECT_EQ(leer(settings::kTodayLesson), c.leccionActual);
        EXPECT_EQ(leer(settings::kTodayPass), c.paseActual);
        // A new model must find today's lesson on the same row, which ties the row held in memory
        // to the number stored.
        EXPECT_EQ(abrir().filaDeHoy(), c.filaDeHoy);
        // No lesson key beyond the count is left behind.
        EXPECT_EQ(leccion(c.lecciones.size() + 1), "");
        // Reading a key gives an empty text both when it is missing and when it is blank, so the
        // file's text is searched for the key itself. After a removal from five lessons, for
        // instance, "Leccion5=" must be gone.
        EXPECT_EQ(
            readFile(dir / "Tablero.ini").find("Leccion" + std::to_string(c.lecciones.size() + 1) + "="),
            std::string::npos);
    }
}

TEST_F(ModeloPlanTest, OnlyWhatChangedIsWrittenAndStoredOddValuesKeepTheirText) {
    // The odd values are a negative number of passes, a time with a space before it and a letter
    // after it, and a language that is a plain word.
    const std::string archivo =
        "[General]\nLecciones=2\nPasesPorLeccion=-5\nTiempoBit= 40x\nIdioma=mama\n"
        "[Lecciones]\nLeccion1=1-5\nLeccion2=6\n";
    escribirArchivo(archivo);
    ModeloPlan plan = abrir();
    EXPECT_EQ(plan.valor(settings::kPassesPerLesson), "-5");
    // The model shows the number read from " 40x", while the file keeps the text as it was.
    EXPECT_EQ(plan.valor(settings::kCardTime), "40");
    EXPECT_EQ(plan.valor(settings::kLanguage), "mama");
    EXPECT_FALSE(plan.hayCambios());
    // With no changes the list of entries is empty, so a save leaves the file alone.
    EXPECT_TRUE(plan.guardar(LecturaAjustes()).conLosDeAqui.empty());

    plan.ponerTexto(0, "1-5");  // typed again as it was
    // The comparison is with the value shown, "40", not with the stored " 40x". Counting this as a
    // change would rewrite a line nobody edited.
    plan.ponerValor(settings::kCardTime, "40");
    EXPECT_FALSE(plan.hayCambios());
    plan.ponerTexto(1, "7");
    EXPECT_TRUE(plan.hayCambios());
    EXPECT_TRUE(plan.cambiada(1));
    EXPECT_FALSE(plan.cambiada(0));
    guardar(plan);
    std::string esperado = archivo;
    // 10 is the length of "Leccion2=6". The whole file is compared afterwards, so a rewritten,
    // moved or lost line elsewhere would show, " 40x" included.
    esperado.replace(esperado.find("Leccion2=6"), 10, "Leccion2=7");
    EXPECT_EQ(readFile(dir / "Tablero.ini"), esperado);
}

// A plan made by Tablero (the starter plan, a course) takes the voice of the dialogs' language
// only where the file names none and none was chosen before it; a voice the family chose stays.
TEST_F(ModeloPlanTest, ANewPlanSpeaksTheDialogsLanguageUnlessTheFileChoseAVoice) {
    struct Caso {
        const char* archivo;
        // Runs between opening the file and making the plan, to stand for a choice made in the
        // dialog but not saved yet.
        std::function<void(ModeloPlan&)> antes;
        const char* voz;     // what the dialogs speak
        const char* idioma;  // then in the file; nullptr: no Idioma line
    };
    const auto nada = [](ModeloPlan&) {};
    // An Idioma line with nothing after it is a choice and stays empty, unlike a file with no such
    // line, which takes the dialogs' voice. If the dialogs' voice is itself empty, no line is
    // added.
    const Caso casos[] = {
        {"", nada, settings::kEnglish, settings::kEnglish},
        {"", nada, "", nullptr},
        {"[General]\nIdioma=\n", nada, settings::kEnglish, ""},  // Spanish chosen
        {"[General]\nIdioma=mama\n", nada, settings::kEnglish, "mama"},
        {"", [](ModeloPlan& p) { p.ponerValor(settings::kLanguage, "mama"); }, settings::kEnglish, "mama"},
    };
    // The starter plan and a course go through the same cases, since both must treat the voice
    // alike.
    for (const bool curso : {false, true}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(curso ? "course, " : "starter plan, ") + c.archivo + " " + c.voz);
            escribirArchivo(c.archivo);
            ModeloPlan plan = abrir();
            c.antes(plan);
            if (curso) plan.usarCurso({"1,2", "2,1"}, 2, c.voz);
            else plan.usarPlanDeInicio(c.voz);
            guardar(plan);
            const std::string texto = readFile(dir / "Tablero.ini");
            // A null idioma expects the key to be absent, which only the file's text can show;
            // otherwise the value read back is compared.
            if (c.idioma) EXPECT_EQ(leer(settings::kLanguage), c.idioma);
            else EXPECT_EQ(texto.find("Idioma"), std::string::npos) << texto;
        }
    }
}

// Three states meet in a save: the file as the model first read it, the model after its edits, and
// the file as it is now. A value changed on one side only is taken from that side; one changed to
// different values on both is a conflict.
TEST_F(ModeloPlanTest, AFileChangedMeanwhileIsMergedAndNothingIsLost) {
    struct Caso {
        const char* nombre;
        std::function<void(ModeloPlan&)> aqui;
        // Written to the file after the model has read it, as another program would.
        std::vector<common::ProfileEntry> enElArchivo;
        // The bare keys expected in conflict, without their section.
        std::vector<std::string> conflictos;
        QStringList lecciones;  // this side's values kept in any conflict
        const char* tiempo;
        const char* leccionActual;
    };
    // Equal changes on both sides are no conflict. Lessons added on both sides are both kept, this
    // side's first: "aqui" is sixth and "alli" seventh. Where the lesson ran, the file's today's
    // is lesson "4"; here "4" has moved to the top, so the save must write LeccionActual 1, not
    // the 4 found in the file.
    const Caso casos[] = {
        {"a value here",
         [](ModeloPlan& p) { p.ponerValor(settings::kCardTime, "25"); },
         {},
         {},
         {"1", "2", "3", "4", "5"},
         "25",
         "3"},
        {"a value in the file",
         [](ModeloPlan&) {},
         {{"General", "TiempoBit", "60"}},
         {},
         {"1", "2", "3", "4", "5"},
         "60",
         "3"},
        {"a value in both",
         [](ModeloPlan& p) { p.ponerValor(settings::kCardTime, "25"); },
         {{"General", "TiempoBit", "60"}},
         {"TiempoBit"},
         {"1", "2", "3", "4", "5"},
         "25",
         "3"},
        {"the same value in both",
         [](ModeloPlan& p) { p.ponerValor(settings::kCardTime, "25"); },
         {{"General", "TiempoBit", "25"}},
         {},
         {"1", "2", "3", "4", "5"},
         "25",
         "3"},
        {"a lesson here, another there",
         [](ModeloPlan& p) { p.ponerTexto(0, "9"); },
         {{"Lecciones", "Leccion2", "8"}},
         {},
         {"9", "8", "3", "4", "5"},
         "40",
         "3"},
        {"a lesson added on both sides",
         [](ModeloPlan& p) {
             // Row 5 is one past the last of five, so this appends an empty lesson, which the next
             // call fills.
             p.insertar(5);
             p.ponerTexto(5, "aqui");
         },
         {{"General", "Lecciones", "6"}, {"Lecciones", "Leccion6", "alli"}},
         {},
         {"1", "2", "3", "4", "5", "aqui", "alli"},
         "40",
         "3"},
        {"the lesson ran while today's row moved",
         [](ModeloPlan& p) { p.mover(3, 0); },
         {{"General", "LeccionActual", "4"}, {"General", "PaseActual", "1"}},
         {},
         {"4", "1", "2", "3", "5"},
         "40",
         "1"},
        {"the lesson ran, nothing moved here",
         [](ModeloPlan& p) { p.ponerValor(settings::kCardTime, "30"); },
         {{"General", "LeccionActual", "4"}},
         {},
         {"1", "2", "3", "4", "5"},
         "30",
         "4"},
        {"the same lesson changed in both",
         [](ModeloPlan& p) { p.ponerTexto(2, "aqui"); },
         {{"Lecciones", "Leccion3", "alli"}},
         {"Leccion3"},
         {"1", "2", "aqui", "4", "5"},
         "40",
         "3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribirArchivo(kCinco);
        ModeloPlan plan = abrir();
        c.aqui(plan);
        // This must come after abrir: written earlier, the entries would be part of what the model
        // first read, and there would be nothing to merge.
        ASSERT_TRUE(common::writeProfileStrings(c.enElArchivo, common::kSettingsFile));
        // This first call only collects the conflicts. The helper below computes the same merge
        // again, from the same file, and writes it.
        const ModeloPlan::Guardado g = plan.guardar(LecturaAjustes());
        std::vector<std::string> conflictos;
        for (const auto& conflicto : g.conflictos) conflictos.push_back(conflicto.clave);
        EXPECT_EQ(conflictos, c.conflictos);
        guardar(plan);
        EXPECT_EQ(lecciones(), c.lecciones);
        EXPECT_EQ(leer(settings::kCardTime), c.tiempo);
        EXPECT_EQ(leer(settings::kTodayLesson), c.leccionActual);
    }
}

TEST_F(ModeloPlanTest, KeepingTheFilesValuesInAConflictKeepsThisSidesOthers) {
    escribirArchivo(kCinco);
    ModeloPlan plan = abrir();
    plan.ponerValor(settings::kCardTime, "25");
    plan.ponerTexto(0, "9");
    ASSERT_TRUE(common::writeProfileStrings({{"General", "TiempoBit", "60"}}, common::kSettingsFile));
    // False picks the file's value for TiempoBit, which changed on both sides. The edited first
    // lesson is in no conflict, so it is written all the same.
    guardar(plan, false);
    EXPECT_EQ(leer(settings::kCardTime), "60");
    EXPECT_EQ(leccion(1), "9");
}

}  // namespace
