/*
 * Checks the two ways from BMP bytes to an ImagenRGB: decodificarBMP on bytes in memory and
 * cargarBMP on a file. A Bmp describes a picture, bytes() lays it out, a test may damage the
 * result at a known offset, and rgbEn reads the picture back pixel by pixel. The first reader is
 * held to black and white for 1 bit and magenta at other depths, the second to the real colours. A
 * refusal is a null picture, and from cargarBMP also one message, which the CargarBMP fixture
 * collects.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "puntal/platform/message_box.h"
#include "puntal/world/cargar_bmp.h"
#include "puntal/world/textura.h"
#include "tests/support/temp_dir.h"
#include "tests/world/bmp_prueba.h"

namespace {

using Imagen = std::unique_ptr<ImagenRGB>;

// The copy is freed on return, so the tests read the picture after its source bytes are gone.
Imagen decodificar(const Bytes& datos) {
    // An exact-size copy, so that a read past the end is a read past the allocation.
    auto copia = std::make_unique<uint8_t[]>(datos.size() + !datos.size());
    // Empty input still gets an allocation of one byte, but the size passed on is 0.
    if (!datos.empty()) std::memcpy(copia.get(), datos.data(), datos.size());
    return Imagen(decodificarBMP({copia.get(), datos.size()}));
}

// A 1-bit picture whose pixel (x, y) is white when (x + 2y) % 3 == 0.
bool patron(int x, int y) { return (x + 2 * y) % 3 == 0; }

// Depth, header and black and white palette stay at the defaults of Bmp, so the pattern's true and
// false become indices 1 and 0. A negative alto changes the order in the file but not the picture,
// because valor counts y from the bottom.
Bmp unBit(int ancho, int alto) {
    Bmp bmp;
    bmp.ancho = ancho;
    bmp.alto = alto;
    bmp.valor = [](int x, int y) { return uint32_t(patron(x, y)); };
    return bmp;
}

// Row 0 starts white and row 1 black, since 2 % 3 is not 0, so rows in the wrong order fail. The
// ASSERT leaves just this function: the calling test goes on, already marked as failed.
void esperaPatron(const ImagenRGB& imagen) {
    for (int y = 0; y < imagen.alto; ++y)
        for (int x = 0; x < imagen.ancho; ++x)
            ASSERT_EQ(rgbEn(imagen, x, y), patron(x, y) ? 0xffffffu : 0u) << x << "," << y;
}

TEST(DecodificarBMP, OneBitPictureBottomRowFirst) {
    // 33 pixels wide: rows of 8 bytes, 5 of bits and 3 of alignment.
    Bytes datos = unBit(33, 5).bytes();
    // 62 is 14 bytes of file header, 40 of picture header and two palette entries of 4; the rows
    // add 40, for 102.
    ASSERT_EQ(datos.size(), 62u + 8 * 5);
    Imagen imagen = decodificar(datos);
    ASSERT_TRUE(imagen);
    EXPECT_EQ(imagen->ancho, 33);
    EXPECT_EQ(imagen->alto, 5);
    esperaPatron(*imagen);
}

TEST(DecodificarBMP, IgnoresTheColourTable) {
    Bmp bmp = unBit(8, 2);
    bmp.paleta = {0x00ff00, 0x0000ff};
    Imagen imagen = decodificar(bmp.bytes());
    ASSERT_TRUE(imagen);
    esperaPatron(*imagen);
}

TEST(DecodificarBMP, TopFirstRowsAreTurnedBottomFirst) {
    Imagen imagen = decodificar(unBit(9, -4).bytes());
    ASSERT_TRUE(imagen);
    EXPECT_EQ(imagen->alto, 4);
    esperaPatron(*imagen);
}

TEST(DecodificarBMP, OtherDepthsAreMagentaAtTheirOwnSize) {
    for (uint16_t profundidad : {4, 8, 24, 32}) {
        Bmp bmp;
        bmp.ancho = 6;
        bmp.alto = 3;
        bmp.profundidad = profundidad;
        bmp.valor = [](int x, int) { return uint32_t(x); };
        Imagen imagen = decodificar(bmp.bytes());
        ASSERT_TRUE(imagen) << profundidad;
        EXPECT_EQ(imagen->ancho, 6);
        EXPECT_EQ(imagen->alto, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 6; ++x) EXPECT_EQ(rgbEn(*imagen, x, y), 0xff00ffu);
    }
}

// Header fields that would lead the decoder outside the bytes, or describe no picture.
struct CasoCabecera {
    // Also the suffix of the test's name, so it must be unique and free of spaces and punctuation.
    const char* nombre;
    size_t en;       // offset of the field
    uint32_t valor;  // its new 32-bit value
    bool imagen;
    friend void PrintTo(const CasoCabecera& caso, std::ostream* os) { *os << caso.nombre; }
};

class CabeceraMala : public ::testing::TestWithParam<CasoCabecera> {};

TEST_P(CabeceraMala, NeverReadsOutside) {
    const CasoCabecera& caso = GetParam();
    Bytes datos = unBit(33, 5).bytes();  // bits at 62, 8 × 5 bytes of rows
    poner32(datos, caso.en, caso.valor);
    Imagen imagen = decodificar(datos);
    EXPECT_EQ(bool(imagen), caso.imagen);
}

// Offset 10 is the start of the bits, 18 the width and 22 the height. The rows take 40 bytes and
// 62 + 40 is just the length, so a start of 63 is one too far. Widths 33 to 64 share rows of 8
// bytes; 65 bits take 12, or 60 bytes in five rows. Six rows of 8 need 48. Height -5 is five rows
// top first, while 0x80000000 has no positive counterpart in 32 bits.
INSTANTIATE_TEST_SUITE_P(Casos, CabeceraMala,
                         ::testing::Values(CasoCabecera{"bitsAtTheLastFittingByte", 10, 62, true},
                                           CasoCabecera{"bitsOneLate", 10, 63, false},
                                           CasoCabecera{"bitsPastTheEnd", 10, 0x7fffffff, false},
                                           CasoCabecera{"bitsHuge", 10, 0xffffffff, false},
                                           CasoCabecera{"widthOfTheSameStride", 18, 64, true},
                                           CasoCabecera{"widthOneStrideMore", 18, 65, false},
                                           CasoCabecera{"widthZero", 18, 0, false},
                                           CasoCabecera{"widthNegative", 18, uint32_t(-33), false},
                                           CasoCabecera{"widthHuge", 18, 0x7fffffff, false},
                                           CasoCabecera{"heightZero", 22, 0, false},
                                           CasoCabecera{"heightOneMore", 22, 6, false},
                                           CasoCabecera{"heightHuge", 22, 0x7fffffff, false},
                                           CasoCabecera{"heightNegativeFits", 22, uint32_t(-5), true},
                                           CasoCabecera{"heightNegativeOneMore", 22, uint32_t(-6), false},
                                           CasoCabecera{"heightMostNegative", 22, 0x80000000u, false}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(DecodificarBMP, TruncatedOrGarbageNeverReadsOutside) {
    const Bytes datos = unBit(40, 7).bytes();
    // The whole picture is 118 bytes. Even 117 must be refused, though it lacks just one alignment
    // byte of the last row.
    for (size_t largo = 0; largo <= datos.size(); ++largo) {
        Imagen imagen = decodificar(Bytes(datos.begin(), datos.begin() + largo));
        EXPECT_EQ(bool(imagen), largo == datos.size()) << largo;
    }

    std::mt19937 azar(7);
    for (int vez = 0; vez < 2000; ++vez) {
        Bytes basura(azar() % 200);
        for (auto& b : basura) b = uint8_t(azar());
        // The size test keeps the writes inside, as the last one fills bytes 22 to 25. The start
        // of the bits becomes 0 to 63, the width 0 to 39 and the height -20 to 19, so zeros and
        // top-first rows turn up too.
        if (basura.size() > 30 && vez % 2) {  // plausible sizes, so some get decoded
            poner32(basura, 10, azar() % 64);
            poner32(basura, 18, azar() % 40);
            poner32(basura, 22, int32_t(azar() % 40) - 20);
        }
        Imagen imagen = decodificar(basura);
        if (imagen) {
            EXPECT_GT(imagen->ancho, 0);
            EXPECT_GT(imagen->alto, 0);
        }
    }
}

// Messages of cargarBMP, captured.
class CargarBMP : public ::testing::Test {
protected:
    testsupport::TempDir carpeta;
    std::vector<std::string> mensajes;

    void SetUp() override {
        // Each message becomes one string, title and text joined by a bar. The lambda holds this,
        // so TearDown has to remove it before the fixture is destroyed.
        messagebox::setMessageCapture([this](const char* titulo, const char* texto) {
            mensajes.push_back(std::string(titulo) + "|" + texto);
        });
    }
    void TearDown() override { messagebox::setMessageCapture({}); }

    // Each call writes over the same file. The string is built from iterators so that zero bytes
    // are kept, and a null result comes back as an empty pointer.
    Imagen cargar(const Bytes& datos) {
        auto ruta = carpeta / "imagen";
        testsupport::writeFile(ruta, std::string(datos.begin(), datos.end()));
        return Imagen(cargarBMP(ruta.c_str()));
    }
};

TEST_F(CargarBMP, ReadsEveryDepthBottomRowFirstWithoutGaps) {
    // 3 pixels wide: 9 bytes of a row in the result, padded rows in the files.
    auto color = [](int x, int y) { return uint32_t(0x102030 * (x + 1) + 0x40 * y); };
    struct Caso {
        uint16_t profundidad;
        std::vector<uint32_t> paleta;
        std::function<uint32_t(int, int)> valor;
    };
    // One colour for each pixel: entry i is the colour at (i % 3, i / 3), and indice turns (x, y)
    // back into i. Entry 4 is pixel (1, 1), 0x204060 + 0x40 = 0x2040a0. The 4 and 8 bit files thus
    // show the same picture as the 24 and 32 bit ones.
    std::vector<uint32_t> tabla;
    for (int i = 0; i < 6; ++i) tabla.push_back(color(i % 3, i / 3));
    auto indice = [](int x, int y) { return uint32_t(y * 3 + x); };
    const std::vector<Caso> casos = {
        {1, {0x000000, 0xffffff}, [](int x, int y) { return uint32_t((x + y) % 2); }},
        {4, tabla, indice},
        {8, tabla, indice},
        {24, {}, color},
        {32, {}, color},
    };
    for (const Caso& caso : casos) {
        for (int alto : {2, -2}) {
            for (uint32_t cabecera : {40u, 12u}) {
                for (bool archivo : {true, false}) {
                    // The 12-byte header of the format has no 32-bit depth.
                    if (cabecera == 12 && caso.profundidad == 32) continue;
                    Bmp bmp;
                    bmp.ancho = 3;
                    bmp.alto = alto;
                    bmp.profundidad = caso.profundidad;
                    bmp.cabecera = cabecera;
                    bmp.archivo = archivo;
                    bmp.paleta = caso.paleta;
                    bmp.valor = caso.valor;
                    if (alto < 0 && cabecera == 12) continue;  // the old header has no negative heights
                    SCOPED_TRACE(testing::Message()
                                 << caso.profundidad << " bits, height " << alto << ", header " << cabecera
                                 << (archivo ? "" : ", no file header"));
                    Imagen imagen = cargar(bmp.bytes());
                    ASSERT_TRUE(imagen);
                    ASSERT_EQ(imagen->ancho, 3);
                    ASSERT_EQ(imagen->alto, 2);
                    for (int y = 0; y < 2; ++y)
                        for (int x = 0; x < 3; ++x) {
                            uint32_t v = caso.valor(x, y);
                            uint32_t esperado = caso.profundidad <= 8 ? caso.paleta[v] : v;
                            EXPECT_EQ(rgbEn(*imagen, x, y), esperado) << x << "," << y;
                        }
                }
            }
        }
    }
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(CargarBMP, ReadsRunLengthPictures) {
    // 4 × 2, 8 bits: a run of 4 of colour 1, end of line, a run of 4 of colour 2, end of picture.
    Bmp bmp;
    bmp.ancho = 4;
    bmp.alto = 2;
    bmp.profundidad = 8;
    bmp.paleta = {0x000000, 0xff0000, 0x00ff00};
    Bytes datos = bmp.bytes();
    // Cuts the file after the three palette entries of 4 bytes, dropping the uncompressed rows to
    // make way for the runs.
    datos.resize(14 + 40 + 12);
    const uint8_t rle8[] = {4, 1, 0, 0, 4, 2, 0, 1};
    datos.insert(datos.end(), rle8, rle8 + sizeof rle8);
    // The sizes follow the new contents: 66 + 8 = 74 for the file here, and 8 for the compressed
    // rows below.
    poner32(datos, 2, uint32_t(datos.size()));
    poner32(datos, 14 + 16, 1);  // BI_RLE8
    poner32(datos, 14 + 20, sizeof rle8);
    Imagen imagen = cargar(datos);
    ASSERT_TRUE(imagen);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(rgbEn(*imagen, x, 0), 0xff0000u);
        EXPECT_EQ(rgbEn(*imagen, x, 1), 0x00ff00u);
    }

    // The same picture in 4 bits: runs alternate between the two colours of their byte.
    bmp.profundidad = 4;
    datos = bmp.bytes();
    datos.resize(14 + 40 + 12);
    const uint8_t rle4[] = {4, 0x12, 0, 0, 4, 0x22, 0, 1};
    datos.insert(datos.end(), rle4, rle4 + sizeof rle4);
    poner32(datos, 2, uint32_t(datos.size()));
    poner32(datos, 14 + 16, 2);  // BI_RLE4
    poner32(datos, 14 + 20, sizeof rle4);
    imagen = cargar(datos);
    ASSERT_TRUE(imagen);
    // 0x12 gives colours 1, 2, 1, 2 along the bottom row, so x = 0 is red and x = 1 green; 0x22
    // gives colour 2 along the whole top row.
    EXPECT_EQ(rgbEn(*imagen, 0, 0), 0xff0000u);
    EXPECT_EQ(rgbEn(*imagen, 1, 0), 0x00ff00u);
    EXPECT_EQ(rgbEn(*imagen, 3, 1), 0x00ff00u);
    EXPECT_TRUE(mensajes.empty());
}

// A missing path, an empty file and a directory count as the same failure: null, and one message
// that carries the path as given and ends in a line break.
TEST_F(CargarBMP, MissingOrEmptyFile) {
    auto ruta = carpeta / "no-esta";
    EXPECT_EQ(cargarBMP(ruta.c_str()), nullptr);
    testsupport::writeFile(carpeta / "vacio", "");
    EXPECT_EQ(cargarBMP((carpeta / "vacio").c_str()), nullptr);
    EXPECT_EQ(cargarBMP(carpeta.path().c_str()), nullptr);  // a directory
    EXPECT_EQ(mensajes, (std::vector<std::string>{
                            "Error|Failed to open DIB file " + ruta.string() + ".\n",
                            "Error|Failed to open DIB file " + (carpeta / "vacio").string() + ".\n",
                            "Error|Failed to open DIB file " + carpeta.path().string() + ".\n",
                        }));
}

// Files that must give exactly one message and no picture.
struct CasoArchivo {
    const char* nombre;
    // A function, so the bytes are made when the test runs and not when the cases are registered.
    std::function<Bytes()> bytes;
    const char* mensaje;
    friend void PrintTo(const CasoArchivo& caso, std::ostream* os) { *os << caso.nombre; }
};

class ArchivoMalo : public CargarBMP, public ::testing::WithParamInterface<CasoArchivo> {};

TEST_P(ArchivoMalo, OneMessageAndNoPicture) {
    Imagen imagen = cargar(GetParam().bytes());
    EXPECT_FALSE(imagen);
    EXPECT_EQ(mensajes, std::vector<std::string>{std::string("Error|") + GetParam().mensaje});
}

// Takes the bytes by value and returns the changed copy, so calls can be nested to set several
// fields.
Bytes conCampo(Bytes datos, size_t en, uint32_t valor) {
    poner32(datos, en, valor);
    return datos;
}

// At 4 × 4 a row is 12 bytes, a multiple of 4, so there is no padding and the last byte belongs to
// a pixel.
Bytes veinticuatro(int32_t ancho, int32_t alto) {
    Bmp bmp;
    bmp.ancho = ancho;
    bmp.alto = alto;
    bmp.profundidad = 24;
    return bmp.bytes();
}

const char* const kFormato = "Unknown DIB file format.";
const char* const kConversion = "Image file conversion error.";
const char* const kMemoria = "Out of memory.";

// Offset 14 holds the size of the picture header, which also tells its kind: 108, 124 and 64 are
// an unknown format even with a valid 40-byte header behind them. When 40 is read there, damage
// further on gives one of the other two messages.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArchivoMalo,
    ::testing::Values(
        CasoArchivo{"justBM",
                    [] {
                        return Bytes{'B', 'M'};
                    },
                    kFormato},
        CasoArchivo{"fileHeaderOnly",
                    [] {
                        Bytes b = unBit(8, 8).bytes();
                        b.resize(14);
                        return b;
                    },
                    kFormato},
        CasoArchivo{"headerV4", [] { return conCampo(unBit(8, 8).bytes(), 14, 108); }, kFormato},
        CasoArchivo{"headerV5", [] { return conCampo(unBit(8, 8).bytes(), 14, 124); }, kFormato},
        CasoArchivo{"headerOs2v2", [] { return conCampo(unBit(8, 8).bytes(), 14, 64); }, kFormato},
        CasoArchivo{"text",
                    [] {
                        return Bytes{'h', 'o', 'l', 'a', '\n'};
                    },
                    kFormato},
        CasoArchivo{"cutInTheHeader",
                    [] {
                        Bytes b = unBit(8, 8).bytes();
                        // The header size at 14 to 17 still says 40, but the header itself would
                        // run to byte 54.
                        b.resize(30);
                        return b;
                    },
                    kConversion},
        CasoArchivo{"cutInThePalette",
                    [] {
                        Bytes b = unBit(8, 8).bytes();
                        // The palette takes bytes 54 to 61, so its second entry is cut off.
                        b.resize(58);
                        return b;
                    },
                    kConversion},
        CasoArchivo{"noFileHeaderCut",
                    [] {
                        Bmp m = unBit(8, 8);
                        m.archivo = false;
                        Bytes b = m.bytes();
                        b.resize(20);
                        return b;
                    },
                    kConversion},
        CasoArchivo{"widthZero", [] { return veinticuatro(0, 4); }, kConversion},
        CasoArchivo{"heightZero", [] { return conCampo(veinticuatro(4, 4), 22, 0); }, kConversion},
        CasoArchivo{"depthZero",
                    [] {
                        Bytes b = veinticuatro(4, 4);
                        // The low byte of the 16-bit depth; the high one is already 0.
                        b[28] = 0;
                        return b;
                    },
                    kConversion},
        CasoArchivo{"depthSeven",
                    [] {
                        Bytes b = veinticuatro(4, 4);
                        b[28] = 7;
                        return b;
                    },
                    kConversion},
        CasoArchivo{"rowsPastTheEnd",
                    [] {
                        Bytes b = veinticuatro(4, 4);
                        b.pop_back();
                        return b;
                    },
                    kConversion},
        CasoArchivo{"widthHuge", [] { return conCampo(veinticuatro(4, 4), 18, 0x7fffffff); }, kConversion},
        CasoArchivo{"heightHuge", [] { return conCampo(veinticuatro(4, 4), 22, 0x7fffffff); }, kConversion},
        CasoArchivo{"heightMostNegative", [] { return conCampo(veinticuatro(4, 4), 22, 0x80000000u); },
                    kConversion},
        CasoArchivo{"rleHuge",
                    [] {
                        // Offset 30 is the compression, and 1 with a depth of 8 means run-length
                        // rows. The same width in the uncompressed case above gives the conversion
                        // message, not the memory one.
                        Bytes b = conCampo(unBit(8, 8).bytes(), 30, 1);
                        b[28] = 8;
                        return conCampo(b, 18, 0x7fffffff);
                    },
                    kMemoria},
        // A few bytes of run-length data may promise a picture of gigabytes: refused at once.
        CasoArchivo{"rleLargerThanATexture",
                    [] {
                        Bytes b = conCampo(unBit(8, 8).bytes(), 30, 1);
                        b[28] = 8;
                        return conCampo(conCampo(b, 18, 20000), 22, 20000);
                    },
                    kMemoria},
        // A header cut short still tells SDL the size: a huge one is refused before SDL asks for it.
        CasoArchivo{"cutShortHeaderOfAHugePicture",
                    [] {
                        Bytes b = conCampo(conCampo(unBit(8, 8).bytes(), 18, 1296171014), 22, 393216);
                        // Four bytes short of the full header, but the width and height at 18 to
                        // 25 survive.
                        b.resize(50);
                        return b;
                    },
                    kMemoria},
        CasoArchivo{"bitsPastTheEnd", [] { return conCampo(veinticuatro(4, 4), 10, 0x7fffffff); },
                    kConversion},
        CasoArchivo{"paletteOfMillions",
                    [] {
                        Bmp m = unBit(8, 8);
                        m.archivo = false;
                        Bytes b = m.bytes();
                        // With no file header the palette count is at 32, not 46. At 4 bytes an
                        // entry, 0x40000000 entries make 2^32 bytes, which is 0 in 32-bit
                        // arithmetic, so a size worked out that way would seem to fit.
                        poner32(b, 32, 0x40000000);
                        return b;
                    },
                    kConversion}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(CargarBMP, GarbageNeverCrashes) {
    // Valid pictures cut anywhere, and with random bytes thrown over their headers: each load
    // gives a picture or exactly one of the four messages.
    std::vector<Bytes> fuentes;
    for (uint16_t profundidad : {1, 4, 8, 24, 32}) {
        Bmp bmp;
        bmp.ancho = 5;
        bmp.alto = 3;
        bmp.profundidad = profundidad;
        if (profundidad <= 8) bmp.paleta.assign(size_t(1) << profundidad, 0x808080);
        fuentes.push_back(bmp.bytes());
    }
    std::mt19937 azar(11);
    for (const Bytes& fuente : fuentes) {
        // Lengths start at 1, since an empty file gives the open message, which the check at the
        // end does not accept. The pictures are dropped at once; the messages are judged later.
        for (size_t largo = 1; largo < fuente.size(); largo += 3)
            cargar(Bytes(fuente.begin(), fuente.begin() + largo));
        for (int vez = 0; vez < 150; ++vez) {
            Bytes b = fuente;
            // The writes fall in bytes 2 to 61: the two letters at the start are kept, and the
            // shortest source, 74 bytes, is long enough.
            for (int k = 0; k < 4; ++k) b[2 + azar() % 60] = uint8_t(azar());
            size_t antes = mensajes.size();
            Imagen imagen = cargar(b);
            EXPECT_EQ(mensajes.size(), antes + (imagen ? 0 : 1));
            if (imagen) {
                EXPECT_GT(size_t(imagen->ancho) * size_t(imagen->alto), 0u);
            }
        }
    }
    // Covers the cut files as well, whose messages were not looked at above.
    for (const std::string& m : mensajes)
        EXPECT_TRUE(m == "Error|Unknown DIB file format." || m == "Error|Image file conversion error." ||
                    m == "Error|Out of memory.")
            << m;
}

}  // namespace
