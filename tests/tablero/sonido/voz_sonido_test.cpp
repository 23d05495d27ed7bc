// Recording a voice against a real sound server of the test's own: a PulseAudio daemon in a
// temporary folder, with a null sink and two microphones, which this program and the programs
// it starts reach and nothing else does: a 440 Hz sine source, and a pipe source that speaks
// what the test writes into it (bursts of tones between silences, in real time). Then Puntal
// plays the recording through SDL's disk audio driver.
#include "tablero/dialogos/grabar_todos_dlg.h"
#include "tablero/dialogos/voz_dlg.h"
#include "tablero/sonido/disparador.h"
#include "tablero/sonido/sesion.h"
#include "tablero/sonido/toma.h"
#include "tablero/sonido/voz.h"

#include "common/launch_token.h"
#include "common/resources.h"
#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb.h"
#include "tests/tablero/qt_prueba.h"
#include "tests/tablero/sonido/frecuencia.h"

#include <QAudioDevice>
#include <QLabel>
#include <QMediaDevices>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <unistd.h>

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
            "-L", "module-native-protocol-unix", "-L", "module-sine-source frequency=440", "-L",
            "module-pipe-source source_name=tubo format=s16le rate=44100 channels=1 file=" +
                (dir / "tubo").string()});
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
    static bool microfono(const char* fuente) {
        const ProcessResult r = testsupport::runProcess({"/usr/bin/pactl", "set-default-source", fuente});
        return r.exited && r.status == 0;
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

class VozSonido : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(servidor().listo) << "the test's own sound server did not start";
        ASSERT_TRUE(Servidor::microfono("sine_input"));
        asegurarAplicacion();
    }
    testsupport::ProcessOptions opciones() const {
        testsupport::ProcessOptions o;
        o.cwd = dir.path();
        o.timeout = 30s;
        return o;
    }
    ProcessResult grabar(const char* sonido, int milisegundos) {
        return testsupport::runProcess(
            {testsupport::builtProgram("grabar_voz").string(), sonido, "mama", std::to_string(milisegundos)},
            opciones());
    }
    size_t archivos() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir.path()), {}));
    }
    // The real Puntal's sound, through SDL's disk audio driver, for the lesson `leccion` in the
    // voice "mama" at 2 s a card; empty when it did not end well.
    std::string puntalDice(const std::string& leccion) {
        writeFile(dir / "Tablero.ini",
                  "[General]\nIdioma=mama\nTiempoBit=20\nLecciones=1\nLeccionActual=1\n"
                  "[Lecciones]\nLeccion1=" +
                      leccion + "\n");
        const std::string display = testsupport::xvfbDisplay();
        EXPECT_FALSE(display.empty());
        testsupport::ProcessOptions o = opciones();
        o.env = {{"DISPLAY", display},
                 {"SDL_AUDIODRIVER", "disk"},
                 {"SDL_DISKAUDIOFILE", (dir / "sonido.raw").string()}};
        const ProcessResult puntal = testsupport::runProcess(
            {testsupport::builtProgram("Puntal").string(), common::kLaunchToken}, o);
        EXPECT_TRUE(puntal.exited && puntal.status == 0) << puntal.err;
        return puntal.exited && puntal.status == 0 ? readFile(dir / "sonido.raw") : "";
    }
    static std::string bytes(const std::vector<int16_t>& m) {
        return std::string(reinterpret_cast<const char*>(m.data()), m.size() * 2);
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
    const ProcessResult r = grabar("5", 800);
    ASSERT_TRUE(r.exited && r.status == 0) << r.status << r.err;
    const std::vector<int16_t> m = grabacion("5mama.WAV");
    // As long as the take was (the source sends ahead of the clock; the take keeps its time).
    EXPECT_GE(m.size(), kMuestrasPorSegundo * 75 / 100);
    EXPECT_LE(m.size(), kMuestrasPorSegundo * 85 / 100);
    EXPECT_NEAR(frecuencia(m), kSeno, kSeno * 0.02);

    EXPECT_NE(puntalDice("5").find(bytes(m)), std::string::npos) << "Puntal did not play the recording";
}

// In the dialog: Grabar starts, the meter moves, Space stops, and the number is recorded.
TEST_F(VozSonido, TheDialogRecordsUntilSpace) {
    testsupport::ScopedCwd cwd(dir.path());
    Avisos avisos;
    VozDlg dlg({"5"}, "mama");
    mostrarActiva(&dlg);
    EXPECT_EQ(dlg.findChild<QLabel*>("cuenta")->text(), "El número del plan, con la voz de Puntal.");
    QTest::mouseClick(dlg.findChild<QPushButton*>("grabar"), Qt::LeftButton);  // the first row: 5
    ASSERT_TRUE(avisos.mensajes.empty()) << avisos.mensajes[0].toStdString();
    EXPECT_EQ(dlg.findChild<QPushButton*>("grabar")->text(), "&Parar");
    EXPECT_FALSE(dlg.findChild<QWidget*>("numeros")->isEnabled());
    QTest::qWait(600);
    EXPECT_GT(dlg.findChild<QProgressBar*>("nivel")->value(), 0);
    QTest::keyClick(&dlg, Qt::Key_Space);
    EXPECT_TRUE(avisos.mensajes.empty());
    EXPECT_EQ(dlg.findChild<QPushButton*>("grabar")->text(), "&Grabar");
    EXPECT_EQ(dlg.findChild<QLabel*>("cuenta")->text(), "El número del plan, en su voz.");
    EXPECT_EQ(common::readVoiceBase("mama"), common::BuiltInVoice::spanish);
    EXPECT_EQ(readFile(dir / "mama.VOZ"), "espanol\n");  // stored with the first take
    EXPECT_NEAR(frecuencia(grabacion("5mama.WAV")), kSeno, kSeno * 0.02);
}

// A word of the plan's equation is a row like a number's: its word in the voice's language,
// recorded by Grabar and Space into the file Puntal plays in the equation's phrase.
TEST_F(VozSonido, AWordRecordedInTheDialogIsSaidByPuntalInItsEquation) {
    testsupport::ScopedCwd cwd(dir.path());
    Avisos avisos;
    VozDlg dlg({"3+2="}, "mama");
    mostrarActiva(&dlg);
    auto* tabla = dlg.findChild<QTableWidget*>("numeros");
    int fila = 0;
    while (fila < tabla->rowCount() && tabla->item(fila, 0)->text() != QString::fromUtf8("más")) ++fila;
    ASSERT_LT(fila, tabla->rowCount()) << "no row says «más»";
    tabla->setCurrentCell(fila, 0);
    tabla->setFocus();
    QTest::keyClick(tabla, Qt::Key_Return);  // records the row's sound
    ASSERT_TRUE(avisos.mensajes.empty()) << avisos.mensajes[0].toStdString();
    QTest::qWait(600);
    QTest::keyClick(&dlg, Qt::Key_Space);
    ASSERT_TRUE(avisos.mensajes.empty()) << avisos.mensajes[0].toStdString();
    EXPECT_EQ(tabla->item(fila, 1)->text(), QString::fromUtf8("Sí"));
    EXPECT_EQ(dlg.findChild<QLabel*>("cuenta")->text(),
              "1 de los 5 números y palabras del plan en su voz; los demás, con la voz de Puntal");
    EXPECT_EQ(archivos(), 2u);  // the take and the voice's base
    const std::vector<int16_t> m = grabacion("MASmama.WAV");
    EXPECT_NEAR(frecuencia(m), kSeno, kSeno * 0.02);
    // "más dos": the take, and right after it the built-in two of the voice's base.
    const std::string dicho = puntalDice("3+2=");
    const size_t donde = dicho.find(bytes(m));
    ASSERT_NE(donde, std::string::npos) << "Puntal did not say the recorded word";
    const std::span<const uint8_t> dos = common::findResource("WAVE", "2.WAV");
    const std::vector<int16_t> muestrasDos = muestrasDeWave(
        std::string(reinterpret_cast<const char*>(dos.data()), dos.size()));
    ASSERT_FALSE(muestrasDos.empty());
    EXPECT_EQ(dicho.compare(donde + m.size() * 2, muestrasDos.size() * 2, bytes(muestrasDos)), 0)
        << "the word and its number are not one phrase";
}

TEST_F(VozSonido, AnOverLongTakeIsRefusedAndAKilledOneLeavesNothing) {
    const ProcessResult larga = grabar("7", 2000);
    EXPECT_TRUE(larga.exited && larga.status == 3) << larga.status;
    EXPECT_EQ(archivos(), 0u);

    Process grabando({testsupport::builtProgram("grabar_voz").string(), "6", "mama", "10000"}, opciones());
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(grabando.running());
    grabando.kill(SIGKILL);
    grabando.wait(10s);
    EXPECT_EQ(archivos(), 0u);
}

// The pipe source's writer: quiet noise in real time, and the bursts asked for when their turn
// comes (or, `cada` > 0, one burst of `periodica` every `cada`).
class Microfono {
public:
    explicit Microfono(std::vector<int16_t> periodica = {}, std::chrono::milliseconds cada = {})
        : periodica_(std::move(periodica)), cada_(cada) {
        fd_ = ::open((servidor().dir / "tubo").c_str(), O_WRONLY | O_NONBLOCK);
        hilo_ = std::thread([this] { escribir(); });
    }
    ~Microfono() {
        fin_ = true;
        hilo_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    bool abierto() const { return fd_ >= 0; }
    void decir(const std::vector<int16_t>& m) {
        std::lock_guard l(cola_);
        pendiente_.insert(pendiente_.end(), m.begin(), m.end());
    }

private:
    void escribir() {
        auto siguiente = std::chrono::steady_clock::now();
        auto proxima = siguiente + cada_;
        size_t i = 0;
        while (!fin_) {
            if (cada_.count() > 0 && std::chrono::steady_clock::now() >= proxima) {
                decir(periodica_);
                proxima += cada_;
            }
            std::vector<int16_t> bloque(kVentana);
            {
                std::lock_guard l(cola_);
                for (int16_t& m : bloque) {
                    if (!pendiente_.empty()) {
                        m = pendiente_.front();
                        pendiente_.pop_front();
                    } else {
                        m = static_cast<int16_t>(i % 7 * 10 - 30);
                    }
                    ++i;
                }
            }
            if (fd_ >= 0 && ::write(fd_, bloque.data(), bloque.size() * 2) < 0) { /* a full pipe: dropped */
            }
            siguiente += 10ms;
            std::this_thread::sleep_until(siguiente);
        }
    }

    std::vector<int16_t> periodica_;
    std::chrono::milliseconds cada_;
    int fd_ = -1;
    std::thread hilo_;
    std::atomic<bool> fin_{false};
    std::mutex cola_;
    std::deque<int16_t> pendiente_;
};

std::vector<int16_t> rafaga(double hz, int amplitud, double segundos) {
    std::vector<int16_t> m(static_cast<size_t>(segundos * kMuestrasPorSegundo));
    for (size_t i = 0; i < m.size(); ++i)
        m[i] = static_cast<int16_t>(
            std::lround(amplitud * std::sin(2 * M_PI * hz * i / kMuestrasPorSegundo)));
    return m;
}

class UnaSentada : public VozSonido {
protected:
    void SetUp() override {
        ASSERT_TRUE(servidor().listo) << "the test's own sound server did not start";
        // Qt 6.4 keeps the source that was the default when the daemon started as its default:
        // the pipe is made the only microphone (the tests of the sine run before these).
        ASSERT_TRUE(Servidor::microfono("tubo"));
        testsupport::runProcess({"/usr/bin/pactl", "unload-module", "module-sine-source"});
        asegurarAplicacion();
    }
    bool completa(const std::filesystem::path& archivo) {
        const std::string imagen = readFile(archivo);
        return !muestrasDeWave(imagen).empty() && imagen == imagenWave(muestrasDeWave(imagen));
    }
};

// Ten sounds in a row, each said when the dialog asks for it: the plan's eight numbers, then the
// words of its equation; the fourth first too quietly, which is said and recorded again. Each
// take is its burst: its tone, its length once trimmed.
TEST_F(UnaSentada, TenSoundsInARowWithABadTakeRecordedAgain) {
    testsupport::ScopedCwd cwd(dir.path());
    Microfono microfono;
    ASSERT_TRUE(microfono.abierto());
    std::vector<std::string> sonidos = porGrabar(sonidosDelPlan({"1-8", "1+1="}), "mama");
    sonidos.resize(10);
    ASSERT_EQ(sonidos, std::vector<std::string>({"1", "2", "3", "4", "5", "6", "7", "8", "MAS", "IGUAL"}));
    GrabarTodosDlg dlg(sonidos, "mama", common::BuiltInVoice::spanish);
    mostrarActiva(&dlg);
    ASSERT_TRUE(dlg.empezar());
    SesionDeGrabacion* sesion = dlg.sesion();
    // The sound's place in the sitting, from 1.
    auto orden = [&](const std::string& sonido) {
        return static_cast<int>(std::find(sonidos.begin(), sonidos.end(), sonido) - sonidos.begin()) + 1;
    };
    auto hz = [](int n) { return 300.0 + 60 * n; };
    auto segundos = [](int n) { return 0.3 + 0.05 * n; };
    std::set<std::pair<int, int>> dichos;  // (place, attempt)
    std::map<int, int> intentos;
    bool bajaDicha = false;
    const auto hasta = std::chrono::steady_clock::now() + 90s;
    while (sesion->paso() != SesionDeGrabacion::Paso::terminada && std::chrono::steady_clock::now() < hasta) {
        QTest::qWait(20);
        if (sesion->paso() != SesionDeGrabacion::Paso::hable) continue;
        const int n = orden(sesion->sonido());
        // A sound's first try; for the fourth, the second once the quiet first is judged.
        const int intento = sesion->ultimoDefecto() ? 1 : 0;
        if (dichos.contains({n, intento})) continue;
        dichos.insert({n, intento});
        ++intentos[n];
        if (n == 4 && intento == 0) {
            microfono.decir(rafaga(hz(n), 1500, segundos(n)));  // too quiet
            continue;
        }
        if (n == 4) {
            EXPECT_EQ(sesion->ultimoDefecto(), Toma::Estado::baja);
            bajaDicha = dlg.findChild<QLabel*>("estado")->text().contains("muy bajo");
            EXPECT_FALSE(std::filesystem::exists(dir / "4mama.WAV"));
        }
        // A number with its word, a word alone; and what to say.
        const char* const mostrados[] = {"1 — uno",  "2 — dos",   "3 — tres", "4 — cuatro", "5 — cinco",
                                         "6 — seis", "7 — siete", "8 — ocho", "más",        "es igual a"};
        const QString mostrado = QString::fromUtf8(mostrados[n - 1]);
        EXPECT_EQ(dlg.findChild<QLabel*>("numero")->text(), mostrado);
        EXPECT_TRUE(dlg.findChild<QLabel*>("estado")->text().contains(
            QStringLiteral("Diga «%1».").arg(mostrado.section(QStringLiteral(" — "), -1))));
        microfono.decir(rafaga(hz(n), 12000, segundos(n)));
    }
    ASSERT_EQ(sesion->paso(), SesionDeGrabacion::Paso::terminada);
    EXPECT_TRUE(bajaDicha) << "the quiet take was not said";
    EXPECT_EQ(intentos,
              (std::map<int, int>{
                  {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}}));
    EXPECT_EQ(sesion->guardados(), 10u);
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const std::vector<int16_t> m = grabacion((sonidos[static_cast<size_t>(n - 1)] + "mama.WAV").c_str());
        // The tone between the margins (their quiet noise crosses zero too).
        ASSERT_GT(m.size(), 4 * kMargen);
        EXPECT_NEAR(frecuencia(std::vector<int16_t>(m.begin() + kMargen, m.end() - kMargen)), hz(n),
                    hz(n) * 0.02);
        // The burst and the margins, nothing of the silences (a tone's first and last crossings
        // give or take a little).
        EXPECT_NEAR(static_cast<double>(m.size()), segundos(n) * kMuestrasPorSegundo + 2 * kMargen, 100);
    }
    EXPECT_EQ(archivos(), 10u);  // the takes alone: nothing half-written beside them
}

// A microphone that sends nothing, not even silence (the pipe with no writer): said, and stopped.
TEST_F(UnaSentada, AMicrophoneThatSendsNothingIsSaid) {
    testsupport::ScopedCwd cwd(dir.path());
    GrabarTodosDlg dlg({"1", "2"}, "mama", common::BuiltInVoice::spanish);
    mostrarActiva(&dlg);
    ASSERT_TRUE(dlg.empezar());
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            QTest::qWait(20);
            return dlg.sesion()->paso() == SesionDeGrabacion::Paso::terminada;
        },
        std::chrono::milliseconds(SesionDeGrabacion::kMudoMs + 5000)));
    EXPECT_TRUE(dlg.sesion()->mudo());
    EXPECT_TRUE(dlg.findChild<QLabel*>("estado")->text().startsWith("No llega sonido del micrófono"));
    EXPECT_EQ(archivos(), 0u);
}

// Killed in the middle of a sitting: every file left is whole, and the next sitting starts
// with the first number not kept.
TEST_F(UnaSentada, AKillInTheMiddleLeavesWholeFilesAndTheNextSittingResumes) {
    Microfono microfono(rafaga(500, 12000, 0.4), 3200ms);
    ASSERT_TRUE(microfono.abierto());
    auto grabados = [&] {
        size_t n = 0;
        for (int i = 1; i <= 6; ++i) n += std::filesystem::exists(dir / (std::to_string(i) + "mama.WAV"));
        return n;
    };
    {
        Process sentada({testsupport::builtProgram("grabar_voz").string(), "todos", "mama", "1-6"},
                        opciones());
        ASSERT_TRUE(testsupport::waitUntil([&] { return grabados() >= 2; }, 40s));
        std::this_thread::sleep_for(1500ms);  // the next take under way
        ASSERT_TRUE(sentada.running());
        sentada.kill(SIGKILL);
        sentada.wait(10s);
    }
    const size_t antes = grabados();
    ASSERT_GE(antes, 2u);
    ASSERT_LT(antes, 6u);
    EXPECT_EQ(archivos(), antes);  // the takes kept, and no temporary file beside them
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_TRUE(completa(e.path())) << e.path().filename() << " is not a whole recording";
    testsupport::ScopedCwd cwd(dir.path());
    const std::vector<std::string> resto = porGrabar(sonidosDelPlan({"1-6"}), "mama");
    ASSERT_EQ(resto.front(), std::to_string(antes + 1));  // they were kept in order
    Process otra({testsupport::builtProgram("grabar_voz").string(), "todos", "mama", "1-6"}, opciones());
    EXPECT_TRUE(testsupport::waitUntil([&] { return grabados() > antes; }, 40s));
    EXPECT_TRUE(std::filesystem::exists(dir / (std::to_string(antes + 1) + "mama.WAV")))
        << "the next sitting did not start where the first stopped";
}

}  // namespace
