/*
 * Translates SDL keys into virtual-key codes and those codes into characters. Letters and runs of
 * neighbouring scancodes are computed, the remaining keys looked up in two tables. The
 * character-key table serves both directions: scancode to code for a key event, then code back to
 * scancode to ask SDL what the current layout has there.
 */
#include "puntal/platform/key_map.h"

#include <SDL2/SDL.h>

namespace window {

namespace {

struct KeyCode {
    SDL_Scancode scancode;
    int32_t virtualKey;
};

// Keys whose character depends on the layout: the digit row and the punctuation keys, by
// position (the codes of a US keyboard's keys at those places).
constexpr KeyCode kCharacterKeys[] = {
    {SDL_SCANCODE_1, '1'},           {SDL_SCANCODE_2, '2'},
    {SDL_SCANCODE_3, '3'},           {SDL_SCANCODE_4, '4'},
    {SDL_SCANCODE_5, '5'},           {SDL_SCANCODE_6, '6'},
    {SDL_SCANCODE_7, '7'},           {SDL_SCANCODE_8, '8'},
    {SDL_SCANCODE_9, '9'},           {SDL_SCANCODE_0, '0'},
    {SDL_SCANCODE_SEMICOLON, 0xBA},  {SDL_SCANCODE_EQUALS, 0xBB},
    {SDL_SCANCODE_COMMA, 0xBC},      {SDL_SCANCODE_MINUS, 0xBD},
    {SDL_SCANCODE_PERIOD, 0xBE},     {SDL_SCANCODE_SLASH, 0xBF},
    {SDL_SCANCODE_GRAVE, 0xC0},      {SDL_SCANCODE_LEFTBRACKET, 0xDB},
    {SDL_SCANCODE_BACKSLASH, 0xDC},  {SDL_SCANCODE_RIGHTBRACKET, 0xDD},
    {SDL_SCANCODE_APOSTROPHE, 0xDE}, {SDL_SCANCODE_NONUSBACKSLASH, 0xE2},
};

// Several keys may share a code here (both Shifts give 16, both Enters 13), since this table is
// searched by scancode only.
constexpr KeyCode kOtherKeys[] = {
    {SDL_SCANCODE_BACKSPACE, 8},       {SDL_SCANCODE_TAB, 9},           {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_KP_ENTER, 13},       {SDL_SCANCODE_LSHIFT, 16},       {SDL_SCANCODE_RSHIFT, 16},
    {SDL_SCANCODE_LCTRL, 17},          {SDL_SCANCODE_RCTRL, 17},        {SDL_SCANCODE_LALT, kKeyAlt},
    {SDL_SCANCODE_RALT, kKeyAlt},      {SDL_SCANCODE_PAUSE, 19},        {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, kKeyEscape}, {SDL_SCANCODE_SPACE, 32},        {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},       {SDL_SCANCODE_END, 35},          {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, kKeyLeft},     {SDL_SCANCODE_UP, kKeyUp},       {SDL_SCANCODE_RIGHT, kKeyRight},
    {SDL_SCANCODE_DOWN, kKeyDown},     {SDL_SCANCODE_PRINTSCREEN, 44},  {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, 46},         {SDL_SCANCODE_LGUI, 91},         {SDL_SCANCODE_RGUI, 92},
    {SDL_SCANCODE_APPLICATION, 93},    {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, 109},      {SDL_SCANCODE_KP_PERIOD, 110},   {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144},  {SDL_SCANCODE_SCROLLLOCK, 145},
};

}  // namespace

int32_t virtualKey(int scancode, int keycode) {
    // The layout's letter goes first: on a French keyboard the key at the US Q position has
    // keycode 'a' and gives 65, 'A'.
    if (keycode >= 'a' && keycode <= 'z') return keycode - 'a' + 'A';
    // Reached when the layout gives no Latin letter, as with a Cyrillic one: the key's position
    // then decides.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return scancode - SDL_SCANCODE_A + 'A';
    // F1 is 112, so F10 comes to 112 + 9 = 121, which is kKeyF10. F13 onwards needs its own range
    // because SDL's scancodes do not run on from F12.
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return 112 + (scancode - SDL_SCANCODE_F1);
    if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24)
        return 124 + (scancode - SDL_SCANCODE_F13);
    if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
        return 97 + (scancode - SDL_SCANCODE_KP_1);
    // SDL places keypad 0 after keypad 9, so it cannot join the range above, which gives 97 to
    // 105.
    if (scancode == SDL_SCANCODE_KP_0) return 96;
    for (const KeyCode& k : kCharacterKeys)
        if (k.scancode == scancode) return k.virtualKey;
    for (const KeyCode& k : kOtherKeys)
        if (k.scancode == scancode) return k.virtualKey;
    return 0;
}

bool isSystemKey(int32_t virtualKey, uint16_t modifiers) {
    // Alt is also tested by its own code, because the modifiers may no longer contain it when its
    // release is reported.
    return (modifiers & KMOD_ALT) != 0 || virtualKey == kKeyAlt || virtualKey == kKeyF10;
}

int32_t keyToChar(int32_t virtualKey) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') return virtualKey;
    switch (virtualKey) {
    case 8:
    case 9:
    case 13:
    case kKeyEscape:
    case 32:
        return virtualKey;
    case 106:
        return '*';
    case 107:
        return '+';
    case 109:
        return '-';
    case 110:
        return '.';
    case 111:
        return '/';
    }
    // The digit row and punctuation: what the current layout puts on that key, unshifted.
    for (const KeyCode& k : kCharacterKeys) {
        // Each code stands once in this table, so the first match settles the scancode.
        if (k.virtualKey != virtualKey) continue;
        SDL_Keycode c = SDL_GetKeyFromScancode(k.scancode);
        if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
        // Only printable ASCII passes: on a French layout the 2 key carries é, 233, and gives 0.
        return c > 32 && c < 127 ? c : 0;
    }
    return 0;
}

}  // namespace window
