// Every parser that reads outside input, given thousands of generated and mutated inputs:
// none may crash, hang or read outside its input (the sanitizer build checks the last), and
// each keeps the promises it makes about its results.
#include "tests/fuzz/mutador_prueba.h"

#include "common/decimal.h"
#include "common/lesson_content.h"
#include "common/profile.h"
#include "common/resources.h"
#include "puntal/platform/audio.h"
#include "puntal/platform/message_box.h"
#include "puntal/world/cargar_bmp.h"
#include "puntal/world/textura.h"
#include "tablero/controles/intercambio.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using testsupport::TempDir;
using testsupport::writeFile;

// Writes the seed of a failing run into the failure message.
#define SEMILLA(m) "seed " << (m).semilla() << " (PUNTAL_FUZZ_SEED repeats the run)"

// The mutator gets these pieces along with the seed, so that broken brackets, mixed line ends, a
// byte order mark and repeated keys turn up in the file. The zero byte is built with an explicit
// length, because the plain literal "\0" would become an empty string.
const std::vector<std::string> kFichasAjustes = {"[",
                                                 "]",
                                                 "=",
                                                 "\n",
                                                 "\r\n",
                                                 ";",
                                                 "\"",
                                                 "'",
                                                 " ",
                                                 "\t",
                                                 "[General]",
                                                 "[Lecciones]",
                                                 "TiempoBit=",
                                                 "Leccion1=",
                                                 std::string(1, '\0'),
                                                 "\xEF\xBB\xBF",
                                                 "\xff"};

TEST(Fuzz, SettingsFile) {
    Mutador m(1);
    TempDir dir;
    const std::string fichero = (dir / "Tablero.ini").string();
    const std::string semilla =
        "; plan\n[General]\nLecciones=3\nTiempoBit=40\nIdioma=ingles\n\n[Lecciones]\nLeccion1=1,2,3\n"
        "Leccion2=1-5\r\nLeccion3='10,20'\n";
    const char* secciones[] = {"General", "Lecciones", "general", "Otra"};
    const char* claves[] = {"Lecciones", "TiempoBit", "Leccion1", "Leccion2", "A"};
    for (int i = 0; i < kEntradas; ++i) {
        std::string contenido = i % 4 == 0 ? m.aleatorio(300) : m.mutar(semilla, kFichasAjustes);
        writeFile(fichero, contenido);
        const char* seccion = secciones[m.hasta(4)];
        const char* clave = claves[m.hasta(5)];
        for (size_t capacidad : {size_t{0}, size_t{1}, size_t{16}, size_t{1024}}) {
            const size_t n =
                common::ProfileSnapshot(fichero.c_str()).read(seccion, clave, "def", capacidad).size();
            ASSERT_LT(n, std::max<size_t>(capacidad, 1)) << SEMILLA(m);
        }
        // A file that is not text is never written into.
        if (!common::isSettingsText(contenido)) {
            ASSERT_FALSE(common::writeProfileStrings({{"General", "A", "1"}}, fichero.c_str())) << SEMILLA(m);
            ASSERT_EQ(testsupport::readFile(fichero), contenido) << SEMILLA(m);
            continue;
        }
        // Every fourth input gets several entries written in one replacement: exactly the
        // bytes of the same entries written one by one.
        if (i % 4 == 2) {
            const std::string unoAUno = (dir / "uno_a_uno.ini").string();
            writeFile(unoAUno, contenido);
            std::vector<common::ProfileEntry> entradas;
            for (size_t n = 1 + m.hasta(5); n > 0; --n) {
                entradas.push_back({secciones[m.hasta(4)], claves[m.hasta(5)], "w" + std::to_string(n)});
                ASSERT_TRUE(common::writeProfileStrings({entradas.back()}, unoAUno.c_str())) << SEMILLA(m);
            }
            ASSERT_TRUE(common::writeProfileStrings(entradas, fichero.c_str())) << SEMILLA(m);
            ASSERT_EQ(testsupport::readFile(fichero), testsupport::readFile(unoAUno))
                << SEMILLA(m) << " input " << i;
        }
        // Every fourth input is also written to: the entry reads back as written and no
        // other entry changes.
        if (i % 4 != 1) continue;
        const char* otra = clave == claves[0] ? claves[1] : claves[0];
        auto leer = [&](const char* k) {
            return common::ProfileSnapshot(fichero.c_str()).read(seccion, k, "-", 1024);
        };
        const std::string otraAntes = leer(otra);
        const std::string valor = "v" + std::to_string(i);
        ASSERT_TRUE(common::writeProfileStrings({{seccion, clave, valor}}, fichero.c_str())) << SEMILLA(m);
        EXPECT_EQ(leer(clave), valor) << SEMILLA(m) << " input " << i;
        EXPECT_EQ(leer(otra), otraAntes) << SEMILLA(m) << " input " << i;
    }
}

TEST(Fuzz, LessonContent) {
    Mutador m(2);
    const std::vector<std::string> fichas = {",", "-", " ", "9", "99999999999", "\xc3\xb1", ",,", "--"};
    for (int i = 0; i < kEntradas * 3; ++i) {
        std::string texto = i % 3 == 0 ? m.aleatorio(60) : m.mutar("3,1-5,8, 10-20", fichas);
        std::vector<common::LessonItem> entradas = common::readLessonItems(texto.c_str());
        // One item for every comma before the end of the text, and one for the end.
        const size_t fin = std::strlen(texto.c_str());
        ASSERT_EQ(entradas.size(),
                  static_cast<size_t>(std::count(texto.begin(), texto.begin() + fin, ',')) + 1)
            << SEMILLA(m);
        for (const auto& item : entradas) {
            const common::Operand& e = item.first;
            ASSERT_GE(e.from, 0) << SEMILLA(m);
            ASSERT_GE(e.to, 0) << SEMILLA(m);
            if (!e.range) {
                ASSERT_EQ(e.from, e.to) << SEMILLA(m);
            }
        }
        // Every single number is a card; a range adds its values, never a negative count.
        const auto sueltos = std::count_if(entradas.begin(), entradas.end(), [](const auto& item) {
            return item.kind == common::ItemKind::number;
        });
        ASSERT_GE(common::lessonCardCount(texto.c_str()), sueltos) << SEMILLA(m);
    }
}

// The display program's generator, seeded.
struct Tirador {
    uint32_t estado;
    int32_t operator()() {
        estado = estado * 214013u + 2531011u;
        return static_cast<int32_t>((estado >> 16) & 0x7FFF);
    }
};

// The cards of a content without signs as the display program made them before items had
// signs: its own reading of the text into numbers and ranges, and each range's values in the
// order first drawn, up to the lesson's bound.
std::vector<int32_t> tarjetasDeAntes(const std::string& texto, Tirador t) {
    std::vector<std::pair<int32_t, int32_t>> entradas;
    int32_t valor = 0, menor = 0;
    bool rango = false;
    for (const char* p = texto.c_str();; ++p) {
        if (*p >= '0' && *p <= '9') {
            const int cifra = *p - '0';
            valor = valor > (INT32_MAX - cifra) / 10 ? INT32_MAX : valor * 10 + cifra;
        } else if (*p == '-') {
            menor = valor, rango = true, valor = 0;
        } else if (*p == ',' || *p == '\0') {
            entradas.emplace_back(rango ? menor : valor, rango ? valor : -1);
            rango = false, valor = 0;
            if (*p == '\0') break;
        }
    }
    std::vector<int32_t> out;
    for (auto [desde, hasta] : entradas) {
        const int64_t cupo = common::kMaxLessonCards - static_cast<int64_t>(out.size());
        if (hasta < 0) {
            if (cupo > 0) out.push_back(desde);
            continue;
        }
        if (desde > hasta || cupo <= 0) continue;
        const int64_t cuantos = int64_t{hasta} - desde + 1;
        std::vector<bool> visto(static_cast<size_t>(std::min<int64_t>(cuantos, 32768)));
        for (int64_t tomados = 0; tomados < std::min(cuantos, cupo);) {
            const int64_t d = t() % cuantos;
            if (visto[static_cast<size_t>(d)]) continue;
            visto[static_cast<size_t>(d)] = true;
            out.push_back(static_cast<int32_t>(desde + d));
            ++tomados;
        }
    }
    return out;
}

// A content without signs makes the cards it always made, drawn alike; any content keeps the
// bound, and every card shows a number and says it.
TEST(Fuzz, LessonCards) {
    Mutador m(8);
    const std::vector<std::string> fichas = {",", "-", " ", "9", "99999999999", "\xc3\xb1", ",,",  "--",
                                             "+", "=", "#", "x", ":",           "1-3",      "0-30"};
    for (int i = 0; i < kEntradas * 3; ++i) {
        const std::string texto = i % 3 == 0 ? m.aleatorio(60) : m.mutar("3,1-5,8, 10-20,2+3=,#4", fichas);
        const uint32_t semilla = static_cast<uint32_t>(m.hasta(1u << 30));
        const std::vector<common::LessonCard> tarjetas = common::lessonCards(
            common::readLessonItems(texto.c_str()), Tirador{semilla});
        ASSERT_LE(static_cast<int64_t>(tarjetas.size()), common::kMaxLessonCards) << SEMILLA(m);
        ASSERT_LE(static_cast<int64_t>(tarjetas.size()), common::lessonCardCount(texto.c_str()))
            << SEMILLA(m);
        for (const common::LessonCard& t : tarjetas) {
            ASSERT_GE(t.value, 0) << SEMILLA(m);
            ASSERT_FALSE(t.said.empty()) << SEMILLA(m);
            ASSERT_EQ(t.said.back(), std::to_string(t.value)) << SEMILLA(m);
        }
        const std::string_view visto(texto.c_str());
        if (visto.find_first_of(common::kItemSigns) != std::string_view::npos) continue;
        std::vector<int32_t> valores;
        for (const common::LessonCard& t : tarjetas) {
            ASSERT_EQ(t.drawn, common::Drawn::balls) << SEMILLA(m);
            ASSERT_EQ(t.said.size(), 1u) << SEMILLA(m);
            ASSERT_FALSE(t.waitsForPhrase) << SEMILLA(m);
            valores.push_back(t.value);
        }
        ASSERT_EQ(valores, tarjetasDeAntes(texto, Tirador{semilla})) << SEMILLA(m) << " \"" << texto << "\"";
    }
}

// "%d" against the C library's own reading, clamped to 32 bits.
TEST(Fuzz, SignedNumbers) {
    Mutador m(3);
    const std::vector<std::string> fichas = {"-", "+", " ",          "\t",
                                             "0", "9", "2147483648", "99999999999999999999"};
    for (int i = 0; i < kEntradas * 3; ++i) {
        std::string texto = i % 3 == 0 ? m.aleatorio(24) : m.mutar(" -123abc", fichas);
        const char* c = texto.c_str();
        char* fin = nullptr;
        errno = 0;
        // strtoll stops at the limits of long long instead of wrapping, so even the twenty-digit
        // piece gives a reference that lies on the right side of the 32-bit limits when it is
        // clamped below.
        long long referencia = std::strtoll(c, &fin, 10);
        std::optional<int32_t> valor = common::parseDecimal(c);
        // strtoll also takes what "%d" does not: nothing here but decimal digits after a sign.
        const char* p = c;
        while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
        // One sign at most is skipped. In "+-5" the minus is then found where a digit must be, so
        // no value is expected; an empty text ends up there too, through its terminating zero.
        if (*p == '+' || *p == '-') ++p;
        if (*p < '0' || *p > '9') {
            ASSERT_FALSE(valor.has_value()) << SEMILLA(m) << " \"" << texto << "\"";
            continue;
        }
        ASSERT_TRUE(valor.has_value()) << SEMILLA(m);
        ASSERT_NE(fin, c);
        // Out-of-range numbers stick to the nearest limit: "2147483648" must read as 2147483647.
        // Text after the digits is ignored, so " -123abc" must read as -123.
        ASSERT_EQ(*valor, std::clamp<long long>(referencia, INT32_MIN, INT32_MAX))
            << SEMILLA(m) << " \"" << texto << "\"";
    }
}

// "%u" as the dialogs read their fields: never more than 63 characters are looked at.
TEST(Fuzz, UnsignedNumbers) {
    Mutador m(4);
    const std::vector<std::string> fichas = {"-", "+", " ", "7", "4294967295", "4294967296", "x"};
    for (int i = 0; i < kEntradas * 3; ++i) {
        std::string texto = i % 3 == 0 ? m.aleatorio(80) : m.mutar(" 42 ", fichas);
        // Latin-1 turns each byte into exactly one character, so random bytes, zeros included,
        // keep their number and the limit of 63 falls where the generator's bytes do.
        QString q = QString::fromLatin1(texto.data(), static_cast<qsizetype>(texto.size()));
        std::optional<uint32_t> valor = tablero::leerSinSigno(q);
        // Only the first 63 characters count: more after them changes nothing.
        ASSERT_EQ(tablero::leerSinSigno(q.left(63)), valor) << SEMILLA(m);
        // A plain decimal of up to nine digits reads as itself.
        if (!texto.empty() && texto.size() <= 9 &&
            std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            // Nine digits reach at most 999999999, which fits in 32 bits, so the cast loses
            // nothing. An empty result fails the comparison as well.
            ASSERT_EQ(valor, static_cast<uint32_t>(std::stoul(texto))) << SEMILLA(m);
        }
    }
}

std::string imagen(std::span<const uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

// What a picture promises: its size, and every pixel byte readable.
void comprobarImagen(const ImagenRGB* img, const Mutador& m) {
    // Null is a valid answer and means that the input was refused. A failed ASSERT further down
    // leaves only this helper, not the test that called it.
    if (!img) return;
    ASSERT_GT(img->ancho, 0) << SEMILLA(m);
    ASSERT_GT(img->alto, 0) << SEMILLA(m);
    ASSERT_NE(img->pixeles, nullptr) << SEMILLA(m);
    unsigned suma = 0;
    // The factors are widened before multiplying, so large dimensions do not overflow int. The
    // size checks above must come first: with zero bytes, the index bytes - 1 below would wrap
    // around.
    const size_t bytes = size_t(img->ancho) * size_t(img->alto) * 3;
    // Reading every 997th byte keeps large pictures quick. The last byte is read separately
    // because the steps usually miss it: a 3 x 3 picture has 27 bytes, and the loop reads only
    // byte 0.
    for (size_t k = 0; k < bytes; k += 997) suma += img->pixeles[k];
    suma += img->pixeles[bytes - 1];
    (void)suma;
}

// Builds an uncompressed bitmap: 14 bytes of file header, 40 of picture header, the palette, then
// the rows. A negative alto means rows stored from the top down; sizes use its absolute value.
// compresion only fills its header field, and the pixel bytes stay the same filler whatever it
// says.
std::string bmpDe(int ancho, int alto, int profundidad, uint32_t compresion = 0) {
    const int paleta = profundidad <= 8 ? (1 << profundidad) : 0;
    // Rows are padded to a multiple of four bytes. 33 pixels of 1 bit give (33 + 31) / 32 = 2
    // words, 8 bytes; 3 pixels of 24 bits give 103 / 32 = 3 words, 12 bytes.
    const int fila = ((ancho * profundidad + 31) / 32) * 4;
    // Offset of the first pixel byte. At depth 1 the palette has 2 entries of 4 bytes, so it is 54
    // + 8 = 62.
    const uint32_t bits = 14 + 40 + paleta * 4;
    std::string b(bits + size_t(fila) * std::abs(alto), '\x5a');
    // Writes byte by byte, lowest first, as the format wants, whatever the byte order of the
    // machine.
    auto p32 = [&](size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k) b[at + k] = char(v >> (8 * k));
    };
    auto p16 = [&](size_t at, uint16_t v) {
        b[at] = char(v);
        b[at + 1] = char(v >> 8);
    };
    b[0] = 'B';
    b[1] = 'M';
    p32(2, uint32_t(b.size()));
    p32(6, 0);
    p32(10, bits);
    p32(14, 40);
    p32(18, uint32_t(ancho));
    // The cast keeps the bit pattern of a negative height: -4 is stored as 0xFFFFFFFC.
    p32(22, uint32_t(alto));
    p16(26, 1);
    p16(28, uint16_t(profundidad));
    p32(30, compresion);
    p32(34, uint32_t(fila * std::abs(alto)));
    p32(38, 2835);
    p32(42, 2835);
    p32(46, uint32_t(paleta));
    p32(50, 0);
    return b;
}

// The binary pieces have explicit lengths because they contain zero bytes. Read lowest byte first
// they are 40, 12, 1 and 24; 40 and 24 are values bmpDe itself writes as header size and depth.
const std::vector<std::string> kFichasBmp = {"BM",
                                             std::string(4, '\xff'),
                                             std::string(4, '\0'),
                                             std::string("\x28\0\0\0", 4),
                                             std::string("\x0c\0\0\0", 4),
                                             std::string("\x01\0", 2),
                                             std::string("\x18\0", 2)};

TEST(Fuzz, ResourceDecoder) {
    Mutador m(5);
    std::vector<std::string> semillas = {imagen(common::findResource("TEXTURA", "COPYRIGHT")),
                                         bmpDe(33, 7, 1), bmpDe(5, -4, 1), bmpDe(3, 3, 24), bmpDe(4, 2, 4)};
    for (int i = 0; i < kEntradas; ++i) {
        std::string b = i % 5 == 0 ? m.aleatorio(200)
                                   : m.mutar(semillas[m.hasta(semillas.size())], kFichasBmp);
        std::unique_ptr<ImagenRGB> img(
            decodificarBMP({reinterpret_cast<const uint8_t*>(b.data()), b.size()}));
        comprobarImagen(img.get(), m);
    }
}

TEST(Fuzz, BmpFileReader) {
    Mutador m(6);
    TempDir dir;
    int mensajes = 0;
    // The capture counts messages, so each call to cargarBMP can be held to its own share through
    // the difference from antes.
    messagebox::setMessageCapture([&](const char*, const char*) { ++mensajes; });
    // The last seed lacks its first 14 bytes, so it begins directly with the picture header and
    // has no "BM".
    std::vector<std::string> semillas = {bmpDe(33, 7, 1),   bmpDe(5, -4, 4),    bmpDe(3, 3, 8),
                                         bmpDe(3, 3, 24),   bmpDe(2, 2, 32),    bmpDe(4, 4, 8, 1),
                                         bmpDe(4, 4, 4, 2), bmpDe(6, 6, 16, 3), bmpDe(8, 8, 1).substr(14)};
    const std::string fichero = (dir / "COPYRIGHT").string();
    int leidas = 0;
    for (int i = 0; i < kEntradas; ++i) {
        std::string b = i % 5 == 0 ? m.aleatorio(200)
                                   : m.mutar(semillas[m.hasta(semillas.size())], kFichasBmp);
        writeFile(fichero, b);
        const int antes = mensajes;
        std::unique_ptr<ImagenRGB> img(cargarBMP(fichero.c_str()));
        comprobarImagen(img.get(), m);
        // Either a picture or exactly one message.
        ASSERT_EQ(mensajes - antes, img ? 0 : 1) << SEMILLA(m);
        leidas += img != nullptr;
    }
    // The capture refers to the local mensajes, so it is removed before that variable goes out of
    // scope.
    messagebox::setMessageCapture(nullptr);
    // If every input were refused, the checks on pictures would pass without having looked at one.
    EXPECT_GT(leidas, 0) << "the seeds never made a readable picture";
}

TEST(Fuzz, SoundFiles) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mutador m(7);
    TempDir dir;
    const std::string fichero = (dir / "101.WAV").string();
    std::vector<std::string> enteros = {imagen(common::findResource("WAVE", "7.WAV")),
                                        imagen(common::findResource("WAVE", "7INGLES.WAV"))};
    // The same samples at the lowest and highest rates played, which convert.
    for (uint32_t frecuencia : {8000u, 192000u}) {
        std::string w = enteros[0];
        for (int k = 0; k < 4; ++k) w[24 + k] = static_cast<char>(frecuencia >> (8 * k));
        enteros.push_back(w);
    }
    // The harness reaches the reader: the seeds themselves play, an empty file does not. Whole,
    // so that each lasts longer than the device takes at one call (a sound of a few
    // milliseconds may be over before it is asked about).
    std::vector<std::string> semillas;
    for (const std::string& w : enteros) {
        writeFile(fichero, w);
        audio::playWaveFile(fichero.c_str());
        EXPECT_TRUE(audio::playing());
        semillas.push_back(w.substr(0, 6000));
    }
    writeFile(fichero, "");
    audio::playWaveFile(fichero.c_str());
    EXPECT_FALSE(audio::playing());
    const std::vector<std::string> fichas = {"RIFF",
                                             "WAVE",
                                             "fmt ",
                                             "data",
                                             "PAD ",
                                             std::string(4, '\xff'),
                                             std::string(4, '\0'),
                                             std::string("\x02\0", 2),
                                             std::string("\x08\0", 2)};
    for (int i = 0; i < kEntradas; ++i) {
        std::string w = i % 5 == 0 ? m.aleatorio(120) : m.mutar(semillas[m.hasta(semillas.size())], fichas);
        if (i % 2 == 0) {
            writeFile(fichero, w);
            audio::playWaveFile(fichero.c_str());
        } else {
            // From memory, the bytes stay alive until the next sound replaces them.
            static std::string enMemoria;
            audio::stop();
            enMemoria = w;
            audio::playWave({reinterpret_cast<const uint8_t*>(enMemoria.data()), enMemoria.size()});
        }
    }
    audio::stop();
    EXPECT_FALSE(audio::playing());
}

}  // namespace
