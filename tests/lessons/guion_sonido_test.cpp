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

TEST_F(TarjetaHabla, ATooLongNamePlaysNothingAndTheCardIsShown) {
    size_t desde = empezarTarjeta("5", std::string(300, 'x'));
    std::string despues = recordingOf(desde + kBytesPerSecond / 2).substr(desde);
    EXPECT_EQ(despues.find_first_not_of('\0'), std::string::npos) << "something was played";
    EXPECT_EQ(mundo->materias.cuenta, 6u);  // the lesson script and its five balls
}

}  // namespace
