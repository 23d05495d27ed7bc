#pragma once
// The settings file as lines: what the reader and the writer of the settings file agree on
// (which line is a section header, a comment or an entry, how names compare, and where the
// first section and the first key of a name are).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace common::profile {

struct Line {
    std::string text;  // without its line ending
    std::string eol;   // "\n", "\r\n", "\r", or "" for a last line without one
};

struct Document {
    std::string bom;  // a UTF-8 byte-order mark the file began with, kept as it was
    std::vector<Line> lines;
};

// A line ends at LF, at CR LF, or at a CR alone (files saved by editors that end lines so).
// Every byte is kept: the mark, then each line's text and ending in order, are the bytes again.
Document split(std::string_view bytes);

enum class Kind { Other, Section, Entry };

struct Parsed {
    Kind kind = Kind::Other;
    std::string_view name;   // section name, or entry key (blanks trimmed)
    std::string_view value;  // entry value (blanks trimmed, one pair of matching quotes removed)
};

Parsed parse(std::string_view line);

// Leading and trailing blanks (spaces and tabs) removed.
std::string_view trimBlanks(std::string_view s);
// The form under which a name is looked up: ASCII letters in lower case, so that names
// compare without regard to case; every other byte as it is.
std::string nameKey(std::string_view name);

// The first section of each name, as readers find it: only its first entry of each key counts.
struct SectionPlace {
    size_t header = 0;    // the line of its header
    size_t insertAt = 0;  // where a new key goes: after its last non-blank line
    size_t end = 0;       // the line after its last: the next header, or the end of the file
    // nameKey(key) -> line of its first entry, made when the section is first looked into (a
    // large file's other sections cost nothing).
    mutable std::optional<std::unordered_map<std::string, size_t>> keys;
};

class Index {
public:
    // One pass over the lines, for the sections. Only line numbers are kept, so the index
    // stays right while values are changed in place. `doc` must outlive the index.
    explicit Index(const Document& doc);
    Index(const Index&) = delete;
    Index& operator=(const Index&) = delete;
    // The first section whose trimmed name equals `section` without regard to case; null
    // when there is none. `section` itself is not trimmed.
    const SectionPlace* find(std::string_view section) const;
    // The line of the first entry whose nameKey is `key` in `place`, or none.
    std::optional<size_t> entry(const SectionPlace& place, const std::string& key) const;

private:
    const Document& doc_;
    std::unordered_map<std::string, SectionPlace> sections_;
};

}  // namespace common::profile
