// Finding and starting the display program, and the dialog's wait for it.
#include "tablero/programa/programa.h"
#include "tablero/programa/espera_programa.h"

#include "common/launch_token.h"

#include "tests/support/temp_dir.h"
#include "tests/tablero/qt_prueba.h"

#include "common/exit_status.h"
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <csignal>
#include <fcntl.h>

#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tablero;

using testsupport::readFile;
using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::writeFile;
namespace fs = std::filesystem;

namespace {

void ejecutable(const fs::path& ruta) {
    writeFile(ruta, "#!/bin/sh\n");
    chmod(ruta.c_str(), 0755);
}

// The stand-in display program, started as Tablero starts Puntal, running until a file "fin"
// appears in the working folder.
pid_t sustitutoHastaFin() {
    setenv("PUNTAL_SUSTITUTO_HASTA", "fin", 1);
    const pid_t pid = iniciarPrograma(PUNTAL_SUSTITUTO, {"Puntal"});
    unsetenv("PUNTAL_SUSTITUTO_HASTA");
    return pid;
}

TEST(BuscarPrograma, BesideUsFirstThenAbsolutePathEntriesNeverTheCurrentDirectory) {
    TempDir dir;
    for (const char* d : {"propia", "otra", "ruta", "actual", "actual/sub", "vacia"})
        fs::create_directories(dir / d);
    ejecutable(dir / "propia" / "Puntal");
    ejecutable(dir / "ruta" / "Puntal");
    ejecutable(dir / "actual" / "Puntal");
    ejecutable(dir / "actual" / "sub" / "Puntal");
    writeFile(dir / "otra" / "Puntal", "not executable");
    ScopedCwd cwd(dir / "actual");
    const std::string ruta = (dir / "ruta").string(), otra = (dir / "otra").string();

    struct Caso {
        fs::path propia;
        std::string path;
        std::optional<fs::path> esperado;
    };
    const Caso casos[] = {
        {dir / "propia", ruta, dir / "propia" / "Puntal"},
        {dir / "vacia", otra + ":" + ruta,
         dir / "ruta" / "Puntal"},                         // a file without exec rights is passed over
        {dir / "vacia", ":.:sub::" + otra, std::nullopt},  // empty and relative entries are not searched
        {dir / "vacia", "", std::nullopt},
        {fs::path(), ruta + ":", dir / "ruta" / "Puntal"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(buscarPrograma("Puntal", c.propia, c.path.c_str()), c.esperado) << c.path;
    EXPECT_EQ(buscarPrograma("Puntal", dir / "vacia", nullptr), std::nullopt);
    EXPECT_EQ(carpetaPropia(), fs::canonical("/proc/self/exe").parent_path());
}

TEST(CarpetasDeBusqueda, EachFolderOnceHoweverItIsWritten) {
    EXPECT_EQ(carpetasDeBusqueda("/opt/t", "/usr/bin:/opt/t/:/usr//bin/:/bin:relative:/usr/bin/."),
              (std::vector<fs::path>{"/opt/t", "/usr/bin", "/bin"}));
}

TEST(IniciarPrograma, OnlyTheStandardStreamsOurEnvironmentAndDirectoryDefaultSignals) {
    TempDir dir;
    ScopedCwd cwd(dir.path());
    const int heredable = open("/dev/null", O_RDONLY);  // no close-on-exec: must still not reach the child
    ASSERT_GE(heredable, 3);
    sigset_t usr1, antes;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &usr1, &antes);
    auto pipeAntes = signal(SIGPIPE, SIG_IGN);
    setenv("PUNTAL_SUSTITUTO_MARCA", "heredada", 1);

    const pid_t pid = iniciarPrograma(PUNTAL_SUSTITUTO, {"Puntal", "PuntalDesdeTablero"});

    unsetenv("PUNTAL_SUSTITUTO_MARCA");
    signal(SIGPIPE, pipeAntes);
    pthread_sigmask(SIG_SETMASK, &antes, nullptr);
    close(heredable);
    ASSERT_GT(pid, 0);
    int estado = 0;
    ASSERT_EQ(waitpid(pid, &estado, 0), pid);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    EXPECT_EQ(readFile(dir / "informe-puntal.txt"),
              "args [Puntal] [PuntalDesdeTablero]\ncwd " + fs::canonical(dir.path()).string() +
                  "\nfds 0 1 2\nsigusr1 open\nsigpipe default\nmarca heredada\n");
}

TEST(IniciarPrograma, AMissingProgramIsAnError) {
    TempDir dir;
    errno = 0;
    EXPECT_EQ(iniciarPrograma(dir / "Puntal", {"Puntal"}), -1);
    EXPECT_EQ(errno, ENOENT);
}

TEST(EsperaPrograma, RefusesInputUntilTheProgramEndsButKeepsRunningTheLoop) {
    asegurarAplicacion();
    // Tablero's main dialog runs with exec(): a window already modal is refused its input too.
    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal);
        TempDir dir;
        ScopedCwd cwd(dir.path());
        QWidget ventana;
        ventana.resize(200, 100);
        if (modal) ventana.setWindowModality(Qt::ApplicationModal);
        auto* edicion = new QLineEdit(&ventana);
        auto* boton = new QPushButton("b", &ventana);
        boton->move(0, 50);
        QSignalSpy pulsado(boton, &QPushButton::clicked);
        mostrarActiva(&ventana);
        edicion->setFocus();

        const pid_t pid = sustitutoHastaFin();
        ASSERT_GT(pid, 0);
        EsperaPrograma espera;
        QSignalSpy terminado(&espera, &EsperaPrograma::terminado);
        espera.esperar(pid);
        EXPECT_TRUE(espera.esperando());

        // A click comes through the window, as a real one does: it moves no focus either.
        QTest::mouseClick(ventana.windowHandle(), Qt::LeftButton, {}, boton->geometry().center());
        EXPECT_EQ(QApplication::focusWidget(), edicion);
        QTest::keyClicks(edicion, "abc");
        QTest::mouseClick(boton, Qt::LeftButton);
        EXPECT_FALSE(ventana.close());
        QTest::qWait(100);  // the loop goes on: timers and painting still run
        EXPECT_EQ(edicion->text(), "");
        EXPECT_EQ(pulsado.count(), 0);
        EXPECT_TRUE(ventana.isVisible());
        EXPECT_EQ(terminado.count(), 0);

        writeFile(dir / "fin", "");
        ASSERT_TRUE(terminado.wait(20000));
        EXPECT_FALSE(espera.esperando());
        EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1);  // reaped
        QTest::keyClicks(edicion, "abc");
        QTest::mouseClick(boton, Qt::LeftButton);
        EXPECT_EQ(edicion->text(), "abc");
        EXPECT_EQ(pulsado.count(), 1);
    }
}

TEST(EsperaPrograma, ALessonMayRunTwiceItsLengthAndAtLeastThirtySeconds) {
    using std::chrono::milliseconds;
    EXPECT_EQ(plazoDeLeccion(0, 40), milliseconds(30000));
    EXPECT_EQ(plazoDeLeccion(3, 40), milliseconds(30000));   // 12 s
    EXPECT_EQ(plazoDeLeccion(10, 40), milliseconds(80000));  // 40 s
    EXPECT_EQ(plazoDeLeccion(1000, 100), milliseconds(20000000));
    EXPECT_EQ(plazoDeLeccion(5, -1), milliseconds(30000));
}

TEST(EsperaPrograma, AProgramPastItsTimeIsReportedOnceAndCanBeEnded) {
    asegurarAplicacion();
    TempDir dir;
    ScopedCwd cwd(dir.path());
    // A display program that hangs: it waits for a file that never comes.
    const pid_t pid = sustitutoHastaFin();
    ASSERT_GT(pid, 0);
    EsperaPrograma espera;
    QSignalSpy noResponde(&espera, &EsperaPrograma::noResponde);
    QSignalSpy terminado(&espera, &EsperaPrograma::terminado);
    espera.esperar(pid, std::chrono::milliseconds(300));
    ASSERT_TRUE(noResponde.wait(10000));
    EXPECT_EQ(terminado.count(), 0);
    EXPECT_TRUE(espera.esperando());

    // The adult's answer reaches the question, though every other input is refused; a click
    // that did not answer it leaves it to be put away without an input event (a close request
    // would be refused too).
    int vistas = 0;
    CerradorModal respuesta([&vistas](QWidget* modal) {
        auto* caja = qobject_cast<QMessageBox*>(modal);
        if (++vistas == 1) QTest::mouseClick(caja->button(QMessageBox::Yes), Qt::LeftButton);
        else caja->done(QMessageBox::No);
    });
    ASSERT_EQ(QMessageBox::question(nullptr, "Tablero", "La lección no responde. ¿Terminarla?"),
              QMessageBox::Yes);
    espera.terminar();
    ASSERT_TRUE(terminado.wait(10000));
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1);  // reaped
    EXPECT_EQ(noResponde.count(), 1);
    EXPECT_FALSE(espera.fallo()) << "ended by us, not by an error";
}

// How a program ended, as the adult is told: the last lines of its standard error (however much
// it wrote), else its status; nothing when it ended well.
TEST(EsperaPrograma, AProgramEndingWithAnErrorLeavesTheLastLinesOfItsStandardError) {
    asegurarAplicacion();
    TempDir dir;
    ScopedCwd cwd(dir.path());
    writeFile("Tablero.ini", "[General]\nLeccionActual=1\nTiempoBit=1\n[Lecciones]\nLeccion1=1\n");
    struct Caso {
        std::vector<std::string> orden;
        std::string entorno;
        std::optional<QString> fallo;
        std::optional<QString> aviso = std::nullopt;
    };
    const std::string mucho = "i=0; while [ $i -lt 3000 ]; do echo linea $i >&2; i=$((i+1)); done; ";
    const auto salida = [](int base, common::FileProblem p) {
        return std::vector<std::string>{"/bin/sh", "-c",
                                        "exit " + std::to_string(base + static_cast<int>(p))};
    };
    const QString ceros(90, u'0');
    const Caso casos[] = {
        // The real display program without a way to show a window.
        {{PUNTAL, common::kLaunchToken},
         "SDL_VIDEODRIVER=nonexistent",
         QStringLiteral("Puntal: no video: nonexistent not available\n"
                        "Puntal: cannot open the window: nonexistent not available")},
        {{"/bin/sh", "-c", mucho + "printf '\\n  \\nfin\\n' >&2; exit 2"},
         "",
         QStringLiteral("linea 2995\nlinea 2996\nlinea 2997\nlinea 2998\nlinea 2999\nfin")},
        // Bytes that are no text are left out, and a line wider than a box is wrapped.
        {{"/bin/sh", "-c", "printf '\\001\\377\\376mal\\033 dicho\\n' >&2; printf '%0200d\\n' 0 >&2; exit 3"},
         "",
         QStringLiteral("mal dicho\n") + ceros + u'\n' + ceros + u'\n' + QString(20, u'0')},
        {{"/bin/sh", "-c", "exit 7"}, "", QStringLiteral("Puntal terminó con el código de error 7.")},
        {{"/bin/sh", "-c", "kill -SEGV $$"}, "", QStringLiteral("Puntal se detuvo por un fallo interno.")},
        {{"/bin/sh", "-c", "kill -KILL $$"},
         "",
         QStringLiteral(
             "Puntal fue detenido a la fuerza (por el sistema, quizá por falta de memoria, o por otro "
             "programa).")},
        {{"/bin/sh", "-c", "echo only a note >&2"}, "", std::nullopt},
        // What Puntal's status says about the settings file, in the adult's words alone.
        {salida(common::kExitProgressNotSaved, common::FileProblem::readOnlyFile), "", std::nullopt,
         QStringLiteral("La lección se ha mostrado, pero el progreso no se ha podido guardar: el archivo "
                        "Tablero.ini es de solo lectura")},
        {salida(common::kExitSettingsUnreadable, common::FileProblem::notText), "", std::nullopt,
         QStringLiteral(
             "No se puede leer el plan: Tablero.ini no es un archivo de texto. Tablero no escribirá en "
             "ese archivo; quítelo de la carpeta o cámbielo por un Tablero.ini de texto.")},
    };
    setenv("PUNTAL_NO_MESSAGE_BOX", "1", 1);
    for (const auto& c : casos) {
        EsperaPrograma espera;
        QSignalSpy terminado(&espera, &EsperaPrograma::terminado);
        const pid_t pid = espera.iniciar(c.orden[0], c.orden, c.entorno, {});
        ASSERT_GT(pid, 0) << c.orden.back();
        ASSERT_TRUE(terminado.wait(20000)) << c.orden.back();
        EXPECT_EQ(espera.fallo(), c.fallo) << c.orden.back();
        EXPECT_EQ(espera.aviso(), c.aviso) << c.orden.back();
    }
    unsetenv("PUNTAL_NO_MESSAGE_BOX");
}

}  // namespace
