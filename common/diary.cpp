#include "common/diary.h"

#include "common/profile.h"
#include "common/regular_file.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

namespace fs = std::filesystem;

constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

// Larger diaries are not read: a bounded one is a few hundred kilobytes.
constexpr size_t kLargestDiary = 64u << 20;

constexpr const char* kEndNames[] = {"completa", "escape", "cerrada"};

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
    std::string_view columns[8];
    for (size_t i = 0; i < 8; ++i) {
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
            return e;
        }
    return std::nullopt;
}

std::string reason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// Writes `bytes` at the end of `fd` and flushes them: one write, unless the system takes only
// a part of it (a full disk), when the rest is tried for the reason it fails.
bool appendAndSync(int fd, const std::string& bytes, std::string& error) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? reason("write") : "write: nothing written";
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        error = reason("fsync");
        return false;
    }
    return true;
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
    std::snprintf(line, sizeof line, "%04d-%02d-%02d,%02d:%02d:%02d,%d,%d,%d,%d,%lld,%s\n", e.year, e.month,
                  e.day, e.hour, e.minute, e.second, e.lesson, e.pass, e.cardsShown, e.cards,
                  static_cast<long long>(e.seconds), kEndNames[static_cast<int>(e.end)]);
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

std::vector<DiaryEntry> readDiary(const char* file) {
    std::string bytes;
    if (readRegularFile(file, kLargestDiary, bytes) != FileRead::ok) return {};
    return parseDiary(bytes);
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

bool appendDiary(const DiaryEntry& entry, const char* file, std::string& error, size_t maxLines) {
    error.clear();
    // Permission bits are looked at first: root may write anywhere, but a folder or a file
    // made read-only says that nothing should be written there.
    struct stat st {};
    if (::stat(file, &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            error = "not a regular file";
            return false;
        }
        if ((st.st_mode & kAnyWrite) == 0) {
            error = "the file is read-only";
            return false;
        }
    } else if (errno != ENOENT) {
        error = reason("stat");
        return false;
    } else {
        fs::path dir = fs::path(file).parent_path();
        if (dir.empty()) dir = ".";
        struct stat dst {};
        if (::stat(dir.c_str(), &dst) != 0 || (dst.st_mode & kAnyWrite) == 0) {
            error = "the folder is read-only";
            return false;
        }
    }
    // Without blocking: whatever took the file's place since is refused, never waited on.
    int fd = ::open(file, O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) {
        error = reason("open");
        return false;
    }
    std::string bytes;
    char last = '\n';
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "not a regular file";
    } else if (st.st_size == 0) {
        bytes = std::string(kDiaryHeader) + "\n";
    } else if (::pread(fd, &last, 1, st.st_size - 1) != 1) {
        error = reason("read");
    } else if (last != '\n') {
        bytes = "\n";
    }
    bool written = error.empty() && appendAndSync(fd, bytes + formatDiaryLine(entry), error);
    ::close(fd);
    if (!written) return false;

    // A diary of at most maxLines bytes has no more lines than that: not read at all.
    if (::stat(file, &st) != 0 || static_cast<uint64_t>(st.st_size) <= maxLines) return true;
    std::string content;
    if (readRegularFile(file, kLargestDiary, content) != FileRead::ok || content.empty() ||
        content.back() != '\n')
        return true;
    if (std::optional<std::string> kept = trimmed(content, maxLines))
        if (!replaceFileAtomically(file, *kept))
            error = "the line was written, but the diary could not be trimmed";
    return true;
}

}  // namespace common
