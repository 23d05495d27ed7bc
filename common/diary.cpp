#include "common/diary.h"

#include "common/atomic_file.h"
#include "common/regular_file.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

// Larger diaries are not read: a bounded one is a few hundred kilobytes.
constexpr size_t kLargestDiary = 64u << 20;

constexpr const char* kEndNames[] = {"completa", "escape", "cerrada"};
constexpr std::string_view kNotSaved = "no_guardado";

template <typename T>
std::optional<T> number(std::string_view s) {
    T value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return value;
}

// "a<sep>b<sep>c": three numbers of `first`, 2 and 2 digits.
bool threeNumbers(std::string_view s, char sep, size_t first, int& a, int& b, int& c) {
    if (s.size() != first + 6 || s[first] != sep || s[first + 3] != sep) return false;
    auto x = number<int>(s.substr(0, first)), y = number<int>(s.substr(first + 1, 2)),
         z = number<int>(s.substr(first + 4, 2));
    if (!x || !y || !z) return false;
    a = *x, b = *y, c = *z;
    return true;
}

std::optional<DiaryEntry> parseLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string_view columns[9];
    for (size_t i = 0; i < 9; ++i) {
        size_t comma = line.find(',');
        if (comma == std::string_view::npos && i < 7) return std::nullopt;
        columns[i] = line.substr(0, comma);
        line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    }
    DiaryEntry e;
    if (!threeNumbers(columns[0], '-', 4, e.year, e.month, e.day) || e.month < 1 || e.month > 12 ||
        e.day < 1 || e.day > 31)
        return std::nullopt;
    if (!threeNumbers(columns[1], ':', 2, e.hour, e.minute, e.second) || e.hour > 23 || e.minute > 59 ||
        e.second > 60)
        return std::nullopt;
    auto lesson = number<int32_t>(columns[2]), pass = number<int32_t>(columns[3]);
    auto shown = number<int32_t>(columns[4]), cards = number<int32_t>(columns[5]);
    auto seconds = number<int64_t>(columns[6]);
    if (!lesson || !pass || !shown || !cards || !seconds) return std::nullopt;
    e.lesson = *lesson, e.pass = *pass, e.cardsShown = *shown, e.cards = *cards, e.seconds = *seconds;
    for (size_t i = 0; i < std::size(kEndNames); ++i)
        if (columns[7] == kEndNames[i]) {
            e.end = static_cast<DiaryEnd>(i);
            e.progressSaved = !(e.end == DiaryEnd::complete && columns[8] == kNotSaved);
            return e;
        }
    return std::nullopt;
}

// The header and the last `maxLines` lines of `bytes`, which end with a line break.
std::optional<std::string> trimmed(const std::string& bytes, size_t maxLines) {
    size_t headerEnd = bytes.find('\n');
    if (headerEnd == std::string::npos) return std::nullopt;
    size_t start = bytes.size() - 1;  // the last line break
    for (size_t kept = 0; kept < maxLines; ++kept) {
        start = bytes.rfind('\n', start - 1);
        if (start == headerEnd) return std::nullopt;  // no more than maxLines after the header
    }
    return bytes.substr(0, headerEnd + 1) + bytes.substr(start + 1);
}

}  // namespace

DiaryEntry diaryEntryStartedAt(int64_t start) {
    DiaryEntry e;
    const std::time_t t = static_cast<std::time_t>(start);
    std::tm local{};
    ::localtime_r(&t, &local);
    e.year = local.tm_year + 1900, e.month = local.tm_mon + 1, e.day = local.tm_mday;
    e.hour = local.tm_hour, e.minute = local.tm_min, e.second = local.tm_sec;
    e.seconds = std::max<int64_t>(0, int64_t{std::time(nullptr)} - start);
    return e;
}

std::string formatDiaryLine(const DiaryEntry& e) {
    char line[160];
    std::snprintf(line, sizeof line, "%04d-%02d-%02d,%02d:%02d:%02d,%d,%d,%d,%d,%lld,%s%s%s\n", e.year,
                  e.month, e.day, e.hour, e.minute, e.second, e.lesson, e.pass, e.cardsShown, e.cards,
                  static_cast<long long>(e.seconds), kEndNames[static_cast<int>(e.end)],
                  e.progressSaved ? "" : ",", e.progressSaved ? "" : kNotSaved.data());
    return line;
}

std::vector<DiaryEntry> parseDiary(std::string_view bytes) {
    std::vector<DiaryEntry> entries;
    for (size_t at = 0;;) {
        size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos) break;  // the torn last line, or nothing
        if (auto e = parseLine(bytes.substr(at, end - at))) entries.push_back(*e);
        at = end + 1;
    }
    return entries;
}

std::vector<DiaryEntry> readDiaryTail(const char* file, size_t bytes, bool& whole) {
    whole = true;
    int fd = ::open(file, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {};
    struct stat st {};
    std::string tail;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const size_t size = static_cast<size_t>(st.st_size), n = std::min(size, bytes);
        tail.resize(n);
        const ssize_t got = ::pread(fd, tail.data(), n, static_cast<off_t>(size - n));
        tail.resize(got > 0 ? static_cast<size_t>(got) : 0);
        whole = n == size;
    }
    ::close(fd);
    // Within the file, the first line read may be the end of a longer one.
    if (!whole) tail.erase(0, std::min(tail.size(), tail.find('\n') + 1));
    return parseDiary(tail);
}

namespace {

// Whether the diary open at `fd` is the file `file` names still, and not one a trim has
// since replaced (an append to it would be lost).
bool stillNamed(int fd, const char* file) {
    struct stat open {
    }, named{};
    return ::fstat(fd, &open) == 0 && ::lstat(file, &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

bool appendLocked(int fd, const DiaryEntry& entry, const char* file, size_t maxLines) {
    struct stat st {};
    std::string bytes;
    char last = '\n';
    if (::fstat(fd, &st) != 0) return false;
    if (st.st_size == 0) bytes = std::string(kDiaryHeader) + "\n";
    else if (::pread(fd, &last, 1, st.st_size - 1) != 1) return false;
    else if (last != '\n') bytes = "\n";
    if (!writeAllAndSync(fd, bytes + formatDiaryLine(entry))) return false;

    // A diary of at most maxLines bytes has no more lines than that: not read at all.
    if (::fstat(fd, &st) != 0 || static_cast<uint64_t>(st.st_size) <= maxLines) return true;
    std::string content;
    // What does not begin as a diary does was not written by us: it is never replaced.
    if (readOpenFile(fd, kLargestDiary, content) != FileRead::ok || !content.starts_with(kDiaryHeader) ||
        content.back() != '\n')
        return true;
    if (std::optional<std::string> kept = trimmed(content, maxLines))
        replaceFileAtomically(file, *kept, Links::refused);
    return true;
}

}  // namespace

bool appendDiary(const DiaryEntry& entry, const char* file, size_t maxLines) {
    // A trim replaces the file: an append that waited for the lock meanwhile opens it again.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const int fd = openOwnFileForAppend(file);
        if (fd < 0) return false;
        int locked;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked != 0 || stillNamed(fd, file)) {
            const bool written = locked == 0 && appendLocked(fd, entry, file, maxLines);
            const int error = errno;
            ::close(fd);  // the lock goes with it
            errno = error;
            return written;
        }
        ::close(fd);
    }
    errno = EBUSY;
    return false;
}

}  // namespace common
