#pragma once
// The settings file as lines: what the reader and the writer of the settings file agree on
// (which line is a section header, a comment or an entry, and how names compare).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::profile {

struct Line {
    std::string text;  // without its line ending
    std::string eol;   // "\n", "\r\n", or "" for a last line without one
};

struct Document {
    std::string bom;  // a UTF-8 byte-order mark the file began with, kept as it was
    std::vector<Line> lines;
};

Document split(std::string_view bytes);
std::string join(const Document& doc);

enum class Kind { Other, Section, Entry };

struct Parsed {
    Kind kind = Kind::Other;
    std::string_view name;   // section name, or entry key (blanks trimmed)
    std::string_view value;  // entry value (blanks trimmed, one pair of matching quotes removed)
};

Parsed parse(std::string_view line);

bool sameName(std::string_view a, std::string_view b);

// The range of lines [first, last) of the first section with that name, after its header;
// first == npos when there is no such section.
struct SectionRange {
    size_t header = std::string::npos;
    size_t first = std::string::npos;
    size_t last = std::string::npos;
};
SectionRange findSection(const Document& doc, std::string_view section);

}  // namespace platform::profile
