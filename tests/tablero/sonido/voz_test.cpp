// A recorded voice's names, files and numbers, against real files in a temporary folder; and
// what a take becomes.
#include "tablero/sonido/voz.h"
#include "tablero/sonido/disparador.h"
#include "tablero/sonido/toma.h"

#include "tests/support/audio_recording.h"
#include "tests/support/temp_dir.h"
#include "tests/tablero/qt_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <vector>

using namespace tablero;

using testsupport::readFile;
using testsupport::ScopedCwd;
using testsupport::TempDir;
using testsupport::writeFile;

namespace {

TEST(NombreDeVoz, OnlyLettersAndDigitsThatMakeNoOtherFile) {
    struct Caso {
        QString nombre;
        NombreDeVoz esperado;
    };
    const Caso casos[] = {
        {"mama", NombreDeVoz::valido},
        {"Abuela2", NombreDeVoz::valido},
        {"frances", NombreDeVoz::valido},
        {"", NombreDeVoz::vacio},
        {"a/b", NombreDeVoz::caracteres},
        {"..", NombreDeVoz::caracteres},
        {"a..b", NombreDeVoz::caracteres},
        {"mi voz", NombreDeVoz::caracteres},
        {"niño", NombreDeVoz::caracteres},
        {"2a", NombreDeVoz::empiezaPorCifra},
        {"ingles", NombreDeVoz::ingles},
        {"INGLES", NombreDeVoz::ingles},
        {"Ingles", NombreDeVoz::ingles},
        {"inglesa", NombreDeVoz::valido},
        // "ENTRE" + the name + ".WAV" fits in a file name of 255 bytes.
        {QString(246, u'a'), NombreDeVoz::valido},
        {QString(247, u'a'), NombreDeVoz::largo},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(comprobarNombreDeVoz(c.nombre), c.esperado) << c.nombre.toStdString();
}

class VozTest : public ::testing::Test {
protected:
    TempDir dir;
    ScopedCwd cwd{dir.path()};
};

// Found as Puntal finds them, case ignored; erasing takes every variant Puntal could play, and
// a new take replaces the one it plays.
TEST_F(VozTest, RecordingsAreTheFilesPuntalPlays) {
    writeFile(dir / "7MAMA.wav", "x");
    writeFile(dir / "7mama.Wav", "x");
    writeFile(dir / "8papa.WAV", "x");
    EXPECT_EQ(nombreDeArchivo(7, "mama"), "7mama.WAV");
    EXPECT_EQ(archivoGrabado(7, "mama"), "7MAMA.wav");
    EXPECT_TRUE(estaGrabado(7, "Mama"));
    EXPECT_FALSE(estaGrabado(8, "mama"));
    EXPECT_FALSE(estaGrabado(77, "mama"));

    const std::vector<int16_t> muestras = {1, -2, 3};
    ASSERT_EQ(guardarGrabacion(7, "mama", muestras), common::FileProblem::none);
    EXPECT_EQ(readFile(dir / "7MAMA.wav"), imagenWave(muestras));
    ASSERT_EQ(guardarGrabacion(9, "mama", muestras), common::FileProblem::none);
    EXPECT_EQ(readFile(dir / "9mama.WAV"), imagenWave(muestras));

    EXPECT_TRUE(borrarGrabacion(7, "mama"));
    EXPECT_FALSE(estaGrabado(7, "mama"));
    EXPECT_TRUE(std::filesystem::exists(dir / "8papa.WAV"));
    EXPECT_TRUE(std::filesystem::exists(dir / "9mama.WAV"));
    // Only the recording: no temporary file stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);
}

// A recording is read as Puntal reads one: whatever is in its place is never waited on, never
// read beyond Puntal's bound, and said to be unusable when it is no take.
TEST_F(VozTest, ARecordingIsReadWithinItsBoundAndAnUnusableOneSaysWhy) {
    const std::vector<int16_t> muestras = {5, -6, 7};
    std::string mentirosa = imagenWave(muestras);
    mentirosa[40] = '\xFF';  // the "data" chunk says it is far longer than the file
    struct Caso {
        const char* que;
        std::function<void(const std::filesystem::path&)> hacer;
        Grabacion::Estado estado;
    };
    const Caso casos[] = {
        {"a take", [&](const auto& f) { writeFile(f, imagenWave(muestras)); }, Grabacion::Estado::usable},
        {"nothing", [](const auto&) {}, Grabacion::Estado::falta},
        {"0 bytes", [](const auto& f) { writeFile(f, ""); }, Grabacion::Estado::noEsToma},
        {"a lying header", [&](const auto& f) { writeFile(f, mentirosa); }, Grabacion::Estado::noEsToma},
        {"another format", [&](const auto& f) { writeFile(f, "RIFF\x04\0\0\0WAVE"); },
         Grabacion::Estado::noEsToma},
        {"a FIFO", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         Grabacion::Estado::noEsArchivo},
        {"a folder", [](const auto& f) { std::filesystem::create_directory(f); },
         Grabacion::Estado::noEsArchivo},
        {"a link to /dev/zero", [](const auto& f) { std::filesystem::create_symlink("/dev/zero", f); },
         Grabacion::Estado::noEsArchivo},
        {"2 GB",
         [](const auto& f) {
             writeFile(f, "");
             std::filesystem::resize_file(f, 2ull << 30);
         },
         Grabacion::Estado::grande},
    };
    for (const Caso& c : casos) {
        const std::filesystem::path archivo = dir / "3mama.WAV";
        std::filesystem::remove_all(archivo);
        c.hacer(archivo);
        const Grabacion g = leerGrabacion(3, "mama");
        EXPECT_EQ(g.estado, c.estado) << c.que;
        EXPECT_EQ(g.muestras, c.estado == Grabacion::Estado::usable ? muestras : std::vector<int16_t>{})
            << c.que;
    }
    std::filesystem::remove_all(dir / "3mama.WAV");
}

// A recorded number that is a link (to a song, to someone's file) is not replaced through it.
TEST_F(VozTest, ATakeIsNeverSavedThroughALink) {
    writeFile(dir / "cancion.mp3", "la la la");
    std::filesystem::create_symlink("cancion.mp3", dir / "3mama.WAV");
    EXPECT_EQ(guardarGrabacion(3, "mama", std::vector<int16_t>{1, 2}), common::FileProblem::link);
    EXPECT_EQ(readFile(dir / "cancion.mp3"), "la la la");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "3mama.WAV"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 2);  // no temporary left
}

TEST_F(VozTest, ThePlansNumbersComeFirstAndTheMissingOnesAreCounted) {
    const std::set<int> plan = numerosDelPlan({"3, 1-4", "100, 101, 99-102", "7-5", "abc"});
    // "7-5" is reversed (no card), "abc" is the one card 0, and 101, 102 have no row.
    EXPECT_EQ(plan, std::set<int>({0, 1, 2, 3, 4, 99, 100}));
    const std::vector<int> orden = ordenDeNumeros(plan);
    ASSERT_EQ(orden.size(), 101u);
    EXPECT_EQ(std::vector<int>(orden.begin(), orden.begin() + 8),
              std::vector<int>({0, 1, 2, 3, 4, 99, 100, 5}));
    EXPECT_EQ(orden.back(), 98);

    EXPECT_EQ(faltan(plan, "mama"), 7);
    const std::string toma = imagenWave(std::vector<int16_t>{1, 2, 3});
    writeFile(dir / "3MAMA.WAV", toma);
    writeFile(dir / "100mama.WAV", toma);
    writeFile(dir / "50mama.WAV", toma);  // not in the plan
    writeFile(dir / "4papa.WAV", toma);   // another voice
    writeFile(dir / "2mama.WAV", "x");    // not usable: still missing
    EXPECT_EQ(faltan(plan, "mama"), 5);
}

// A voice copied to another child's folder: its usable recordings and base file, each under
// the name Puntal plays there; what is there with other bytes kept unless replacing was asked
// for; a link in a file's place or the folder's never written through.
TEST_F(VozTest, AVoiceIsCopiedToAnotherFolderWithoutLosingWhatIsThere) {
    namespace fs = std::filesystem;
    const std::string toma = imagenWave(std::vector<int16_t>{1, 2, 3});
    const std::string otra = imagenWave(std::vector<int16_t>{9, 9});
    writeFile(dir / "7mama.WAV", toma);
    writeFile(dir / "MASmama.wav", toma);
    writeFile(dir / "8mama.WAV", "x");   // no take: not copied
    writeFile(dir / "9papa.WAV", toma);  // another voice
    ASSERT_TRUE(guardarBase("mama", common::BuiltInVoice::english));
    const fs::path fuera = dir / "fuera";  // somewhere outside the other child's folder
    fs::create_directory(fuera);
    writeFile(fuera / "cancion.mp3", "la la la");
    const fs::path pablo = dir / "Pablo";
    const std::string ingles = common::voiceBaseText(common::BuiltInVoice::english);

    struct Caso {
        const char* que;
        std::function<void()> preparar;
        bool sustituir;
        int distintos;
        CopiaDeVoz esperado;
        std::map<std::string, std::string> despues;  // files of Pablo's folder and their bytes
    };
    const Caso casos[] = {
        {"into an empty folder",
         [] {},
         false,
         0,
         {3, 0, 0, {}, {}},
         {{"7mama.WAV", toma}, {"MASmama.WAV", toma}, {"mama.VOZ", ingles}}},
        {"the same files there already",
         [&] {
             writeFile(pablo / "7mama.WAV", toma);
             writeFile(pablo / "MASmama.WAV", toma);
             writeFile(pablo / "mama.VOZ", ingles);
         },
         false,
         0,
         {0, 3, 0, {}, {}},
         {{"7mama.WAV", toma}, {"MASmama.WAV", toma}, {"mama.VOZ", ingles}}},
        {"another take there, kept",
         [&] { writeFile(pablo / "7MAMA.wav", otra); },
         false,
         1,
         {2, 0, 1, {}, {}},
         {{"7MAMA.wav", otra}, {"MASmama.WAV", toma}, {"mama.VOZ", ingles}}},
        {"another take there, replaced where Puntal plays it",
         [&] { writeFile(pablo / "7MAMA.wav", otra); },
         true,
         1,
         {3, 0, 0, {}, {}},
         {{"7MAMA.wav", toma}, {"MASmama.WAV", toma}, {"mama.VOZ", ingles}}},
        {"a link planted there, replacing asked for",
         [&] { fs::create_symlink(fuera / "cancion.mp3", pablo / "7mama.WAV"); },
         true,
         1,
         {0, 0, 0, common::FileProblem::link, "7mama.WAV"},
         {{"7mama.WAV", "la la la"}}},
        {"a link planted there, kept",
         [&] { fs::create_symlink(fuera / "cancion.mp3", pablo / "7mama.WAV"); },
         false,
         1,
         {2, 0, 1, {}, {}},
         {{"7mama.WAV", "la la la"}, {"MASmama.WAV", toma}, {"mama.VOZ", ingles}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        fs::remove_all(pablo);
        fs::create_directory(pablo);
        c.preparar();
        EXPECT_EQ(archivosDistintos("mama", QString::fromStdString(pablo.string())), c.distintos);
        const CopiaDeVoz r = copiarVoz("mama", QString::fromStdString(pablo.string()), c.sustituir);
        EXPECT_EQ(r.copiados, c.esperado.copiados);
        EXPECT_EQ(r.iguales, c.esperado.iguales);
        EXPECT_EQ(r.conservados, c.esperado.conservados);
        EXPECT_EQ(r.problema, c.esperado.problema);
        EXPECT_EQ(r.archivo, c.esperado.archivo);
        std::map<std::string, std::string> hay;
        for (const auto& e : fs::directory_iterator(pablo))
            hay[e.path().filename().string()] = readFile(e.path());
        EXPECT_EQ(hay, c.despues) << "nothing else, no temporary file left";
        EXPECT_EQ(readFile(fuera / "cancion.mp3"), "la la la");
    }
    // The folder itself a link, or none: refused, nothing written.
    fs::remove_all(pablo);
    fs::create_directory_symlink(fuera, pablo);
    EXPECT_EQ(copiarVoz("mama", QString::fromStdString(pablo.string()), true).problema,
              common::FileProblem::link);
    fs::remove(pablo);
    EXPECT_EQ(copiarVoz("mama", QString::fromStdString(pablo.string()), true).problema,
              common::FileProblem::notRegular);
    EXPECT_EQ(std::distance(fs::directory_iterator(fuera), {}), 1);
    // A voice without a usable recording copies nothing.
    fs::create_directory(pablo);
    const CopiaDeVoz nada = copiarVoz("papo", QString::fromStdString(pablo.string()), true);
    EXPECT_EQ(nada.copiados + nada.iguales + nada.conservados, 0);
    EXPECT_TRUE(fs::is_empty(pablo));
}

// A tone of `frecuencia` Hz and `amplitud` for `segundos`, between `silencio` seconds of quiet
// noise on each side.
std::vector<int16_t> tono(double frecuencia, int amplitud, double segundos, double silencio) {
    std::vector<int16_t> m;
    const auto quieto = static_cast<size_t>(silencio * kMuestrasPorSegundo);
    for (size_t i = 0; i < quieto; ++i) m.push_back(static_cast<int16_t>(i % 7 * 20 - 60));
    for (size_t i = 0; i < static_cast<size_t>(segundos * kMuestrasPorSegundo); ++i)
        m.push_back(static_cast<int16_t>(
            std::lround(amplitud * std::sin(2 * M_PI * frecuencia * i / kMuestrasPorSegundo))));
    for (size_t i = 0; i < quieto; ++i) m.push_back(static_cast<int16_t>(i % 5 * 20 - 40));
    return m;
}

TEST(Toma, SilenceIsTrimmedAndTheRestNormalised) {
    const Toma toma = prepararToma(tono(440, 3000, 1.0, 0.5));
    ASSERT_EQ(toma.estado, Toma::Estado::correcta);
    // One second of tone and the margins, give or take the tone's first and last crossings.
    EXPECT_NEAR(static_cast<double>(toma.muestras.size()), kMuestrasPorSegundo + 2 * kMargen, 60);
    int pico = 0;
    for (int16_t m : toma.muestras) pico = std::max(pico, std::abs(static_cast<int>(m)));
    EXPECT_NEAR(pico, kPicoNormalizado, 30);
}

TEST(Toma, OverLongAndSilentTakesAreRefused) {
    EXPECT_EQ(prepararToma(tono(440, 3000, 1.44, 1.0)).estado, Toma::Estado::correcta);
    EXPECT_EQ(prepararToma(tono(440, 3000, 1.5, 1.0)).estado, Toma::Estado::larga);
    EXPECT_EQ(prepararToma(tono(440, 200, 1.0, 0.5)).estado, Toma::Estado::silencio);
    EXPECT_EQ(prepararToma({}).estado, Toma::Estado::silencio);
}

// A take whose voice runs to its first or its last sample keeps its margins within the
// recording: nothing before or after it is read (AddressSanitizer would stop a read past it).
TEST(Toma, AVoiceAtTheVeryEdgeOfTheRecordingEndsWithIt) {
    const std::vector<int16_t> voz = tono(440, 3000, 0.5, 0.0);
    struct Caso {
        const char* nombre;
        std::vector<int16_t> grabadas;
        size_t desde;  // where the take starts in the recording
    };
    // Quiet for less than a margin before the voice, or after it.
    std::vector<int16_t> alFinal(voz), alPrincipio(kMargen / 2, 0);
    alFinal.insert(alFinal.begin(), kMargen / 2, 0);
    alPrincipio.insert(alPrincipio.begin(), voz.begin(), voz.end());
    const Caso casos[] = {
        {"voice throughout", voz, 0},
        {"voice to the last sample", alFinal, 0},
        {"voice from the first sample", alPrincipio, 0},
        {"one loud last sample",
         [] {
             std::vector<int16_t> m(2 * kMargen, 0);
             m.back() = 20000;
             return m;
         }(),
         kMargen - 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // A buffer of its own, exactly as long as the recording, as the recorder hands it over.
        const auto propia = std::make_unique<int16_t[]>(c.grabadas.size());
        std::copy(c.grabadas.begin(), c.grabadas.end(), propia.get());
        const Toma toma = prepararToma(std::span<const int16_t>(propia.get(), c.grabadas.size()));
        ASSERT_EQ(toma.estado, Toma::Estado::correcta);
        ASSERT_EQ(toma.muestras.size(), c.grabadas.size() - c.desde);
        int pico = 0;
        for (int16_t m : c.grabadas) pico = std::max(pico, std::abs(static_cast<int>(m)));
        EXPECT_EQ(toma.muestras.back(), c.grabadas.back() * kPicoNormalizado / pico);
    }
}

TEST(Toma, TheFileIsPcmWaveAt44100HzMono16Bit) {
    const std::vector<int16_t> muestras = {0, 1, -1, 32767, -32768};
    const std::string datos(reinterpret_cast<const char*>(muestras.data()), muestras.size() * 2);
    EXPECT_EQ(imagenWave(muestras), audiorecording::wave(1, 44100, 16, datos));
}

// The trigger fed as a microphone would, in blocks of uneven size.
Disparador disparar(const std::vector<int16_t>& m) {
    Disparador d;
    for (size_t desde = 0; desde < m.size(); desde += 1237)
        d.anadir(std::span(m).subspan(desde, std::min<size_t>(1237, m.size() - desde)));
    return d;
}

std::vector<int16_t> seguidas(std::vector<int16_t> a, const std::vector<int16_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The take starts with the voice, ends after a silence, and keeps nothing of the silence but
// the margins; what follows the silence is not looked at.
TEST(Disparador, ATakeIsTheVoiceBetweenSilences) {
    const Disparador d = disparar(seguidas(tono(330, 12000, 0.6, 1.0), tono(880, 12000, 0.6, 0.0)));
    ASSERT_EQ(d.estado(), Disparador::Estado::terminada);
    EXPECT_EQ(d.umbral(), 240);  // four times the noise's peak of 60
    const Toma toma = revisarToma(d.toma(), d.umbral());
    ASSERT_EQ(toma.estado, Toma::Estado::correcta);
    EXPECT_NEAR(static_cast<double>(toma.muestras.size()), 0.6 * kMuestrasPorSegundo + 2 * kMargen, 60);

    // Waiting stops after kEsperaMaxima without a voice; a trigger fed half a second is measuring.
    EXPECT_EQ(disparar(tono(440, 0, 0, 6.0)).estado(), Disparador::Estado::sinVoz);
    EXPECT_EQ(disparar(tono(440, 0, 0, 0.2)).estado(), Disparador::Estado::midiendo);
    EXPECT_EQ(disparar(seguidas(tono(440, 0, 0, 0.7), tono(440, 12000, 0.5, 0))).estado(),
              Disparador::Estado::grabando);
}

TEST(Disparador, BadTakesAreNamed) {
    std::vector<int16_t> saturado = tono(440, 32767, 0.5, 1.0);
    std::vector<int16_t> tarde = tono(440, 12000, 0.5, 1.0);
    tarde.erase(tarde.begin(), tarde.begin() + kMuestrasPorSegundo * 7 / 10);  // spoken at 0.3 s
    struct Caso {
        std::vector<int16_t> muestras;
        Toma::Estado esperado;
    };
    const Caso casos[] = {
        {tono(440, 1500, 0.5, 1.0), Toma::Estado::baja},
        {saturado, Toma::Estado::saturada},
        {tarde, Toma::Estado::cortadaAlPrincipio},
        {tono(440, 12000, 2.0, 1.0), Toma::Estado::larga},
        // Still sounding at kTomaMaxima.
        {tono(440, 12000, 4.0, 1.0), Toma::Estado::larga},
    };
    for (const Caso& c : casos) {
        const Disparador d = disparar(c.muestras);
        ASSERT_EQ(d.estado(), Disparador::Estado::terminada) << static_cast<int>(c.esperado);
        EXPECT_EQ(revisarToma(d.toma(), d.umbral()).estado, c.esperado);
    }
    // A take whose end still sounds was cut there.
    const std::vector<int16_t> cortada = tono(440, 12000, 0.5, 0.2);
    EXPECT_EQ(
        revisarToma(std::span(cortada).first(cortada.size() - kMuestrasPorSegundo * 3 / 10), 240).estado,
        Toma::Estado::cortadaAlFinal);
}

TEST(PalabraDeNumero, EachNumberInBothLanguages) {
    struct Caso {
        int numero;
        const char* es;
        const char* en;
    };
    for (Caso c : {Caso{0, "cero", "zero"}, Caso{7, "siete", "seven"}, Caso{16, "dieciséis", "sixteen"},
                   Caso{22, "veintidós", "twenty-two"}, Caso{30, "treinta", "thirty"},
                   Caso{47, "cuarenta y siete", "forty-seven"}, Caso{100, "cien", "one hundred"}}) {
        EXPECT_EQ(palabraDeNumero(c.numero, common::BuiltInVoice::spanish), QString::fromUtf8(c.es));
        EXPECT_EQ(palabraDeNumero(c.numero, common::BuiltInVoice::english), QString::fromUtf8(c.en));
    }
    EXPECT_EQ(palabraDeNumero(101, common::BuiltInVoice::spanish), QString());
}

TEST_F(VozTest, OneSittingRecordsWhatIsNotRecordedYetThePlansFirst) {
    writeFile(dir / "2mama.WAV", imagenWave(std::vector<int16_t>{1, 2, 3}));
    writeFile(dir / "0MAMA.WAV", imagenWave(std::vector<int16_t>{1, 2, 3}));
    writeFile(dir / "4mama.WAV", "x");  // no take: recorded again
    const std::vector<int> orden = porGrabar({1, 2, 3}, "mama");
    ASSERT_EQ(orden.size(), 99u);
    EXPECT_EQ(std::vector<int>(orden.begin(), orden.begin() + 4), std::vector<int>({1, 3, 4, 5}));
}

}  // namespace
