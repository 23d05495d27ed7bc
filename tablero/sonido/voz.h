#pragma once
// A recorded voice: the parent's own spoken numbers and the words of an equation, files
// "<sound><voz>.WAV" ("7mama.WAV", "MASmama.WAV") in the working
// folder that Puntal plays when "Idioma" is the voice's name (found as Puntal finds them,
// case ignored). Plain logic, without widgets.
#include "common/sound_file.h"

#include <QString>
#include <QStringList>

#include "common/atomic_file.h"

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace tablero {

inline constexpr int kPrimerNumero = 0;
inline constexpr int kUltimoNumero = 100;

// Why a name cannot be a voice's.
enum class NombreDeVoz {
    valido,
    vacio,
    // Holds a character other than an ASCII letter or digit ('/', '.', a space, "ñ").
    caracteres,
    // Begins with a digit: "7" + "2a" and "72" + "a" would be the same file.
    empiezaPorCifra,
    // "ingles" in any case: Puntal's built-in English sounds, found before any file.
    ingles,
    // Longer than a file name can hold with the number and ".WAV".
    largo,
};
NombreDeVoz comprobarNombreDeVoz(const QString& nombre);

// A sound is named by its number ("7") or its word (common::kSoundWords, "MAS").
// "<sound><voz>.WAV": the name Puntal asks for.
std::string nombreDeArchivo(const std::string& numero, const QString& voz);
// The file of the working folder Puntal plays for `numero` in that voice; empty when none.
std::string archivoGrabado(const std::string& numero, const QString& voz);
bool estaGrabado(const std::string& numero, const QString& voz);

// The recording of `numero` as Puntal would take it: the file it plays read as Puntal reads
// one (a regular file of at most common::kLargestSoundFile bytes, never waited on), and
// checked to be a take (tablero::muestrasDeWave).
struct Grabacion {
    enum class Estado {
        falta,
        usable,
        noEsArchivo,  // a folder, a FIFO, a device, a link to one, or a file that cannot be read
        grande,       // more than Puntal plays
        noEsToma,     // empty, another kind of sound, or a header that lies about its length
    };
    Estado estado = Estado::falta;
    std::vector<int16_t> muestras;  // of a usable one
};
Grabacion leerGrabacion(const std::string& numero, const QString& voz);
// Stores a correct take (tablero::prepararToma) as the recording, replacing the file Puntal
// would play, else as nombreDeArchivo, atomically: a failure or a kill leaves the old file or
// none, never a part; never through a link (common::Links::refused). Why it could not be
// written, or none.
common::FileProblem guardarGrabacion(const std::string& numero, const QString& voz,
                                     std::span<const int16_t> muestras);
// Removes every file Puntal could take for it (all the case variants); true when none is left.
bool borrarGrabacion(const std::string& numero, const QString& voz);

// The same, for a number.
inline std::string nombreDeArchivo(int numero, const QString& voz) {
    return nombreDeArchivo(std::to_string(numero), voz);
}
inline std::string archivoGrabado(int numero, const QString& voz) {
    return archivoGrabado(std::to_string(numero), voz);
}
inline bool estaGrabado(int numero, const QString& voz) { return estaGrabado(std::to_string(numero), voz); }
inline Grabacion leerGrabacion(int numero, const QString& voz) {
    return leerGrabacion(std::to_string(numero), voz);
}
inline common::FileProblem guardarGrabacion(int numero, const QString& voz,
                                            std::span<const int16_t> muestras) {
    return guardarGrabacion(std::to_string(numero), voz, muestras);
}
inline bool borrarGrabacion(int numero, const QString& voz) {
    return borrarGrabacion(std::to_string(numero), voz);
}

// The built-in voice that says what the voice has no recording of (common::readVoiceBase).
common::BuiltInVoice baseDeVoz(const QString& voz);
// Stores it in the voice's own file, atomically, replacing the file Puntal would read. False
// when it could not be written.
bool guardarBase(const QString& voz, common::BuiltInVoice base);

// Copying the voice to another folder (another child's, familia.h): its usable recordings and
// its base file, each read as Puntal reads one, written there under the name Puntal would play
// there (else nombreDeArchivo) as a recording is written: atomically, never through a link
// (common::Links::refused). A file there with other bytes, or anything but a regular file, is
// replaced only when `sustituir`; a link is never replaced. A folder that is a link, or no
// folder, is refused.
struct CopiaDeVoz {
    int copiados = 0;     // written there
    int iguales = 0;      // there already with the same bytes
    int conservados = 0;  // there with other bytes, kept
    // The first write that failed (the copy stops there) and the file's name.
    common::FileProblem problema = common::FileProblem::none;
    std::string archivo;
};
// The files of the voice that `carpeta` holds otherwise: what `sustituir` would replace.
int archivosDistintos(const QString& voz, const QString& carpeta);
// Nothing copied when the voice has no usable recording (copiados, iguales and conservados 0).
CopiaDeVoz copiarVoz(const QString& voz, const QString& carpeta, bool sustituir);

// The numbers 0 to 100 the lessons show (a lesson's content as the "Leccion" keys hold it):
// the one list of what the plan needs a voice to say.
std::set<int> numerosDelPlan(const QStringList& lecciones);
// The words the lessons' equations say, in the order of common::kSoundWords.
std::vector<std::string> palabrasDelPlan(const QStringList& lecciones);
// 0 to 100, the plan's numbers first, each part in increasing order.
std::vector<int> ordenDeNumeros(const std::set<int>& delPlan);
// What "Grabar todos" records, in order: ordenDeNumeros without the usable recordings.
std::vector<int> porGrabar(const std::set<int>& delPlan, const QString& voz);
// The number's word in the base's language ("siete", "seven"), 0 to 100; empty otherwise.
QString palabraDeNumero(int numero, common::BuiltInVoice idioma);
// How many of the plan's numbers have no usable recording in that voice.
int faltan(const std::set<int>& delPlan, const QString& voz);

}  // namespace tablero
