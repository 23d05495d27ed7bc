/*
 * Draws Apariencia objects through OpenGL and checks the pixels at chosen world points, or the GL
 * state and the vertices read back. A test makes its object with objeto, sets scale, rotation or
 * texture, and draws it with dibujar, which resets the matrix first because drawing leaves its
 * transform behind. Lighting is shared through the count usuariosLuz: a living Luz keeps it on, so
 * the scope of a Luz decides which draws are lit. The texture tests run inside a temporary
 * directory, where Textura looks for its picture.
 */
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "puntal/platform/message_box.h"
#include "puntal/world/apariencia.h"
#include "puntal/world/aprimitiva.h"
#include "puntal/world/capacidades_gl.h"
#include "puntal/world/luz.h"
#include "puntal/world/textura.h"
#include "tests/support/gl_fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/world/bmp_prueba.h"
#include "tests/world/mundo_gl_prueba.h"
#include "tests/world/universo_prueba.h"

namespace {

using testsupport::glFloats;
using testsupport::kBlack;
using testsupport::kWhite;
using testsupport::Rgb;

class DibujoTest : public MundoGlTest {
protected:
    // Expects each Luz of the test to be gone. A count left above 0 would make a later first Luz
    // skip its GL setup.
    void TearDown() override {
        EXPECT_EQ(usuariosLuz, 0);
        MundoGlTest::TearDown();
    }

    // The object is made in the fixture's universo, and no test here deletes it. dibujo may be
    // null, which makes an object that draws nothing.
    Apariencia* objeto(APrimitiva* dibujo, const double (&color)[4], Vector posicion = {0, 0, 0}) {
        auto* a = new Apariencia(&universo);
        a->ponerDibujo(dibujo);
        a->ponerColor(color);
        a->posicion = posicion;
        return a;
    }

    // Without the reset, a second draw would be placed relative to the first one's transform.
    static void dibujar(Apariencia* a) {
        glLoadIdentity();
        a->dibujar();
    }
};

constexpr double kRojo[4] = {0.8, 0.0, 0.0, 0.0};
constexpr double kAzul[4] = {0.0, 0.0, 1.0, 0.0};
constexpr double kBlanco[4] = {1.0, 1.0, 1.0, 0.0};

TEST_F(DibujoTest, RedSphereUnderTheLightOnWhite) {
    Luz luz;
    dibujar(objeto(new APEsfera, kRojo, {5, 3, 0}));

    // The view shows the far half, drawn last, whose middle faces the light straight on:
    // ambient 0.2 of the colour plus the diffuse term along the normal (0, 0, -1).
    const double diffuse = 3.0 / std::sqrt(11.0);
    // The light's direction is (1, 1, -3), of length √11, so its product with the unit normal (0,
    // 0, -1) is 3 / √11, about 0.905. Red is then 255 × 0.8 × 1.105, about 225.
    const Rgb centro = pixelDelMundo(5, 3);
    EXPECT_NEAR(centro.r, 255 * 0.8 * (0.2 + diffuse), 3) << centro;
    EXPECT_LE(centro.g, 2);
    EXPECT_LE(centro.b, 2);

    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        const Rgb dentro = pixelDelMundo(5 + 0.9 * std::cos(a), 3 + 0.9 * std::sin(a));
        EXPECT_GT(dentro.r, 30) << k << dentro;
        EXPECT_EQ(dentro.g, dentro.b) << k << dentro;
        EXPECT_LT(dentro.g, dentro.r / 2) << k << dentro;
        EXPECT_EQ(pixelDelMundo(5 + 1.1 * std::cos(a), 3 + 1.1 * std::sin(a)), kWhite) << k;
    }
}

TEST_F(DibujoTest, UnlitSphereIsItsFlatColour) {
    dibujar(objeto(new APEsfera, kRojo, {-4, -2, 0}));
    EXPECT_EQ(pixelDelMundo(-4, -2), (Rgb{204, 0, 0}));
    // This point is 0.7 and 0.6 from the centre, a distance of 0.92 and so just inside the radius
    // of 1; the next is 1.1 away.
    EXPECT_EQ(pixelDelMundo(-4.7, -1.4), (Rgb{204, 0, 0}));
    EXPECT_EQ(pixelDelMundo(-5.1, -2), kWhite);
}

// Which world points a square covers, placed by its escala and rotacion.
struct CasoCuadrado {
    const char* nombre;
    Vector posicion;
    Vector escala;
    Vector rotacion;
    // Points in world coordinates, not relative to posicion; their z is not used.
    std::vector<Vector> dentro;
    std::vector<Vector> fuera;
    friend void PrintTo(const CasoCuadrado& caso, std::ostream* os) { *os << caso.nombre; }
};

class CuadradoColocado : public DibujoTest, public ::testing::WithParamInterface<CasoCuadrado> {};

TEST_P(CuadradoColocado, CoversItsPixels) {
    const CasoCuadrado& caso = GetParam();
    Apariencia* cuadrado = objeto(new APCuadrado, kAzul, caso.posicion);
    cuadrado->escala = caso.escala;
    cuadrado->rotacion = caso.rotacion;
    dibujar(cuadrado);
    for (const Vector& p : caso.dentro)
        EXPECT_EQ(pixelDelMundo(p.x, p.y), (Rgb{0, 0, 255})) << p.x << "," << p.y;
    for (const Vector& p : caso.fuera) EXPECT_EQ(pixelDelMundo(p.x, p.y), kWhite) << p.x << "," << p.y;
}

// The 2 × 1 cases in units of 2 so that the edges fall well between pixels.
const std::vector<Vector> kAncho = {{0, 0, 0}, {1.8, 0, 0}, {-1.8, 0, 0}, {0, 0.8, 0}, {0, -0.8, 0}};
const std::vector<Vector> kFueraDelAncho = {{2.2, 0, 0}, {-2.2, 0, 0}, {0, 1.2, 0}, {0, -1.2, 0}};

// The square has side 1 before escala. The diamond's corners lie at 2√2, about 2.83, from its
// centre: 2.7 along an axis is inside and 3.0 outside, and (1.6, 1.6) is past the slanted edge
// because 3.2 is more than 2.83. Seen edge on, a square covers no pixel, so that case has no
// inside points.
INSTANTIATE_TEST_SUITE_P(
    Casos, CuadradoColocado,
    ::testing::Values(
        // Turned first, stretched afterwards: still wide, not tall.
        CasoCuadrado{"wideTurned", {0, 0, 0}, {4, 2, 1}, {0, 0, 90}, kAncho, kFueraDelAncho},
        CasoCuadrado{"wide", {0, 0, 0}, {4, 2, 1}, {0, 0, 0}, kAncho, kFueraDelAncho},
        CasoCuadrado{
            "tall", {0, 0, 0}, {2, 4, 1}, {0, 0, 0}, {{0, 1.8, 0}, {0.8, 0, 0}}, {{0, 2.2, 0}, {1.2, 0, 0}}},
        CasoCuadrado{"diamond",
                     {0, 0, 0},
                     {4, 4, 1},
                     {0, 0, 45},
                     {{2.7, 0, 0}, {0, -2.7, 0}},
                     {{1.6, 1.6, 0}, {3.0, 0, 0}}},
        CasoCuadrado{"moved",
                     {-10, 5, 0},
                     {2, 2, 1},
                     {0, 0, 0},
                     {{-10.8, 5.8, 0}, {-9.2, 4.2, 0}},
                     {{-11.2, 5, 0}, {-10, 6.2, 0}, {0, 0, 0}}},
        // Half a turn about x or y shows the square from behind, still in place.
        CasoCuadrado{"flippedX", {3, 3, 0}, {2, 2, 1}, {180, 0, 0}, {{3.8, 3.8, 0}}, {{4.2, 3, 0}}},
        CasoCuadrado{"edgeOnY", {3, 3, 0}, {2, 2, 1}, {0, 90, 0}, {}, {{3, 3.5, 0}, {3.5, 3, 0}}},
        // The z turn acts first, then the y turn halves the width: 2 × 2 after the scale
        // (the other order would give 4 × 1). Set back from the near plane at z = 0.
        CasoCuadrado{"turnedZThenY",
                     {0, 0, -5},
                     {4, 2, 1},
                     {0, 60, 90},
                     {{0.8, 0.8, 0}, {-0.8, -0.8, 0}},
                     {{1.2, 0, 0}, {0, 1.2, 0}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// What GL makes of a draw, vertex by vertex: each primitive's polygons with their window
// positions and lit colours (so the normals count), read back in feedback mode.
std::vector<GLfloat> retroalimentacion(void (*dibujo)()) {
    std::vector<GLfloat> buffer(1 << 20);
    // GL needs the buffer before it enters feedback mode. While in that mode it writes values to
    // the buffer and draws no pixels.
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    dibujo();
    // Leaving feedback mode returns the number of values written, or a negative number if the
    // buffer overflowed. That becomes an empty result, which the size check in the test refuses.
    const GLint n = glRenderMode(GL_RENDER);
    buffer.resize(n < 0 ? 0 : size_t(n));
    return buffer;
}

void esferaDeGlu() {
    GLUquadric* q = gluNewQuadric();
    gluSphere(q, 1.0, 25, 25);
    gluDeleteQuadric(q);
}

// Draws with the current matrix and colour, as no Apariencia is given. The primitive lives for one
// call, so a mesh reused by the next draw has to outlast it.
void esferaDelMundo() {
    APEsfera esfera;
    esfera.dibujar(nullptr);
}

TEST_F(DibujoTest, TheSphereIsTheQuadricsVertexForVertex) {
    // Lit, from a skewed view, so that every normal and every position shows in the result.
    ASSERT_TRUE(capacidadesGL().mallas) << "this GL has no buffer objects";
    Luz luz;
    // Enabled before the colour is set, so that glColor3f reaches the material and the lit colours
    // depend on it.
    glEnable(GL_COLOR_MATERIAL);
    glColor3f(0.8f, 0.1f, 0.0f);
    glLoadIdentity();
    glTranslated(1.0, -2.0, -3.0);
    glRotated(30.0, 1.0, 0.4, 0.2);
    glScalef(7.0f, 6.0f, 5.0f);
    const std::vector<GLfloat> glu = retroalimentacion(esferaDeGlu);
    // Two empty buffers would compare equal, so there must be real output first.
    ASSERT_GT(glu.size(), 25u * 25u * 2u);
    for (int vez = 0; vez < 2; ++vez) {  // the first draw makes the mesh, the second reuses it
        const std::vector<GLfloat> malla = retroalimentacion(esferaDelMundo);
        ASSERT_EQ(malla.size(), glu.size());
        // Compared bit by bit, so even 0 and -0 count as different.
        size_t distintos = 0;
        for (size_t i = 0; i < glu.size(); ++i)
            distintos += std::memcmp(&malla[i], &glu[i], sizeof(GLfloat)) != 0;
        EXPECT_EQ(distintos, 0u) << "draw " << vez;
    }
    // Both leave the current normal where the quadric's last vertex put it.
    const std::vector<GLfloat> normalMalla = glFloats(GL_CURRENT_NORMAL, 3);
    esferaDeGlu();
    EXPECT_EQ(glFloats(GL_CURRENT_NORMAL, 3), normalMalla);
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_NORMAL_ARRAY));
    EXPECT_EQ(testsupport::glInteger(GL_ARRAY_BUFFER_BINDING), 0);
}

TEST_F(DibujoTest, DrawingLeavesColourAndMaterialSet) {
    Apariencia* a = objeto(new APCuadrado, kRojo, {1, 2, 3});
    a->color[3] = 0.5;
    dibujar(a);
    EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    const std::vector<GLfloat> esperado = {0.8f, 0.0f, 0.0f, 0.5f};
    EXPECT_EQ(glFloats(GL_CURRENT_COLOR, 4), esperado);
    std::vector<GLfloat> material(4);
    glGetMaterialfv(GL_FRONT, GL_AMBIENT, material.data());
    EXPECT_EQ(material, esperado);
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, material.data());
    EXPECT_EQ(material, esperado);
    // Translated, and not popped: the caller reloads the identity.
    const std::vector<GLfloat> matriz = glFloats(GL_MODELVIEW_MATRIX, 16);
    // The matrix is stored by columns, which puts the translation at 12 to 14.
    EXPECT_EQ(matriz[12], 1.0f);
    EXPECT_EQ(matriz[13], 2.0f);
    EXPECT_EQ(matriz[14], 3.0f);
}

TEST_F(DibujoTest, WithoutDibujoNoGlStateChanges) {
    const double rojo[4] = {1.0, 0.0, 0.0, 1.0};
    Apariencia* invisible = objeto(nullptr, rojo, {4, 4, 4});
    invisible->escala = Vector(3, 3, 3);

    // A snapshot of 35 values: 4 of colour, 12 of material, 3 switches and 16 of the matrix.
    auto estado = [] {
        std::vector<GLfloat> todo = glFloats(GL_CURRENT_COLOR, 4);
        for (GLenum cual : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR}) {
            GLfloat m[4];
            glGetMaterialfv(GL_FRONT, cual, m);
            todo.insert(todo.end(), m, m + 4);
        }
        for (GLenum cual : {GL_COLOR_MATERIAL, GL_TEXTURE_2D, GL_LIGHTING}) todo.push_back(glIsEnabled(cual));
        std::vector<GLfloat> matriz = glFloats(GL_MODELVIEW_MATRIX, 16);
        todo.insert(todo.end(), matriz.begin(), matriz.end());
        return todo;
    };
    const std::vector<GLfloat> antes = estado();
    // Called directly, since the helper dibujar would load the identity and touch the matrix under
    // test.
    invisible->dibujar();
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(testsupport::pixels(), std::vector<uint8_t>(size_t(kWidth) * kHeight * 3, 255));
}

// Reads the front face. GL_SHININESS fills just the first value and leaves the others at 0.
std::vector<GLfloat> material(GLenum cual) {
    std::vector<GLfloat> m(4);
    glGetMaterialfv(GL_FRONT, cual, m.data());
    return m;
}

TEST_F(DibujoTest, SharedLightIsOnWhileAnyLuzLives) {
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    // Held by pointer so that the first can go before the second.
    auto primera = std::make_unique<Luz>();
    EXPECT_EQ(usuariosLuz, 1);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_EQ(material(GL_SPECULAR), std::vector<GLfloat>(4, 0.1f));
    EXPECT_EQ(material(GL_SHININESS)[0], 50.0f);
    std::vector<GLfloat> posicion(4);
    glGetLightfv(GL_LIGHT0, GL_POSITION, posicion.data());
    EXPECT_EQ(posicion, (std::vector<GLfloat>{1.0f, 1.0f, -3.0f, 0.0f}));

    // The second use makes no GL call: what was changed meanwhile stays changed.
    const GLfloat otro[4] = {0.7f, 0.7f, 0.7f, 1.0f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, otro);
    auto segunda = std::make_unique<Luz>();
    EXPECT_EQ(usuariosLuz, 2);
    EXPECT_EQ(material(GL_SPECULAR)[0], 0.7f);

    // The light depends on the count, not on the Luz that turned it on.
    primera.reset();
    EXPECT_EQ(usuariosLuz, 1);
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    segunda.reset();
    EXPECT_EQ(usuariosLuz, 0);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_EQ(material(GL_SPECULAR)[0], 0.7f);

    // A new first use sets everything again, the light through the current model-view.
    glRotated(90.0, 0.0, 0.0, 1.0);
    Luz tercera;
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(material(GL_SPECULAR), std::vector<GLfloat>(4, 0.1f));
    glGetLightfv(GL_LIGHT0, GL_POSITION, posicion.data());
    EXPECT_NEAR(posicion[0], -1.0f, 1e-6);
    EXPECT_NEAR(posicion[1], 1.0f, 1e-6);
    EXPECT_EQ(posicion[2], -3.0f);
}

TEST_F(DibujoTest, LightingSwitchShowsInThePixels) {
    // The square faces the viewer, away from the light: lit, it keeps only the ambient part.
    const double rojo[4] = {1.0, 0.0, 0.0, 0.0};
    Apariencia* cuadrado = objeto(new APCuadrado, rojo);
    cuadrado->escala = Vector(4, 4, 4);
    {
        Luz luz;
        dibujar(cuadrado);
        // 255 × 0.2 = 51. The Luz ends with this block, so the next draw is unlit.
        EXPECT_EQ(pixelDelMundo(0, 0), (Rgb{51, 0, 0}));
    }
    dibujar(cuadrado);
    EXPECT_EQ(pixelDelMundo(0, 0), (Rgb{255, 0, 0}));
}

// An 8 × 8 picture: its top-left quadrant black, and a black 2 × 2 block at the bottom right.
bool oscuro(int x, int y) { return (x < 4 && y >= 4) || (x >= 6 && y < 2); }

class TexturaTest : public DibujoTest {
protected:
    testsupport::TempDir carpeta;
    // Declared after carpeta, whose path it needs, and so destroyed before it: the working
    // directory is left before the temporary one goes.
    std::unique_ptr<testsupport::ScopedCwd> aqui = std::make_unique<testsupport::ScopedCwd>(carpeta.path());

    void ponerArchivo() {
        Bmp bmp;
        bmp.ancho = 8;
        bmp.alto = 8;
        // Dark pixels take index 0, black, and the others index 1, white. Mirroring the picture or
        // giving it a half turn would move the dark parts.
        bmp.valor = [](int x, int y) { return uint32_t(!oscuro(x, y)); };
        Bytes b = bmp.bytes();
        testsupport::writeFile(carpeta / "COPYRIGHT", std::string(b.begin(), b.end()));
    }

    // The closing card: a square 25 units wide at the origin.
    Apariencia* tarjeta(const double (&color)[4]) {
        Apariencia* a = objeto(new APCuadrado, color);
        // The picture is loaded here, so ponerArchivo has to come first in a test that wants one.
        a->textura = new Textura();
        a->escala = Vector(25, 25, 25);
        return a;
    }
};

TEST_F(TexturaTest, MakingOneSetsFiltersShadeAndAlignment) {
    ponerArchivo();
    Textura textura;
    GLfloat filtro = 0;
    glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filtro);
    EXPECT_EQ(filtro, float(GL_NEAREST));
    glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filtro);
    EXPECT_EQ(filtro, float(GL_NEAREST));
    EXPECT_EQ(testsupport::glInteger(GL_SHADE_MODEL), GL_FLAT);
    // Rows in an ImagenRGB follow each other without gaps, so GL must not expect them to start at
    // multiples of 4 bytes.
    EXPECT_EQ(testsupport::glInteger(GL_UNPACK_ALIGNMENT), 1);
    ASSERT_NE(textura.imagen, nullptr);
    EXPECT_EQ(textura.imagen->ancho, 8);
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(TexturaTest, PictureFileStandsUprightInWhite) {
    ponerArchivo();
    dibujar(tarjeta(kBlanco));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    // A texel is 25 / 8 units; the card spans -12.5 to 12.5.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(pixelDelMundo(-12.5 + (x + 0.5) * 3.125, -12.5 + (y + 0.5) * 3.125),
                      oscuro(x, y) ? kBlack : kWhite)
                << x << "," << y;
    // Both points lie half a unit outside the card, next to dark texels, so a card drawn too wide
    // would show black here.
    EXPECT_EQ(pixelDelMundo(-13, 0), kWhite);
    EXPECT_EQ(pixelDelMundo(13, -12), kWhite);
}

TEST_F(TexturaTest, ColourModulatesThePicture) {
    ponerArchivo();
    const double rojo[4] = {1.0, 0.0, 0.0, 0.0};
    dibujar(tarjeta(rojo));
    // White times red is red, and black stays black whatever the colour.
    EXPECT_EQ(pixelDelMundo(5, 5), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixelDelMundo(-5, 5), kBlack);
}

TEST_F(TexturaTest, WithoutPictureOneMessageAndTheColourAlone) {
    Apariencia* a = tarjeta(kAzul);
    EXPECT_EQ(a->textura->imagen, nullptr);
    EXPECT_EQ(mensajes, std::vector<std::string>{"Error|Failed to open DIB file COPYRIGHT.\n"});
    dibujar(a);
    EXPECT_EQ(pixelDelMundo(0, 0), (Rgb{0, 0, 255}));
    // This corner would be black if the picture were there.
    EXPECT_EQ(pixelDelMundo(-11, 11), (Rgb{0, 0, 255}));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(TexturaTest, CopyDoesNotTakeTheTexture) {
    ponerArchivo();
    Apariencia* a = tarjeta(kBlanco);
    auto* copia = new Apariencia(a, Vector(0, 0, 0));
    EXPECT_NE(a->textura, nullptr);
    EXPECT_EQ(copia->textura, nullptr);
}

}  // namespace
