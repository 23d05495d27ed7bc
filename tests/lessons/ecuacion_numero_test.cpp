// An equation's cards and a written number's card, shown by the real display program on a
// virtual display: the balls counted in screenshots, the cards' times in the frame log, the
// phrases in what SDL's disk driver played, and the written number's red shapes measured at
// two display sizes.
#include "common/launch_token.h"
#include "tests/support/audio_recording.h"
#include "tests/support/frame_log.h"
#include "tests/support/process.h"
#include "tests/support/screen.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using audiorecording::builtIn;
using audiorecording::kBytesPerSecond;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;

size_t bolasEnPantalla() {
    return testsupport::countBalls(testsupport::screenshot(testsupport::xvfbDisplay()),
                                   testsupport::isBallRed);
}

// The steps (60 a second) a phrase of these built-in sounds lasts, rounded up.
long pasosDe(std::initializer_list<const char*> sonidos) {
    size_t bytes = 0;
    for (const char* s : sonidos) bytes += builtIn(s).size();
    return static_cast<long>((bytes / 2 * 60 + 44099) / 44100);
}

std::string juntos(std::initializer_list<const char*> sonidos) {
    std::string out;
    for (const char* s : sonidos) out += builtIn(s);
    return out;
}

// Runs today's lesson `contenido` as Tablero starts it (no closing card), with `decimas`
// tenths of a second per card; calls `mientras(step)` as the frame log reaches each of
// `pasos`. Returns the frame log and the recording.
struct Corrida {
    std::vector<testsupport::LoggedFrame> cuadros;
    std::string audio;
};
Corrida correr(const std::string& contenido, int decimas, const std::vector<long>& pasos,
               const std::function<void(long)>& mientras) {
    const std::string display = testsupport::xvfbDisplay();
    TempDir dir, fuera;
    writeFile(dir / "Tablero.ini", "[General]\nTiempoBit=" + std::to_string(decimas) +
                                       "\n[Lecciones]\nLeccion1=" + contenido + "\n");
    testsupport::ProcessOptions o;
    o.cwd = dir.path();
    o.env = {{"DISPLAY", display},
             {"SDL_AUDIODRIVER", "disk"},
             {"SDL_DISKAUDIOFILE", (fuera / "audio.raw").string()},
             {"PUNTAL_FRAME_LOG", (fuera / "frames.log").string()}};
    testsupport::Process p({testsupport::builtProgram("Puntal").string(), common::kLaunchToken}, o);
    for (long paso : pasos) {
        EXPECT_TRUE(testsupport::waitForSteps(p, fuera / "frames.log", paso + 1)) << paso;
        mientras(paso);
    }
    testsupport::ProcessResult r = p.wait(30s);
    EXPECT_TRUE(r.exited && r.status == 0) << r.err;
    EXPECT_EQ(r.err.find("Puntal:"), std::string::npos) << r.err;
    return {testsupport::readFrameLines(fuera / "frames.log"), readFile(fuera / "audio.raw")};
}

TEST(Ecuacion, ThreeCardsOfItsNumbersEachSayingItsPhrase) {
    ASSERT_FALSE(testsupport::xvfbDisplay().empty())
        << "the test set-up starts a virtual display for this test";
    // Two seconds a card, longer than every phrase: each card keeps its time.
    std::vector<size_t> bolas;
    const Corrida c = correr("3+2=", 20, {60, 180, 300}, [&](long) { bolas.push_back(bolasEnPantalla()); });
    EXPECT_EQ(bolas, (std::vector<size_t>{3, 2, 5}));
    ASSERT_FALSE(c.cuadros.empty());
    EXPECT_EQ(c.cuadros.back().step, 3 * 120 + 1);
    // "tres", then "más dos" and "es igual a cinco" each as one sound, two seconds apart.
    const size_t tres = c.audio.find(builtIn("3.WAV"));
    const size_t masDos = c.audio.find(juntos({"MAS.WAV", "2.WAV"}));
    const size_t igualCinco = c.audio.find(juntos({"IGUAL.WAV", "5.WAV"}));
    ASSERT_NE(tres, std::string::npos);
    ASSERT_NE(masDos, std::string::npos);
    ASSERT_NE(igualCinco, std::string::npos);
    for (auto [antes, despues] : {std::pair{tres, masDos}, {masDos, igualCinco}})
        EXPECT_NEAR(static_cast<double>(despues - antes) / kBytesPerSecond, 2.0, 0.1);
}

TEST(Ecuacion, APhraseLongerThanItsCardKeepsTheCardUntilItEnds) {
    ASSERT_FALSE(testsupport::xvfbDisplay().empty());
    // Half a second a card: "más dos" and "es igual a cinco" are longer.
    const long tarjeta = 30;
    const long masDos = std::max(tarjeta, pasosDe({"MAS.WAV", "2.WAV"}) + 1);
    const long igualCinco = std::max(tarjeta, pasosDe({"IGUAL.WAV", "5.WAV"}) + 1);
    ASSERT_GT(masDos, tarjeta);
    ASSERT_GT(igualCinco, tarjeta);
    std::vector<size_t> bolas;
    const Corrida c = correr("3+2=", 5, {tarjeta + masDos - 3, tarjeta + masDos + igualCinco - 3},
                             [&](long) { bolas.push_back(bolasEnPantalla()); });
    // Each card is still up at the end of its phrase.
    EXPECT_EQ(bolas, (std::vector<size_t>{2, 5}));
    ASSERT_FALSE(c.cuadros.empty());
    EXPECT_EQ(c.cuadros.back().step, tarjeta + masDos + igualCinco + 1);
    // Each phrase whole, and the next only after it.
    const std::string primera = juntos({"MAS.WAV", "2.WAV"});
    const size_t a = c.audio.find(primera);
    const size_t b = c.audio.find(juntos({"IGUAL.WAV", "5.WAV"}));
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    EXPECT_GE(b, a + primera.size());
}

// The red of the written number, and where the picture is: the 4:3 letterbox of the screen.
struct Medida {
    testsupport::Blob forma;
    int otrosColores = 0;  // pixels neither white nor the card's red
    double alto = 0;       // the letterbox's height and its left edge
    double izquierda = 0;
    std::vector<int> bordeIzquierdo;  // the shape's first red pixel in each row
};

Medida medirPantalla(const testsupport::Image& pantalla) {
    Medida m;
    const std::vector<testsupport::Blob> formas = testsupport::blobs(pantalla, testsupport::isBallRed);
    if (formas.size() != 1) return m;
    m.forma = formas[0];
    m.alto = std::min<double>(pantalla.height, pantalla.width * 3.0 / 4.0);
    m.izquierda = (pantalla.width - m.alto * 4.0 / 3.0) / 2;
    for (int y = 0; y < pantalla.height; ++y)
        for (int x = 0; x < pantalla.width; ++x) {
            const uint8_t* c = pantalla.at(x, y);
            const bool blanco = c[0] == 255 && c[1] == 255 && c[2] == 255;
            const bool elRojo = c[0] == 204 && c[1] == 0 && c[2] == 0;
            m.otrosColores += !blanco && !elRojo;
        }
    for (int y = m.forma.top; y <= m.forma.bottom; ++y) {
        int x = m.forma.left;
        while (x <= m.forma.right && !testsupport::isBallRed(pantalla.at(x, y))) ++x;
        m.bordeIzquierdo.push_back(x);
    }
    return m;
}

// The try-out of `numero` on a display of `size`, measured while its card is up.
Medida medir(const std::string& size, const char* numero) {
    testsupport::OwnDisplay display(size);
    EXPECT_TRUE(display.running());
    TempDir dir, fuera;
    writeFile(dir / "Tablero.ini", "[General]\nTiempoBit=30\n");
    testsupport::ProcessOptions o = display.options();
    o.cwd = dir.path();
    o.env["PUNTAL_FRAME_LOG"] = (fuera / "frames.log").string();
    testsupport::Process p({testsupport::builtProgram("Puntal").string(), "--probar", numero}, o);
    testsupport::waitForSteps(p, fuera / "frames.log", 20);
    const Medida m = medirPantalla(testsupport::screenshot(display.name()));
    // A still card: drawn at its first step (and again for the window's first expose), not at
    // every step since.
    EXPECT_LE(testsupport::readFrameLines(fuera / "frames.log").size(), 4u) << size;
    EXPECT_GT(m.alto, 0) << "not one red shape on " << size;
    return m;
}

TEST(NumeroEscrito, RedShapesOfTheDigitTwoThirdsOfTheCardHighAndSharpAtEverySize) {
    for (const char* numero : {"#7", "#1"}) {
        std::vector<double> areas;
        for (const char* size : {"1024x768", "3840x2160"}) {
            SCOPED_TRACE(std::string(size) + " " + numero);
            const Medida m = medir(size, numero);
            if (m.alto == 0) continue;
            // Two thirds of the card's height, centred in the letterbox.
            EXPECT_NEAR(m.forma.height() / m.alto, 2.0 / 3.0, 0.01);
            EXPECT_NEAR((m.forma.top + m.forma.bottom) / 2.0, m.alto / 2, m.alto * 0.01);
            EXPECT_NEAR((m.forma.left + m.forma.right) / 2.0 - m.izquierda, m.alto * 2.0 / 3.0,
                        m.alto * 0.04);
            // Flat red on white, drawn at the display's resolution. Only where the machine is
            // slow is a large display's frame drawn coarser and scaled up, the balls' as the
            // number's (puntal/platform/draw_scale.h: never with fewer pixels than the 640 of the
            // program's picture, so 768 rows are always drawn in full, 2160 at no less than a
            // third of a side): its edges are then blended, and steps up to three times larger.
            const bool entera = std::string(size) == "1024x768";
            if (entera) {
                EXPECT_EQ(m.otrosColores, 0);
            }
            const int grueso = m.otrosColores == 0 ? 1 : 3;
            areas.push_back(m.forma.pixels / (m.alto * m.alto));
            if (numero[1] != '7') continue;
            // The stroke of the 7 falls about a third of a pixel a row: its edge steps one
            // pixel at a time, never holding for more rows than the slope gives (a number
            // drawn small and enlarged would step by several pixels after as many rows).
            const size_t desde = m.bordeIzquierdo.size() * 3 / 10, hasta = m.bordeIzquierdo.size() * 9 / 10;
            int racha = 1, mayorRacha = 1, mayorPaso = 0;
            for (size_t i = desde + 1; i < hasta; ++i) {
                const int paso = m.bordeIzquierdo[i - 1] - m.bordeIzquierdo[i];
                mayorPaso = std::max(mayorPaso, std::abs(paso));
                racha = paso == 0 ? racha + 1 : 1;
                mayorRacha = std::max(mayorRacha, racha);
            }
            EXPECT_LE(mayorPaso, grueso);
            EXPECT_LE(mayorRacha, 4 * grueso);
        }
        // The same shape at both sizes: its area in proportion to the card's.
        ASSERT_EQ(areas.size(), 2u);
        EXPECT_NEAR(areas[1] / areas[0], 1.0, 0.02) << numero;
    }
}

}  // namespace
