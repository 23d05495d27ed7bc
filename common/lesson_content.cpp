/*
 * Parses lesson text in a single pass; the card count is summed from those parsed entries, so both
 * follow the same reading.
 */
#include "common/lesson_content.h"

#include <limits>

namespace common {

std::vector<LessonEntry> readLessonContent(const char* text) {
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    std::vector<LessonEntry> entries;
    int32_t value = 0, lower = 0;
    bool range = false;
    const char* p = text ? text : "";
    for (;; ++p) {
        char c = *p;
        if (c >= '0' && c <= '9') {
            int digit = c - '0';
            // Tested before multiplying so int32_t cannot overflow: for digit 8 the bound is
            // 214748363, so 214748364 saturates.
            value = value > (kLargest - digit) / 10 ? kLargest : value * 10 + digit;
        } else if (c == '-') {
            // A second '-' replaces the lower bound: "1-2-5" becomes the range 2 to 5, and the 1
            // is dropped.
            lower = value;
            range = true;
            value = 0;
        } else if (c == ',' || c == '\0') {
            entries.push_back(range ? LessonEntry{true, lower, value} : LessonEntry{false, value, value});
            range = false;
            value = 0;
            if (c == '\0') break;
        }
    }
    return entries;
}

int64_t lessonCardCount(const char* text) {
    int64_t cards = 0;
    for (const LessonEntry& e : readLessonContent(text))
        cards += e.from <= e.to ? int64_t{e.to} - e.from + 1 : 0;
    return cards;
}

}  // namespace common
