// Bringing recordings in: files made with sox in the formats a parent may have, decoded by Qt
// Multimedia's decoder as the voice dialog's "Importar…" does, and the files it refuses.
#include "tablero/sonido/importacion.h"
#include "tablero/sonido/toma.h"
#include "tablero/sonido/voz.h"

#include "tests/support/process.h"
#include "tests/support/temp_dir.h"
#include "tests/tablero/qt_prueba.h"
#include "tests/tablero/sonido/frecuencia.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>

using namespace tablero;

using testsupport::readFile;
using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

TEST(SonidoDeArchivo, DigitsOrTheWordInEitherLanguage) {
    const std::map<QString, std::string> casos = {
        {"7.m4a", "7"},
        {"/x/y/007.WAV", "7"},
        {"siete.ogg", "7"},
        {"Seven.flac", "7"},
        {"dieciseis.mp3", "16"},
        {"Dieciséis.mp3", "16"},
        {"twenty-two.wav", "22"},
        {"veintidós.ogg", "22"},
        {"cuarenta y siete.wav", "47"},
        {"one hundred.ogg", "100"},
        {"cien.wav", "100"},
        // An equation's words: by the sound's name or as either language says them.
        {"MAS.wav", "MAS"},
        {"más.ogg", "MAS"},
        {"Plus.m4a", "MAS"},
        {"igual.wav", "IGUAL"},
        {"es igual a.ogg", "IGUAL"},
        {"equals.flac", "IGUAL"},
        {"divided by.mp3", "ENTRE"},
        {"times.wav", "POR"},
        {"menos.wav", "MENOS"},
        {"101.wav", ""},
        {"hola.ogg", ""},
        {".wav", ""},
        {"-3.wav", ""},
    };
    for (const auto& [ruta, sonido] : casos) EXPECT_EQ(sonidoDeArchivo(ruta), sonido) << ruta.toStdString();
}

class Importacion : public ::testing::Test {
protected:
    void SetUp() override { asegurarAplicacion(); }
    // A tone of `hz` for half a second between 0.2 s of silence, made by sox into `nombre`.
    void sox(const std::string& nombre, std::vector<std::string> opciones, int hz, double segundos = 0.5) {
        std::vector<std::string> args{"/usr/bin/sox", "-n"};
        args.insert(args.end(), opciones.begin(), opciones.end());
        for (std::string a : {(dir / nombre).string(), std::string("synth"), std::to_string(segundos),
                              std::string("sine"), std::to_string(hz), std::string("vol"), std::string("0.5"),
                              std::string("pad"), std::string("0.2"), std::string("0.2")})
            args.push_back(a);
        const testsupport::ProcessResult r = testsupport::runProcess(args);
        ASSERT_TRUE(r.exited && r.status == 0) << nombre << ": " << r.err;
    }
    TempDir dir;
    ScopedCwd cwd{dir.path()};
};

TEST_F(Importacion, EachFormatBecomesARecordingAndTheRefusedSayWhy) {
    sox("7.wav", {"-r", "22050", "-c", "2", "-b", "16"}, 440);
    sox("ocho.flac", {"-r", "48000", "-c", "1"}, 550);
    sox("Nine.ogg", {"-r", "44100", "-c", "2"}, 660);
    sox("11.wav", {"-r", "44100"}, 440, 2.0);
    writeFile(dir / "10.wav", "RIFF, but not a sound at all");
    writeFile(dir / "hola.ogg", "x");
    ASSERT_EQ(mkfifo((dir / "12.wav").c_str(), 0600), 0);
    const QStringList rutas = {"7.wav", "ocho.flac", "Nine.ogg", "11.wav", "10.wav", "hola.ogg", "12.wav"};
    const std::vector<Importado> r = importar(rutas, "mama");
    ASSERT_EQ(r.size(), 7u);
    using R = Importado::Resultado;
    const std::vector<std::pair<std::string, R>> esperados = {
        {"7", R::guardado}, {"8", R::guardado}, {"9", R::guardado},    {"11", R::larga},
        {"10", R::noSeLee}, {"", R::sinNumero}, {"12", R::noEsArchivo}};
    for (size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].ruta, rutas[static_cast<qsizetype>(i)]);
        EXPECT_EQ(r[i].sonido, esperados[i].first) << i;
        EXPECT_EQ(r[i].resultado, esperados[i].second) << i;
    }
    for (const auto& [numero, hz] : std::map<int, double>{{7, 440}, {8, 550}, {9, 660}}) {
        SCOPED_TRACE(numero);
        const std::string imagen = readFile(dir / (std::to_string(numero) + "mama.WAV"));
        const std::vector<int16_t> m = muestrasDeWave(imagen);
        EXPECT_EQ(imagen, imagenWave(m)) << "not 44,100 Hz mono 16-bit PCM WAVE";
        // Half a second and the margins: the silences trimmed (a codec's edges give or take).
        EXPECT_NEAR(static_cast<double>(m.size()), 0.5 * kMuestrasPorSegundo + 2 * kMargen, 300);
        // The tone between the margins (sox's dither in them crosses zero too).
        ASSERT_GT(m.size(), 4 * kMargen);
        EXPECT_NEAR(frecuencia(std::vector<int16_t>(m.begin() + kMargen, m.end() - kMargen)), hz, hz * 0.02);
        int pico = 0;
        for (int16_t s : m) pico = std::max(pico, std::abs(int{s}));
        EXPECT_NEAR(pico, kPicoNormalizado, 300);
    }
    EXPECT_FALSE(estaGrabado("11", "mama"));
    EXPECT_FALSE(estaGrabado("10", "mama"));
}

}  // namespace
