/*
 * Keeps a recorded voice as WAVE files in the working folder and works out which sounds it still
 * needs. File access starts from the name built by nombreDeArchivo, which archivoGrabado resolves
 * to the file actually present; reading, storing and copying build on that. Lessons are reduced to
 * an ordered list of sound names, and porGrabar and faltan compare such a list with the recordings
 * that can really be used. No state is held between calls, so the folder is looked at afresh.
 */
#include "tablero/sonido/voz.h"

#include "tablero/sonido/toma.h"

#include "common/ascii.h"
#include "common/atomic_file.h"
#include "common/lesson_content.h"
#include "common/regular_file.h"
#include "common/settings.h"
#include "common/sound_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <set>

namespace tablero {

namespace {

// ASCII only, where QChar::isLetter would also accept "ñ". An accepted name therefore takes one
// byte per character in the file name.
bool esLetra(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool esCifra(QChar c) { return c >= u'0' && c <= u'9'; }

// A file name holds 255 bytes: the longest sound ("ENTRE") and ".WAV" leave this many for the voice.
constexpr qsizetype kNombreMaximo = 255 - 5 - 4;

}  // namespace

// The order matters: front() needs a name that is not empty, and size() equals the length in bytes
// only once other characters are ruled out. The length limit comes to 246.
NombreDeVoz comprobarNombreDeVoz(const QString& nombre) {
    if (nombre.isEmpty()) return NombreDeVoz::vacio;
    if (!std::all_of(nombre.begin(), nombre.end(), [](QChar c) { return esLetra(c) || esCifra(c); }))
        return NombreDeVoz::caracteres;
    if (esCifra(nombre.front())) return NombreDeVoz::empiezaPorCifra;
    if (nombre.compare(QLatin1String(common::settings::kEnglish), Qt::CaseInsensitive) == 0)
        return NombreDeVoz::ingles;
    if (nombre.size() > kNombreMaximo) return NombreDeVoz::largo;
    return NombreDeVoz::valido;
}

// Compares the text, case included, since one side is a std::string.
bool esPalabra(const std::string& sonido) {
    return std::any_of(std::begin(common::kSoundWords), std::end(common::kSoundWords),
                       [&](const char* p) { return sonido == p; });
}

std::string nombreDeArchivo(const std::string& sonido, const QString& voz) {
    return sonido + voz.toStdString() + ".WAV";
}

// The name returned is the one on disk, which may differ in case from the one asked for, such as
// "7MAMA.wav" for "7mama.WAV".
std::string archivoGrabado(const std::string& sonido, const QString& voz) {
    return common::findSoundFile(nombreDeArchivo(sonido, voz).c_str());
}

// Says only that a file is there, not that it can be played; leerGrabacion tells that.
bool estaGrabado(const std::string& sonido, const QString& voz) {
    return !archivoGrabado(sonido, voz).empty();
}

namespace {

// The recording `archivo` (found), read as Puntal reads one; its bytes left in `imagen`.
Grabacion leerToma(const std::string& archivo, std::string& imagen) {
    // The size limit is passed to the read itself, so a file that is too large is turned away
    // there and never parsed.
    switch (common::readRegularFile(archivo.c_str(), common::kLargestSoundFile, imagen)) {
    case common::FileRead::ok:
        break;
    case common::FileRead::tooLarge:
        return {Grabacion::Estado::grande, {}};
    case common::FileRead::unreadable:
    case common::FileRead::notRegular:
        return {Grabacion::Estado::noEsArchivo, {}};
    }
    // No samples covers both bytes that are not such a WAVE and a valid one without sound.
    std::vector<int16_t> muestras = muestrasDeWave(imagen);
    if (muestras.empty()) return {Grabacion::Estado::noEsToma, {}};
    return {Grabacion::Estado::usable, std::move(muestras)};
}

}  // namespace

Grabacion leerGrabacion(const std::string& sonido, const QString& voz) {
    const std::string archivo = archivoGrabado(sonido, voz);
    // A default Grabacion is in the state falta.
    if (archivo.empty()) return {};
    std::string imagen;
    return leerToma(archivo, imagen);
}

common::FileProblem guardarGrabacion(const std::string& sonido, const QString& voz,
                                     std::span<const int16_t> muestras) {
    // Writing over the variant already there matters: with "7MAMA.wav" present, a new "7mama.WAV"
    // beside it would leave two files for one sound.
    std::string archivo = archivoGrabado(sonido, voz);
    if (archivo.empty()) archivo = nombreDeArchivo(sonido, voz);
    if (common::replaceFileAtomically(archivo.c_str(), imagenWave(muestras), common::Links::refused))
        return common::FileProblem::none;
    // errno is read straight after the failed write, before another call can change it.
    return common::writeProblem(errno, archivo.c_str(), common::Links::refused);
}

// The matches are gathered first and removed afterwards, so the folder does not change while it is
// being walked. Success is judged by looking again, not by the error codes, so a recording that
// was never there also gives true.
bool borrarGrabacion(const std::string& sonido, const QString& voz) {
    const std::string nombre = nombreDeArchivo(sonido, voz);
    std::error_code error;
    std::vector<std::filesystem::path> variantes;
    for (std::filesystem::directory_iterator it(".", error), fin; !error && it != fin; it.increment(error))
        if (common::sameIgnoringAsciiCase(it->path().filename().string(), nombre))
            variantes.push_back(it->path());
    for (const auto& archivo : variantes) std::filesystem::remove(archivo, error);
    return !estaGrabado(sonido, voz);
}

common::BuiltInVoice baseDeVoz(const QString& voz) { return common::readVoiceBase(voz.toStdString()); }

bool guardarBase(const QString& voz, common::BuiltInVoice base) {
    // As with a recording, a base file already present under another case is replaced rather than
    // doubled.
    std::string archivo = common::findSoundFile(common::voiceBaseFileName(voz.toStdString()).c_str());
    if (archivo.empty()) archivo = common::voiceBaseFileName(voz.toStdString());
    return common::replaceFileAtomically(archivo.c_str(), common::voiceBaseText(base),
                                         common::Links::refused);
}

namespace {

// A file of the voice as copied: its name here and its bytes.
struct ArchivoDeVoz {
    std::string nombre;  // nombreDeArchivo, or the base file's name
    std::string aqui;    // the file here
    std::string bytes;
};

// The voice's usable recordings of the numbers and the words, and its base file when there is one.
std::vector<ArchivoDeVoz> archivosDeVoz(const QString& voz) {
    std::vector<ArchivoDeVoz> r;
    // A valid name holds only letters and digits, so the file names built from it cannot contain a
    // separator and lead out of the destination folder.
    if (comprobarNombreDeVoz(voz) != NombreDeVoz::valido) return r;
    std::vector<std::string> sonidos;
    for (int n = kPrimerNumero; n <= kUltimoNumero; ++n) sonidos.push_back(std::to_string(n));
    for (const char* p : common::kSoundWords) sonidos.emplace_back(p);
    for (const std::string& s : sonidos) {
        ArchivoDeVoz a{nombreDeArchivo(s, voz), archivoGrabado(s, voz), {}};
        // leerToma leaves in a.bytes the very bytes it checked, so the copy does not depend on a
        // second read. Recordings that are absent or unusable are left out.
        if (!a.aqui.empty() && leerToma(a.aqui, a.bytes).estado == Grabacion::Estado::usable)
            r.push_back(std::move(a));
    }
    const std::string base = common::voiceBaseFileName(voz.toStdString());
    // The base goes along only with at least one recording. Its bytes are written anew from the
    // base that was read, not taken from the file.
    if (!r.empty() && !common::findSoundFile(base.c_str()).empty())
        r.push_back({base, base, common::voiceBaseText(baseDeVoz(voz))});
    return r;
}

// Where `a` goes in `carpeta`: the file Puntal would take there, else its own name; and
// whether that holds `a`'s bytes already (a link or anything but a regular file never does).
struct Destino {
    std::filesystem::path ruta;
    bool existe = false;
    bool igual = false;
};
// If the folder holds "7MAMA.wav", that becomes the destination of "7mama.WAV" and existe is true.
Destino destinoDe(const ArchivoDeVoz& a, const std::filesystem::path& carpeta) {
    const std::string hay = common::findSoundFile(carpeta, a.nombre.c_str());
    Destino d{carpeta / (hay.empty() ? a.nombre : hay), !hay.empty(), false};
    std::error_code error;
    std::string bytes;
    // The tests run in this order so that only a regular file is opened. symlink_status does not
    // follow a link, so a link to identical bytes still counts as different.
    d.igual = d.existe &&
              std::filesystem::symlink_status(d.ruta, error).type() == std::filesystem::file_type::regular &&
              common::readRegularFile(d.ruta.c_str(), common::kLargestSoundFile, bytes) ==
                  common::FileRead::ok &&
              bytes == a.bytes;
    return d;
}

// symlink_status looks at the path itself, so a link to a folder is not taken for a folder.
bool esCarpeta(const QString& carpeta) {
    std::error_code error;
    return std::filesystem::symlink_status(carpeta.toStdString(), error).type() ==
           std::filesystem::file_type::directory;
}

}  // namespace

// Uses the same list and destinations as copiarVoz, so the count matches what that would have to
// replace. A destination that is not a folder gives 0.
int archivosDistintos(const QString& voz, const QString& carpeta) {
    if (!esCarpeta(carpeta)) return 0;
    int n = 0;
    for (const ArchivoDeVoz& a : archivosDeVoz(voz)) {
        const Destino d = destinoDe(a, carpeta.toStdString());
        n += d.existe && !d.igual;
    }
    return n;
}

CopiaDeVoz copiarVoz(const QString& voz, const QString& carpeta, bool sustituir) {
    CopiaDeVoz r;
    if (!esCarpeta(carpeta)) {
        std::error_code error;
        // Tells a link apart from a path that is missing or is something else; archivo then holds
        // the folder's path, not a file name.
        r.problema = std::filesystem::is_symlink(carpeta.toStdString(), error)
                         ? common::FileProblem::link
                         : common::FileProblem::notRegular;
        r.archivo = carpeta.toStdString();
        return r;
    }
    for (const ArchivoDeVoz& a : archivosDeVoz(voz)) {
        const Destino d = destinoDe(a, carpeta.toStdString());
        // Tested before sustituir, so identical files are not rewritten even when replacing is
        // allowed.
        if (d.igual) {
            ++r.iguales;
            continue;
        }
        if (d.existe && !sustituir) {
            ++r.conservados;
            continue;
        }
        // Files written before a failure stay. If the third of five fails, copiados is 2, and a
        // later run finds those two under iguales and goes on from there.
        if (!common::replaceFileAtomically(d.ruta.c_str(), a.bytes, common::Links::refused)) {
            r.problema = common::writeProblem(errno, d.ruta.c_str(), common::Links::refused);
            r.archivo = d.ruta.filename().string();
            return r;
        }
        ++r.copiados;
    }
    return r;
}

std::vector<std::string> sonidosDelPlan(const QStringList& lecciones) {
    // A set of int drops repeats and sorts by value, 2 before 10; sorted as text, "10" would come
    // first.
    std::set<int> numeros;
    std::set<std::string> palabras;
    // For 60 + 70 = 130, the operands are kept and the result is left out.
    const auto poner = [&](int32_t n) {
        if (n >= kPrimerNumero && n <= kUltimoNumero) numeros.insert(n);
    };
    for (const QString& leccion : lecciones)
        for (const common::LessonItem& item : common::readLessonItems(leccion.toStdString().c_str())) {
            if (item.kind == common::ItemKind::malformed) continue;
            if (item.kind != common::ItemKind::equation) {
                // Clamping the bounds limits the loop to 101 turns however wide the range is: 95
                // to 120 adds 95 to 100.
                for (int32_t n = std::max(item.first.from, kPrimerNumero);
                     n <= std::min(item.first.to, kUltimoNumero); ++n)
                    numeros.insert(n);
                continue;
            }
            // Every number a draw can give.
            common::forEachEquation(item, [&](int32_t a, int32_t b, int32_t r) {
                poner(a), poner(b), poner(r);
                return true;
            });
            // Its words, from its cards (a range operand takes the first pair that gives a result).
            if (item.fault == common::ItemFault::none)
                for (const common::LessonCard& c : common::lessonCards({item}, [] { return 0; }))
                    if (c.said.size() > 1) palabras.insert(c.said.front());
        }
    std::vector<std::string> sonidos;
    for (int n : numeros) sonidos.push_back(std::to_string(n));
    // Going through kSoundWords, not the set, gives the words their fixed order and drops a text
    // that is not one of them.
    for (const char* p : common::kSoundWords)
        if (palabras.contains(p)) sonidos.push_back(p);
    return sonidos;
}

// Words come only from the plan, while the numbers are completed up to 100: "3", "MAS" gives 3,
// MAS, 0, 1, 2, 4 and so on.
std::vector<std::string> ordenDeSonidos(const std::vector<std::string>& delPlan) {
    std::vector<std::string> orden = delPlan;
    for (int n = kPrimerNumero; n <= kUltimoNumero; ++n)
        if (std::find(delPlan.begin(), delPlan.end(), std::to_string(n)) == delPlan.end())
            orden.push_back(std::to_string(n));
    return orden;
}

std::vector<std::string> porGrabar(const std::vector<std::string>& delPlan, const QString& voz) {
    std::vector<std::string> orden = ordenDeSonidos(delPlan);
    // Judged by reading the recording, so a file that exists but cannot be used is recorded again.
    std::erase_if(orden, [&](const std::string& s) {
        return leerGrabacion(s, voz).estado == Grabacion::Estado::usable;
    });
    return orden;
}

// Gives the text to show for a sound, trying the equation words first and then the numbers. A name
// that is neither gives an empty string.
QString palabraDeSonido(const std::string& sonido, common::BuiltInVoice idioma) {
    const bool ingles = idioma == common::BuiltInVoice::english;
    struct Palabra {
        const char* sonido;
        const char* es;
        const char* en;
    };
    static constexpr Palabra palabras[] = {{common::kSoundPlus, "más", "plus"},
                                           {common::kSoundMinus, "menos", "minus"},
                                           {common::kSoundTimes, "por", "times"},
                                           {common::kSoundDividedBy, "entre", "divided by"},
                                           {common::kSoundEquals, "es igual a", "equals"}};
    for (const Palabra& p : palabras)
        if (sonido == p.sonido) return QString::fromUtf8(ingles ? p.en : p.es);
    // from_chars stops at the first character that is not a digit, so "7a" would pass as 7;
    // comparing with to_string rejects it.
    int numero = -1;
    // Only as the lists name a number: "7", never "07" or "+7".
    if (std::from_chars(sonido.data(), sonido.data() + sonido.size(), numero).ec != std::errc() ||
        sonido != std::to_string(numero) || numero < kPrimerNumero || numero > kUltimoNumero)
        return {};
    if (ingles) {
        static const char* const unidades[] = {"zero",    "one",     "two",       "three",    "four",
                                               "five",    "six",     "seven",     "eight",    "nine",
                                               "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                               "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
        static const char* const decenas[] = {"",      "",      "twenty",  "thirty", "forty",
                                              "fifty", "sixty", "seventy", "eighty", "ninety"};
        // Handled apart because 100 / 10 is 10, past the end of decenas.
        if (numero == 100) return QStringLiteral("one hundred");
        if (numero < 20) return QString::fromLatin1(unidades[numero]);
        // 47 takes decenas[4] and unidades[7], "forty-seven"; 40 has no remainder and stays
        // "forty". The two empty entries are not reached, since numbers below 20 have returned
        // already.
        QString p = QString::fromLatin1(decenas[numero / 10]);
        if (numero % 10) p += u'-' + QString::fromLatin1(unidades[numero % 10]);
        return p;
    }
    // Spanish writes the numbers up to 29 as one word, so they are listed whole. Some carry
    // accents, hence fromUtf8, while the tens below are plain ASCII.
    static const char* const hastaVeintinueve[] = {
        "cero",         "uno",         "dos",        "tres",        "cuatro",     "cinco",
        "seis",         "siete",       "ocho",       "nueve",       "diez",       "once",
        "doce",         "trece",       "catorce",    "quince",      "dieciséis",  "diecisiete",
        "dieciocho",    "diecinueve",  "veinte",     "veintiuno",   "veintidós",  "veintitrés",
        "veinticuatro", "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
    static const char* const decenas[] = {"",          "",        "",        "treinta", "cuarenta",
                                          "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
    if (numero == 100) return QStringLiteral("cien");
    if (numero < 30) return QString::fromUtf8(hastaVeintinueve[numero]);
    QString p = QString::fromLatin1(decenas[numero / 10]);
    // 47 becomes "cuarenta y siete", with the unit taken from the start of the same table.
    if (numero % 10) p += QStringLiteral(" y ") + QString::fromUtf8(hastaVeintinueve[numero % 10]);
    return p;
}

// Counts the entries porGrabar would keep from the plan: an unusable file is missing just as an
// absent one is. A sound listed twice would count twice.
int faltan(const std::vector<std::string>& delPlan, const QString& voz) {
    return static_cast<int>(std::count_if(delPlan.begin(), delPlan.end(), [&](const std::string& s) {
        return leerGrabacion(s, voz).estado != Grabacion::Estado::usable;
    }));
}

}  // namespace tablero
