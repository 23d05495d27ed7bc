// libFuzzer: a lesson's content and the "%d" numbers.
#include "common/decimal.h"
#include "common/lesson_content.h"

#include <cstdlib>
#include <string>

// Feeds arbitrary bytes to the lesson parsers and aborts when an item or card count breaks its
// rule.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t commas = 0;
    for (char c : text) {
        // The parsers get a C string, so commas past the first NUL must not count.
        if (c == '\0') break;
        commas += c == ',';
    }
    if (common::readLessonItems(text.c_str()).size() != commas + 1) std::abort();
    if (common::lessonCardCount(text.c_str()) < 0) std::abort();
    common::parseDecimal(text.c_str());
    return 0;
}
