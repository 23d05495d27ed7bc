#pragma once
// Names compared the way the settings file and the resources compare them: ASCII letters
// without regard to case, every other byte as it is. The one case folding of both programs.
#include <string>
#include <string_view>

namespace common {

// 'A' to 'Z' as 'a' to 'z'; every other byte as it is.
inline char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string asciiLowerCase(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = asciiLower(c);
    return r;
}

inline bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

}  // namespace common
