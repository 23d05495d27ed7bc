#pragma once
// Recordings the parent already has ("Importar…" of the voice dialog): files of any format Qt
// Multimedia's decoder reads here (WAVE at any rate and channels, FLAC, Ogg Vorbis, MP3 with
// Debian's GStreamer plugins), named by their number or word ("7.m4a", "siete.ogg",
// "seven.flac", "más.ogg"),
// decoded to 44,100 Hz mono 16-bit and made into a recording as a take is (trimmed,
// normalised, at most 1.49 s), stored atomically.
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace tablero {

// The sound (tablero/sonido/voz.h) a file's name says, its extension aside: a number of 0 to
// 100 in digits ("7", "007") or in words in Spanish or English, or an equation's word by its
// sound's name or in either language, case, accents, spaces and hyphens ignored ("Siete",
// "dieciséis", "twenty-two", "cuarenta y siete", "MAS", "más", "es igual a", "divided by");
// empty when it says none.
std::string sonidoDeArchivo(const QString& ruta);

struct Importado {
    enum class Resultado {
        guardado,
        sinNumero,    // the name says no sound
        noEsArchivo,  // missing, a folder, a FIFO or a device, or larger than kImportacionMaxima
        noSeLee,      // the decoder could not read it as sound
        silencio,     // nothing louder than the noise floor
        larga,        // longer than 1.49 s once trimmed
        noSeGuarda,   // the recording could not be written
    };
    QString ruta;
    std::string sonido;
    Resultado resultado = Resultado::sinNumero;
};

// The largest file tried (a few minutes of WAVE).
inline constexpr qint64 kImportacionMaxima = 64 * 1024 * 1024;

// Imports each file as the sound its name says into the voice `voz` (a file whose name says
// none as `sinNombre`, when that is given: a file chosen for one sound); one result per file,
// in order. Runs the decoder's events while it waits (at most a few seconds a file).
std::vector<Importado> importar(const QStringList& rutas, const QString& voz,
                                const std::string& sinNombre = {});

}  // namespace tablero
