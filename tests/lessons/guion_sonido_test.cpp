// What a card says: the sound named after its number and the language, through the real
// audio path (SDL's disk driver records what was played).
#include "puntal/frame/big_bang.h"
#include "puntal/frame/universo.h"
#include "puntal/lessons/ajustes.h"
#include "puntal/lessons/guion.h"
#include "tests/frame/raiz_prueba.h"
#include "tests/support/audio_recording.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

using namespace audiorecording;

class TarjetaHabla : public testsupport::GlTest {
protected:
    void SetUp() override {
        ASSERT_GT(startRecording(), 0u) << "the disk audio driver records nothing";
        GlTest::SetUp();
        mundo = crearUniverso();
    }
    void TearDown() override {
        delete mundo;
        GlTest::TearDown();
    }

    // Starts the first card of a lesson of `contenido` in `idioma`; returns where the
    // recording stood just before.
    size_t empezarTarjeta(const std::string& contenido, const std::string& idioma) {
        testsupport::writeFile(dir / "Tablero.ini", "[General]\nTiempoBit=1\nIdioma=" + idioma +
                                                        "\n[Lecciones]\nLeccion1=" + contenido + "\n");
        lecciones::releerAjustes();
        BigBang origen(mundo);
        new Guion(&origen, &raiz, false);
        size_t desde = recordedSize();
        mundo->avanzar();
        return desde;
    }

    testsupport::TempDir dir;
    testsupport::ScopedCwd cwd{dir.path()};
    RaizPrueba raiz;
    Universo* mundo = nullptr;
};

TEST_F(TarjetaHabla, SaysItsNumberInTheLanguageOfTheSettings) {
    struct Caso {
        const char* contenido;
        const char* idioma;
        const char* sonido;
    };
    for (Caso c : {Caso{"7", "ingles", "7INGLES.WAV"}, Caso{"7", "", "7.WAV"}, Caso{"0", "", "0.WAV"},
                   Caso{"100", "Ingles", "100INGLES.WAV"}}) {
        size_t desde = empezarTarjeta(c.contenido, c.idioma);
        EXPECT_NE(waitFor(builtIn(c.sonido), desde), std::string::npos) << c.sonido;
    }
}

// A recorded voice with only some numbers: the rest are said by its base voice's built-in
// clips, so no card is silent; the base is the voice's "<voz>.VOZ" file, Spanish without one.
TEST_F(TarjetaHabla, ARecordedVoiceSaysItsGapsInItsBaseVoice) {
    std::map<int, std::string> tomas;
    for (int n : {1, 3, 5}) {
        std::string datos;
        for (int i = 0; i < 13230; ++i)
            datos += le16(
                static_cast<uint16_t>(static_cast<int16_t>(9000 * std::sin(i * (0.05 + 0.01 * n)))));
        testsupport::writeFile(dir / (std::to_string(n) + "mama.WAV"), wave(1, 44100, 16, datos));
        tomas[n] = datos;
    }
    struct Caso {
        const char* archivoBase;  // the base file's text; null for none
        const char* sufijo;       // of the built-in clips heard for 2 and 4
    };
    for (Caso c : {Caso{nullptr, ""}, Caso{" Ingles\r\n", "INGLES"}, Caso{"espanol\n", ""}}) {
        if (c.archivoBase) testsupport::writeFile(dir / "mama.VOZ", c.archivoBase);
        testsupport::writeFile(dir / "Tablero.ini",
                               "[General]\nTiempoBit=1\nIdioma=mama\n[Lecciones]\nLeccion1=1-5\n");
        BigBang origen(mundo);
        Guion* guion = new Guion(&origen, &raiz, false);
        ASSERT_EQ(guion->tarjetas.size(), 5u);
        std::vector<int> orden;
        for (const common::LessonCard& t : guion->tarjetas) orden.push_back(static_cast<int>(t.value));
        for (int n : orden) {
            const size_t desde = recordedSize();
            mundo->avanzar();
            const std::string clip = std::to_string(n) + c.sufijo + ".WAV";
            const std::string esperado = tomas.contains(n) ? tomas[n] : std::string(builtIn(clip.c_str()));
            // Sample for sample: the first 50 ms, before the next card cuts it.
            EXPECT_NE(waitFor(std::string_view(esperado).substr(0, 4410), desde), std::string::npos)
                << n << (tomas.contains(n) ? " recorded" : " built in ") << c.sufijo;
            for (int paso = 1; paso < 6; ++paso) mundo->avanzar();
        }
    }
}

TEST_F(TarjetaHabla, ATooLongNamePlaysNothingAndTheCardIsShown) {
    size_t desde = empezarTarjeta("5", std::string(300, 'x'));
    std::string despues = recordingOf(desde + kBytesPerSecond / 2).substr(desde);
    EXPECT_EQ(despues.find_first_not_of('\0'), std::string::npos) << "something was played";
    EXPECT_EQ(mundo->materias.cuenta, 6u);  // the lesson script and its five balls
}

}  // namespace
