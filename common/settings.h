#pragma once
// What Tablero.ini holds: every key of both programs with its section, its default, its kind
// and how much of its value a reader takes. No other file names a key, a default or a buffer.
#include <cstddef>
#include <cstdint>
#include <string>

namespace common::settings {

enum class Kind { number, text };

struct Key {
    const char* section;
    const char* name;
    const char* defaultValue;
    Kind kind;
    // Bytes of buffer a reader gives the value (it sees one fewer characters).
    size_t capacity;
};

// Every read of both programs takes a value into this many bytes...
inline constexpr size_t kCapacity = 1024;
// ...but Puntal's own reads at the end of a lesson, which take 16.
inline constexpr size_t kEndOfLessonCapacity = 16;

inline constexpr char kGeneral[] = "General";
inline constexpr char kLessonsSection[] = "Lecciones";

inline constexpr Key kLessonCount{kGeneral, "Lecciones", "1", Kind::number, kCapacity};
inline constexpr Key kTodayLesson{kGeneral, "LeccionActual", "1", Kind::number, kCapacity};
inline constexpr Key kTodayPass{kGeneral, "PaseActual", "1", Kind::number, kCapacity};
inline constexpr Key kPassesPerLesson{kGeneral, "PasesPorLeccion", "1", Kind::number, kCapacity};
// Tenths of a second each card stays.
inline constexpr Key kCardTime{kGeneral, "TiempoBit", "40", Kind::number, kCapacity};
// Empty for Spanish, kEnglish for English, any other text a recorded voice's name.
inline constexpr Key kLanguage{kGeneral, "Idioma", "", Kind::text, kCapacity};
// The screen the lesson is shown on: its number as "%d", 1 for the primary. Missing, or naming
// no screen there is now (one unplugged since, a value that is no number), the primary.
inline constexpr Key kScreen{kGeneral, "Pantalla", "1", Kind::number, kCapacity};
// The sessions a day of a course by days (Tablero's "Plan por días"): "%d", 0 (the default)
// for a plan made by hand. Only Tablero reads it, for today's line.
inline constexpr Key kSessionsPerDay{kGeneral, "SesionesPorDia", "0", Kind::number, kCapacity};

// In the family folder of a Tablero started from the menu: the child whose plan was last open
// (the name of its folder there). Only Tablero reads it.
inline constexpr Key kChild{kGeneral, "Nino", "", Kind::text, kCapacity};

// The one value of kLanguage that means the built-in English voice.
inline constexpr char kEnglish[] = "ingles";

// The key of lesson `n`: "Leccion" and `n` as "%d", in kLessonsSection, empty when missing.
struct LessonKey {
    explicit LessonKey(int64_t n);
    std::string name;
    Key key() const { return {kLessonsSection, name.c_str(), "", Kind::text, kCapacity}; }
};

}  // namespace common::settings
