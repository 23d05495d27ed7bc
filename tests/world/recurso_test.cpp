#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "common/resources.h"
#include "puntal/platform/message_box.h"
#include "puntal/world/apariencia.h"
#include "puntal/world/aprimitiva.h"
#include "puntal/world/luz.h"
#include "puntal/world/textura.h"
#include "tests/support/gl_fixture.h"
#include "tests/world/mundo_gl_prueba.h"
#include "tests/world/universo_prueba.h"

namespace {

using testsupport::kBlack;
using testsupport::kWhite;
using testsupport::Rgb;

std::span<const uint8_t> recurso() { return common::findResource("TEXTURA", "COPYRIGHT"); }

// Whether the shipped picture's pixel (x, y), y from the bottom, has its bit set.
bool bitDelRecurso(int x, int y) { return (recurso()[62 + y * 80 + x / 8] >> (7 - x % 8)) & 1; }

TEST(ClosingPicture, ShippedAsA640By640OneBitBmp) {
    std::span<const uint8_t> datos = recurso();
    ASSERT_EQ(datos.size(), 51262u);
    EXPECT_EQ(datos[0], 'B');
    EXPECT_EQ(datos[1], 'M');
    EXPECT_EQ(datos[10], 62);
    EXPECT_EQ(datos[28], 1);

    std::unique_ptr<ImagenRGB> imagen(decodificarBMP(datos));
    ASSERT_TRUE(imagen);
    ASSERT_EQ(imagen->ancho, 640);
    ASSERT_EQ(imagen->alto, 640);
    size_t blancos = 0;
    for (int y = 0; y < 640; ++y) {
        for (int x = 0; x < 640; ++x) {
            const uint8_t* p = imagen->pixeles + (size_t(y) * 640 + x) * 3;
            const uint8_t esperado = bitDelRecurso(x, y) ? 255 : 0;
            ASSERT_TRUE(p[0] == esperado && p[1] == esperado && p[2] == esperado) << x << "," << y;
            blancos += esperado != 0;
        }
    }
    // A picture, black on white: mostly white, with something drawn.
    EXPECT_GT(blancos, 640u * 640 / 2);
    EXPECT_LT(blancos, 640u * 640);
}

class ClosingCard : public MundoGlTest {
protected:
    // Like the lesson's end: a square 25 units wide at the origin, white, with the picture.
    Apariencia* tarjeta() {
        auto* a = new Apariencia(&universo);
        a->ponerDibujo(new APCuadrado);
        a->textura = new Textura();
        a->escala = Vector(25, 25, 25);
        const double blanco[4] = {1.0, 1.0, 1.0, 0.0};
        a->ponerColor(blanco);
        return a;
    }

    // The picture's pixels where the window shows them, away from texel edges.
    void esperaImagenDerecha() {
        int comparados = 0;
        for (int py = 0; py < kHeight; py += 7) {
            for (int px = 0; px < kWidth; px += 7) {
                const double s = ((px + 0.5) / 25.6 - 20.0 + 12.5) / 25.0 * 640.0;
                const double t = ((py + 0.5) / 25.6 - 15.0 + 12.5) / 25.0 * 640.0;
                if (s < 1 || t < 1 || s >= 639 || t >= 639) continue;
                const int x = int(s), y = int(t);
                bool igual = true;  // a uniform neighbourhood: rounding cannot matter
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        igual = igual && bitDelRecurso(x + dx, y + dy) == bitDelRecurso(x, y);
                if (!igual) continue;
                ASSERT_EQ(testsupport::pixel(px, py), bitDelRecurso(x, y) ? kWhite : kBlack)
                    << px << "," << py;
                ++comparados;
            }
        }
        EXPECT_GT(comparados, 5000);
    }
};

TEST_F(ClosingCard, TexturaReadsTheBuiltInPicture) {
    Textura textura;
    ASSERT_NE(textura.imagen, nullptr);
    EXPECT_EQ(textura.imagen->ancho, 640);
    EXPECT_EQ(textura.imagen->alto, 640);
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(ClosingCard, ShowsThePictureUprightAndUnlit) {
    glLoadIdentity();
    tarjeta()->dibujar();
    esperaImagenDerecha();
    EXPECT_EQ(pixelDelMundo(-13, 0), kWhite);
}

// A few lit red balls, then the light goes and the closing card is drawn, as at the end of a
// lesson. Set PUNTAL_WORLD_SCENE to a file name to keep the picture (24-bit BMP).
TEST_F(ClosingCard, SceneOfBallsAndPicture) {
    const double rojo[4] = {0.8, 0.0, 0.0, 0.0};
    const std::vector<Vector> sitios = {{-16.5, 10, 0}, {-15, -4.2, 0}, {-17.4, -12, 0}, {16, 11.5, 0},
                                        {15.2, 2.3, 0}, {17.6, -7, 0},  {-3, 13.8, 0},   {6, -13.8, 0}};
    auto luz = std::make_unique<Luz>();
    for (const Vector& sitio : sitios) {
        auto* bola = new Apariencia(&universo);
        bola->posicion = sitio;
        bola->ponerDibujo(new APEsfera);
        bola->ponerColor(rojo);
        glLoadIdentity();
        bola->dibujar();
    }
    luz.reset();
    glLoadIdentity();
    tarjeta()->dibujar();

    if (const char* archivo = std::getenv("PUNTAL_WORLD_SCENE")) {
        EXPECT_TRUE(testsupport::saveBmp(archivo));
    }

    for (const Vector& sitio : sitios) {
        const Rgb centro = pixelDelMundo(sitio.x, sitio.y);
        EXPECT_GT(centro.r, 150) << sitio.x << "," << sitio.y;
        EXPECT_EQ(centro.g, 0);
    }
    esperaImagenDerecha();
}

}  // namespace
