// Recording a voice against a real sound server of the test's own: a PulseAudio daemon in a
// temporary folder, with a null sink and a 440 Hz sine source as the microphone, which this
// program and the programs it starts reach and nothing else does. Then Puntal plays the
// recording through SDL's disk audio driver.
#include "tablero/dialogos/voz_dlg.h"
#include "tablero/sonido/toma.h"
#include "tablero/sonido/voz.h"

#include "common/launch_token.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb.h"
#include "tests/tablero/qt_prueba.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace std::chrono_literals;
using namespace tablero;

using testsupport::Process;
using testsupport::ProcessResult;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

constexpr double kSeno = 440.0;

// The daemon, for the whole test program.
class Servidor {
public:
    Servidor() {
        std::filesystem::create_directories(dir / "rt");
        writeFile(dir / "client.conf", "autospawn = no\n");
        setenv("XDG_RUNTIME_DIR", (dir / "rt").c_str(), 1);
        setenv("PULSE_RUNTIME_PATH", (dir / "rt" / "pulse").c_str(), 1);
        setenv("PULSE_CLIENTCONFIG", (dir / "client.conf").c_str(), 1);
        setenv("PULSE_SERVER", ("unix:" + (dir / "rt" / "pulse" / "native").string()).c_str(), 1);
        demonio = std::make_unique<Process>(std::vector<std::string>{
            "/usr/bin/pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "-L", "module-null-sink",
            "-L", "module-native-protocol-unix", "-L", "module-sine-source frequency=440"});
        const auto hasta = std::chrono::steady_clock::now() + 20s;
        while (!std::filesystem::exists(dir / "rt" / "pulse" / "native") &&
               std::chrono::steady_clock::now() < hasta && demonio->running())
            std::this_thread::sleep_for(20ms);
        // The sine source is the microphone the system chooses.
        const ProcessResult fuente = testsupport::runProcess(
            {"/usr/bin/pactl", "set-default-source", "sine_input"});
        listo = fuente.exited && fuente.status == 0;
        if (!listo)
            std::fprintf(stderr, "%s%s\n", fuente.err.c_str(),
                         demonio->running() ? "" : demonio->wait(0s).err.c_str());
    }
    ~Servidor() {
        demonio->kill(SIGTERM);
        demonio->wait(10s);
    }
    TempDir dir;
    std::unique_ptr<Process> demonio;
    bool listo = false;
};

Servidor& servidor() {
    static Servidor s;
    return s;
}

// The frequency of a pure tone, from its rising zero crossings.
double frecuencia(const std::vector<int16_t>& m) {
    std::vector<size_t> subidas;
    for (size_t i = 1; i < m.size(); ++i)
        if (m[i - 1] < 0 && m[i] >= 0) subidas.push_back(i);
    if (subidas.size() < 2) return 0;
    return static_cast<double>(subidas.size() - 1) * kMuestrasPorSegundo /
           static_cast<double>(subidas.back() - subidas.front());
}

class VozSonido : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(servidor().listo) << "the test's own sound server did not start";
        asegurarAplicacion();
    }
    testsupport::ProcessOptions opciones() const {
        testsupport::ProcessOptions o;
        o.cwd = dir.path();
        o.timeout = 30s;
        return o;
    }
    ProcessResult grabar(int numero, int milisegundos) {
        return testsupport::runProcess({testsupport::builtProgram("grabar_voz").string(),
                                        std::to_string(numero), "mama", std::to_string(milisegundos)},
                                       opciones());
    }
    size_t archivos() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir.path()), {}));
    }
    // The recording's samples, after checking it is the format Puntal plays.
    std::vector<int16_t> grabacion(const char* nombre) {
        const std::string imagen = readFile(dir / nombre);
        std::vector<int16_t> m = muestrasDeWave(imagen);
        EXPECT_EQ(imagen, imagenWave(m)) << "not 44,100 Hz mono 16-bit PCM WAVE";
        return m;
    }

    TempDir dir;
};

TEST_F(VozSonido, ARecordingOfTheSineIsTheSineAndPuntalPlaysItSampleForSample) {
    const ProcessResult r = grabar(5, 800);
    ASSERT_TRUE(r.exited && r.status == 0) << r.status << r.err;
    const std::vector<int16_t> m = grabacion("5mama.WAV");
    // As long as the take was (the source sends ahead of the clock; the take keeps its time).
    EXPECT_GE(m.size(), kMuestrasPorSegundo * 75 / 100);
    EXPECT_LE(m.size(), kMuestrasPorSegundo * 85 / 100);
    EXPECT_NEAR(frecuencia(m), kSeno, kSeno * 0.02);

    writeFile(
        dir / "Tablero.ini",
        "[General]\nIdioma=mama\nTiempoBit=20\nLecciones=1\nLeccionActual=1\n[Lecciones]\nLeccion1=5\n");
    const std::string display = testsupport::xvfbDisplay();
    ASSERT_FALSE(display.empty());
    testsupport::ProcessOptions o = opciones();
    o.env = {{"DISPLAY", display},
             {"SDL_AUDIODRIVER", "disk"},
             {"SDL_DISKAUDIOFILE", (dir / "sonido.raw").string()}};
    const ProcessResult puntal = testsupport::runProcess(
        {testsupport::builtProgram("Puntal").string(), common::kLaunchToken}, o);
    ASSERT_TRUE(puntal.exited && puntal.status == 0) << puntal.err;
    const std::string datos(reinterpret_cast<const char*>(m.data()), m.size() * 2);
    EXPECT_NE(readFile(dir / "sonido.raw").find(datos), std::string::npos)
        << "Puntal did not play the recording";
}

// In the dialog: Grabar starts, the meter moves, Space stops, and the number is recorded.
TEST_F(VozSonido, TheDialogRecordsUntilSpace) {
    testsupport::ScopedCwd cwd(dir.path());
    Avisos avisos;
    VozDlg dlg({"5"}, "mama");
    mostrarActiva(&dlg);
    EXPECT_EQ(dlg.findChild<QLabel*>("faltan")->text(), "faltan 1 de los números del plan");
    QTest::mouseClick(dlg.findChild<QPushButton*>("grabar5"), Qt::LeftButton);
    ASSERT_TRUE(avisos.mensajes.empty()) << avisos.mensajes[0].toStdString();
    EXPECT_EQ(dlg.findChild<QPushButton*>("grabar5")->text(), "Parar");
    EXPECT_FALSE(dlg.findChild<QPushButton*>("grabar6")->isEnabled());
    QTest::qWait(600);
    EXPECT_GT(dlg.findChild<QProgressBar*>("nivel")->value(), 0);
    QTest::keyClick(&dlg, Qt::Key_Space);
    EXPECT_TRUE(avisos.mensajes.empty());
    EXPECT_EQ(dlg.findChild<QPushButton*>("grabar5")->text(), "Grabar");
    EXPECT_EQ(dlg.findChild<QLabel*>("faltan")->text(), "Están grabados todos los números del plan.");
    EXPECT_NEAR(frecuencia(grabacion("5mama.WAV")), kSeno, kSeno * 0.02);
}

TEST_F(VozSonido, AnOverLongTakeIsRefusedAndAKilledOneLeavesNothing) {
    const ProcessResult larga = grabar(7, 2000);
    EXPECT_TRUE(larga.exited && larga.status == 3) << larga.status;
    EXPECT_EQ(archivos(), 0u);

    Process grabando({testsupport::builtProgram("grabar_voz").string(), "6", "mama", "10000"}, opciones());
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(grabando.running());
    grabando.kill(SIGKILL);
    grabando.wait(10s);
    EXPECT_EQ(archivos(), 0u);
}

}  // namespace
