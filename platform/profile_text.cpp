/*
 * Splits settings text into lines, joins them back, and finds sections and entries in them. split
 * stores each ending beside its text, which lets join rebuild the input byte for byte when nothing
 * was edited. findSection runs parse on the lines and returns positions, which hold only until
 * lines are inserted or removed. The views in a Parsed point into the line passed to parse, so
 * changing that line invalidates them.
 */
#include "platform/profile_text.h"

#include "platform/ascii.h"

namespace platform::profile {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

Document split(std::string_view bytes) {
    Document doc;
    if (bytes.substr(0, kBom.size()) == kBom) {
        doc.bom = kBom;
        bytes.remove_prefix(kBom.size());
    }
    while (!bytes.empty()) {
        // Only LF ends a line. A CR directly before it joins the ending, while a CR elsewhere
        // stays in the text.
        size_t nl = bytes.find('\n');
        Line line;
        if (nl == std::string_view::npos) {
            line.text = bytes;
            bytes = {};
        } else {
            std::string_view text = bytes.substr(0, nl);
            if (!text.empty() && text.back() == '\r') {
                text.remove_suffix(1);
                line.eol = "\r\n";
            } else {
                line.eol = "\n";
            }
            line.text = text;
            bytes.remove_prefix(nl + 1);
        }
        doc.lines.push_back(std::move(line));
    }
    return doc;
}

std::string join(const Document& doc) {
    std::string out = doc.bom;
    for (const Line& l : doc.lines) {
        out += l.text;
        out += l.eol;
    }
    return out;
}

Parsed parse(std::string_view line) {
    std::string_view t = trim(line);
    Parsed p;
    if (t.empty() || t.front() == ';') return p;
    if (t.front() == '[') {
        size_t close = t.find(']');
        p.kind = Kind::Section;
        // Without a closing bracket, the rest of the line is the name.
        p.name = trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return p;
    }
    size_t eq = t.find('=');
    if (eq == std::string_view::npos) return p;
    p.kind = Kind::Entry;
    p.name = trim(t.substr(0, eq));
    std::string_view v = trim(t.substr(eq + 1));
    // One pair is removed at most, so a value in doubled quotes keeps the inner pair.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        v = v.substr(1, v.size() - 2);
    }
    p.value = v;
    return p;
}

bool sameName(std::string_view a, std::string_view b) { return sameIgnoringAsciiCase(a, b); }

SectionRange findSection(const Document& doc, std::string_view section) {
    SectionRange r;
    for (size_t i = 0; i < doc.lines.size(); ++i) {
        Parsed p = parse(doc.lines[i].text);
        if (p.kind != Kind::Section) continue;
        // This test comes before the name comparison, so any next header ends the range, even one
        // repeating the name. For "[A]", "x=1", "[B]", looking up A gives header 0, first 1, last
        // 2.
        if (r.header != std::string::npos) {
            r.last = i;
            return r;
        }
        if (sameName(p.name, section)) {
            r.header = i;
            r.first = i + 1;
        }
    }
    // The last section has no following header and runs to the end of the file.
    if (r.header != std::string::npos) r.last = doc.lines.size();
    return r;
}

}  // namespace platform::profile
