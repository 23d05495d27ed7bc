#pragma once
// The practice diary: one line per lesson shown, in a text file beside the settings file that a
// spreadsheet opens (comma-separated values, UTF-8, a header line). Puntal appends to it at the
// end of each run; Tablero reads it.
//
//     fecha,hora,leccion,pase,tarjetas_mostradas,tarjetas,segundos,final
//     2026-12-16,09:10:05,3,1,12,12,75,completa
//
// `final` is "completa" (every card shown and the progress advanced), "escape" (stopped with
// Escape) or "cerrada" (the window was closed, or the program was ended by a signal). A
// complete lesson whose progress could not be saved has a ninth column, "no_guardado".
// Readers take the first eight columns of a line (and that ninth) and ignore any after them, so
// a later version may add columns; a line they cannot read, and a last line without its line
// break (a write that was cut short), are skipped.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The diary of both programs, in the current working directory beside kSettingsFile.
inline constexpr const char* kDiaryFile = "./Diario.csv";
inline constexpr std::string_view kDiaryHeader =
    "fecha,hora,leccion,pase,tarjetas_mostradas,tarjetas,segundos,final";
// The lines the diary keeps (besides its header): an append that makes more replaces the file
// with its header and the last this many lines.
inline constexpr size_t kDiaryMaxLines = 20000;

enum class DiaryEnd { complete, escape, closed };

struct DiaryEntry {
    int year = 0, month = 0, day = 0;  // the local date and time the lesson started
    int hour = 0, minute = 0, second = 0;
    int32_t lesson = 0;
    int32_t pass = 0;
    int32_t cardsShown = 0;  // cards that appeared
    int32_t cards = 0;       // cards in the lesson
    int64_t seconds = 0;     // from the start to the end of the run
    DiaryEnd end = DiaryEnd::complete;
    bool progressSaved = true;  // false: complete, but the progress could not be written

    bool operator==(const DiaryEntry&) const = default;
};

// The entry for a lesson that started at `start` (local time) and ended now.
DiaryEntry diaryEntryStartedAt(int64_t start);

// The line of `entry`, with its line break.
std::string formatDiaryLine(const DiaryEntry& entry);

// The entries of a diary's bytes, in file order: the header, lines that do not read as an
// entry and a last line without a line break are skipped.
std::vector<DiaryEntry> parseDiary(std::string_view bytes);

// The entries of the last `bytes` bytes of the diary `file` (from the first line that starts
// within them); `whole` tells whether that was the whole file. Readers that want only the
// latest lessons read no more of a long diary than they need.
std::vector<DiaryEntry> readDiaryTail(const char* file, size_t bytes, bool& whole);

// Appends the line of `entry` to `file` in one write, flushed to disk, creating the file with
// its header when it is missing or empty; a kill can then lose only this line. A last line
// left without its line break by an earlier write that was cut short is closed first (in the
// same write), so it stays a line of its own that readers skip. When the diary then holds more
// than `maxLines` lines and begins with the header, it is replaced atomically by its header
// and the last `maxLines`. The append and the trim hold a lock on the diary, so that two
// programs ending together lose no line. The diary is never opened through a link
// (common::Links::refused). Returns false with errno set, for common::writeProblem, when the
// line could not be written (a folder or a file without write permission, a link, a directory
// or anything but a regular file in its place, a full disk); the caller carries on. A trim
// that fails is tried again at the next append.
bool appendDiary(const DiaryEntry& entry, const char* file, size_t maxLines = kDiaryMaxLines);

}  // namespace common
