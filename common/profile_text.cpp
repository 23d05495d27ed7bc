/*
 * Cuts the settings bytes into lines that keep their own endings, classifies single lines, and
 * indexes sections by lower-cased name. Index's constructor records the line range of each
 * section, and entry parses that range on the first lookup in it. A caller goes from find to
 * entry, passing the place it got and a key already put through nameKey.
 */
#include "common/profile_text.h"

#include "common/ascii.h"

namespace common::profile {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string nameKey(std::string_view name) { return asciiLowerCase(name); }

Document split(std::string_view bytes) {
    Document doc;
    if (bytes.substr(0, kBom.size()) == kBom) {
        doc.bom = kBom;
        bytes.remove_prefix(kBom.size());
    }
    // Each turn takes one line with its ending, so "a\n" gives one line and no empty second one,
    // and empty input gives none.
    while (!bytes.empty()) {
        // A plain loop: find_first_of tests every byte against the set with a call.
        size_t end = 0;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
        Line line;
        line.text = bytes.substr(0, end);
        if (end == bytes.size()) {
            bytes = {};
        } else {
            // substr clamps at the end of the input, so a CR as the last byte counts as an ending
            // of one byte.
            size_t eolSize = bytes.substr(end, 2) == "\r\n" ? 2 : 1;
            line.eol = bytes.substr(end, eolSize);
            bytes.remove_prefix(end + eolSize);
        }
        doc.lines.push_back(std::move(line));
    }
    return doc;
}

Parsed parse(std::string_view line) {
    std::string_view t = trimBlanks(line);
    Parsed p;
    if (t.empty() || t.front() == ';') return p;
    if (t.front() == '[') {
        size_t close = t.find(']');
        p.kind = Kind::Section;
        // For "[ab]" close is 3, so two characters are taken from position 1; without a ']' the
        // rest of the line is the name.
        p.name = trimBlanks(
            t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return p;
    }
    // The first '=' divides the line, so "a=b=c" has the name "a" and the value "b=c".
    size_t eq = t.find('=');
    if (eq == std::string_view::npos) return p;
    p.kind = Kind::Entry;
    p.name = trimBlanks(t.substr(0, eq));
    std::string_view v = trimBlanks(t.substr(eq + 1));
    // The size test keeps a lone quote from serving as both ends of a pair. Blanks inside the
    // quotes survive, because trimming came first.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    p.value = v;
    return p;
}

Index::Index(const Document& doc) : doc_(doc) {
    SectionPlace* current = nullptr;  // null before the first section and in repeated ones
    for (size_t i = 0; i < doc.lines.size(); ++i) {
        const std::string& text = doc.lines[i].text;
        // Only a line that begins with '[' after its blanks can be a header.
        const std::string_view trimmed = trimBlanks(text);
        if (!trimmed.empty() && trimmed.front() == '[') {
            if (Parsed p = parse(text); p.kind == Kind::Section) {
                if (current) current->end = i;
                auto [place, isFirst] = sections_.try_emplace(nameKey(p.name));
                current = isFirst ? &place->second : nullptr;
                if (current) current->header = current->insertAt = i;
            }
        }
        if (current && !trimmed.empty()) current->insertAt = i + 1;
    }
    if (current) current->end = doc.lines.size();
}

std::optional<size_t> Index::entry(const SectionPlace& place, const std::string& key) const {
    if (!place.keys) {
        place.keys.emplace();
        // try_emplace leaves an existing key alone, so a repeated key keeps its first line.
        for (size_t i = place.header + 1; i < place.end; ++i)
            if (Parsed p = parse(doc_.lines[i].text); p.kind == Kind::Entry)
                place.keys->try_emplace(nameKey(p.name), i);
    }
    auto line = place.keys->find(key);
    if (line == place.keys->end()) return std::nullopt;
    return line->second;
}

const SectionPlace* Index::find(std::string_view section) const {
    auto place = sections_.find(nameKey(section));
    return place == sections_.end() ? nullptr : &place->second;
}

}  // namespace common::profile
