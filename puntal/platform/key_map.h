#pragma once
// Keys as virtual-key codes: Escape 27, the arrows 37 to 40, letters and digits as their
// upper-case characters, the other keys by the classic PC keyboard's codes.
#include <cstdint>

namespace window {

inline constexpr int32_t kKeyAlt = 18;
inline constexpr int32_t kKeyEscape = 27;
inline constexpr int32_t kKeyLeft = 37;
inline constexpr int32_t kKeyUp = 38;
inline constexpr int32_t kKeyRight = 39;
inline constexpr int32_t kKeyDown = 40;
inline constexpr int32_t kKeyF4 = 115;
inline constexpr int32_t kKeyF10 = 121;

// The virtual key of an SDL key event: letters follow the keyboard layout (the key's SDL
// keycode), every other key its position (scancode). 0 for keys without a code.
int32_t virtualKey(int scancode, int keycode);

// Keys that belong to the window system: Alt itself, anything with Alt held, and F10.
bool isSystemKey(int32_t virtualKey, uint16_t modifiers);

// The unshifted character of a virtual key (letters upper-case), 0 when it has none; the digit
// row and punctuation as the current keyboard layout has them.
int32_t keyToChar(int32_t virtualKey);

}  // namespace window
