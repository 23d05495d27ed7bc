#include "puntal/world/cargar_bmp.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "common/little_endian.h"
#include "puntal/platform/bitmap.h"
#include "puntal/platform/message_box.h"
#include "puntal/world/textura.h"

using common::readLe16;
using common::readLe32;
using common::writeLe32;

namespace {

constexpr size_t kCabeceraArchivo = 14;

void error(const std::string& texto) { messagebox::showMessage("Error", texto.c_str()); }

// The whole file, or false when it cannot be opened or read (an empty file included).
bool leerArchivo(const char* nombre, std::vector<uint8_t>& datos) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(nombre, error)) return false;
    std::ifstream archivo(nombre, std::ios::binary);
    if (!archivo) return false;
    datos.assign(std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>());
    return !datos.empty();
}

// Where the bits of a file without its file header begin: right after the bitmap header, the
// colour masks of a bit-fields picture and the colour table. 0 when the header is cut short.
uint64_t inicioDeBits(const std::vector<uint8_t>& datos, uint32_t cabecera) {
    if (datos.size() < cabecera) return 0;
    const uint8_t* d = datos.data();
    if (cabecera == 12) {
        uint16_t profundidad = readLe16(d + 10);
        uint64_t colores = profundidad <= 8 ? uint64_t(1) << profundidad : 0;
        return kCabeceraArchivo + 12 + colores * 3;
    }
    uint16_t profundidad = readLe16(d + 14);
    uint32_t compresion = readLe32(d + 16);
    uint64_t colores = readLe32(d + 32);
    if (colores == 0 && profundidad <= 8) colores = uint64_t(1) << profundidad;
    uint64_t mascaras = compresion == 3 ? 12 : 0;  // BI_BITFIELDS
    return kCabeceraArchivo + 40 + mascaras + colores * 4;
}

// Whether the rows of an uncompressed picture lie inside the file (with its file header).
// The decoder (bitmap::decodeRgb) makes the whole picture before it reads a row; a header that
// promises more rows than the file holds would only fail later, after a needless and possibly
// huge allocation.
bool filasCaben(const std::vector<uint8_t>& datos) {
    const uint8_t* d = datos.data();
    const uint32_t cabecera = readLe32(d + kCabeceraArchivo);
    if (datos.size() < kCabeceraArchivo + cabecera) return true;  // the decoder finds the header cut short
    int64_t ancho, alto;
    uint16_t profundidad;
    if (cabecera == 12) {
        ancho = readLe16(d + 18);
        alto = readLe16(d + 20);
        profundidad = readLe16(d + 24);
    } else {
        const uint32_t compresion = readLe32(d + 30);
        if (compresion == 1 || compresion == 2)  // run-length pictures have no fixed size
            return true;
        ancho = int32_t(readLe32(d + 18));
        alto = int32_t(readLe32(d + 22));
        profundidad = readLe16(d + 28);
    }
    if (ancho <= 0) return true;  // the decoder refuses it
    const uint64_t paso = (uint64_t(ancho) * profundidad + 31) / 32 * 4;
    const uint64_t filas = uint64_t(alto < 0 ? -alto : alto);
    const uint64_t bits = readLe32(d + 10);
    return bits <= datos.size() && (paso == 0 || filas <= (datos.size() - bits) / paso);
}

// No GL here takes a texture wider or higher than this: a larger picture could never be shown,
// and a run-length file of a few bytes may promise one of gigabytes.
constexpr int64_t kLadoMaximo = 16384;

bool demasiadoGrande(const std::vector<uint8_t>& datos) {
    const uint8_t* d = datos.data();
    const uint32_t cabecera = readLe32(d + kCabeceraArchivo);
    // The decoder reads the size from a header cut short too, when the size itself is there.
    if (datos.size() < (cabecera == 12 ? 22u : 26u)) return false;
    const int64_t ancho = cabecera == 12 ? readLe16(d + 18) : int32_t(readLe32(d + 18));
    const int64_t alto = cabecera == 12 ? readLe16(d + 20) : int32_t(readLe32(d + 22));
    return ancho > kLadoMaximo || alto > kLadoMaximo || alto < -kLadoMaximo;
}

}  // namespace

ImagenRGB* cargarBMP(const char* nombre) {
    std::vector<uint8_t> datos;
    if (!leerArchivo(nombre, datos)) {
        error(std::string("Failed to open DIB file ") + nombre + ".\n");
        return nullptr;
    }

    const bool conCabecera = datos.size() >= 2 && datos[0] == 'B' && datos[1] == 'M';
    const size_t inicio = conCabecera ? kCabeceraArchivo : 0;
    const uint32_t cabecera = datos.size() >= inicio + 4 ? readLe32(datos.data() + inicio) : 0;
    if (cabecera != 12 && cabecera != 40) {
        error("Unknown DIB file format.");
        return nullptr;
    }

    if (!conCabecera) {
        // The decoder reads whole files only: give it the file header this one lacks.
        uint64_t bits = inicioDeBits(datos, cabecera);
        uint64_t total = kCabeceraArchivo + uint64_t(datos.size());
        if (bits == 0 || bits > UINT32_MAX || total > UINT32_MAX) {
            error("Image file conversion error.");
            return nullptr;
        }
        uint8_t archivo[kCabeceraArchivo] = {'B', 'M'};
        writeLe32(archivo + 2, uint32_t(total));
        writeLe32(archivo + 10, uint32_t(bits));
        datos.insert(datos.begin(), archivo, archivo + kCabeceraArchivo);
    }

    if (!filasCaben(datos) || datos.size() > INT32_MAX) {
        error("Image file conversion error.");
        return nullptr;
    }
    if (demasiadoGrande(datos)) {
        error("Out of memory.");
        return nullptr;
    }
    bitmap::Rgb leida;
    switch (bitmap::decodeRgb(datos, leida)) {
    case bitmap::Decoded::Ok:
        break;
    case bitmap::Decoded::OutOfMemory:
        error("Out of memory.");
        return nullptr;
    case bitmap::Decoded::Unreadable:
        error("Image file conversion error.");
        return nullptr;
    }

    auto* imagen = new (std::nothrow) ImagenRGB();
    if (!imagen) {
        std::free(leida.pixels);
        error("Out of memory.");
        return nullptr;
    }
    imagen->ancho = leida.width;
    imagen->alto = leida.height;
    imagen->pixeles = leida.pixels;
    return imagen;
}
