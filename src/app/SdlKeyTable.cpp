/*
 * Translates SDL's keyboard and mouse codes to engine key codes. The keyboard side is a table with
 * one slot per scancode, filled once from runs of neighbouring codes and a list of single keys, so
 * a lookup is one index. Mouse buttons are few and go through a switch.
 */
#include "app/SdlKeyTable.h"

#include <SDL_mouse.h>

#include <array>

namespace app {

namespace {

using eng::KeyCode;

struct ScancodeKey {
    SDL_Scancode scancode;
    KeyCode key;
};

// Keys that no run in buildTable covers. The two backslash scancodes share one engine key, so the
// mapping cannot be turned round to find a scancode.
constexpr ScancodeKey kNamedScancodes[] = {
    {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
    {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_MINUS, KeyCode::Minus},
    {SDL_SCANCODE_EQUALS, KeyCode::Equals},
    {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket},
    {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash},
    {SDL_SCANCODE_NONUSBACKSLASH, KeyCode::Backslash},
    {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},
    {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
    {SDL_SCANCODE_COMMA, KeyCode::Comma},
    {SDL_SCANCODE_PERIOD, KeyCode::Period},
    {SDL_SCANCODE_SLASH, KeyCode::Slash},
    {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},
    {SDL_SCANCODE_SCROLLLOCK, KeyCode::ScrollLock},
    {SDL_SCANCODE_PAUSE, KeyCode::Pause},
    {SDL_SCANCODE_INSERT, KeyCode::Insert},
    {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_END, KeyCode::End},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
    {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},
    {SDL_SCANCODE_NUMLOCKCLEAR, KeyCode::Numlock},
    {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDL_SCANCODE_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDL_SCANCODE_KP_MINUS, KeyCode::KeypadMinus},
    {SDL_SCANCODE_KP_PLUS, KeyCode::KeypadPlus},
    {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDL_SCANCODE_KP_EQUALS, KeyCode::KeypadEquals},
    {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
    {SDL_SCANCODE_CLEAR, KeyCode::Clear},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},
};

// Steps through the enum by number, which is right only while the engine codes of a run stay
// consecutive and in the same order as SDL's. Inserting a code inside A to Z, for instance, would
// shift the letters after it.
KeyCode offset(KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

// Starts with None in each slot, so a scancode that nothing below sets reads as an unknown key.
std::array<KeyCode, SDL_NUM_SCANCODES> buildTable() {
    std::array<KeyCode, SDL_NUM_SCANCODES> table{};
    table.fill(KeyCode::None);
    for (int i = 0; i < 26; ++i) {
        table[SDL_SCANCODE_A + i] = offset(KeyCode::A, i);
    }
    // SDL orders the digit row 1..9, 0; the keypad 1..9, 0 likewise.
    for (int i = 0; i < 9; ++i) {
        // With i = 8 this pairs the 9 keys. Zero comes after 9 in SDL, so it cannot be part of
        // this run and is set on its own.
        table[SDL_SCANCODE_1 + i] = offset(KeyCode::Alpha1, i);
        table[SDL_SCANCODE_KP_1 + i] = offset(KeyCode::Keypad1, i);
    }
    table[SDL_SCANCODE_0] = KeyCode::Alpha0;
    for (int i = 0; i < 12; ++i) {
        table[SDL_SCANCODE_F1 + i] = offset(KeyCode::F1, i);
    }
    // A separate loop because SDL's F13 does not directly follow F12 in its numbering.
    for (int i = 0; i < 3; ++i) {
        table[SDL_SCANCODE_F13 + i] = offset(KeyCode::F13, i);
    }
    // Runs last, so an entry listed here would win over a run that covers the same scancode.
    for (const ScancodeKey& entry : kNamedScancodes) {
        table[entry.scancode] = entry.key;
    }
    return table;
}

} // namespace

// The table is built on the first call and kept; C++ makes that initialisation happen once even
// with several threads.
eng::KeyCode keyCodeForScancode(SDL_Scancode scancode) {
    static const std::array<KeyCode, SDL_NUM_SCANCODES> table = buildTable();
    const int index = static_cast<int>(scancode);
    if (index < 0 || index >= SDL_NUM_SCANCODES) {
        return KeyCode::None;
    }
    return table[index];
}

// SDL numbers middle as 2 and right as 3, while the engine has right before middle, so adding an
// offset would swap the two.
eng::KeyCode keyCodeForMouseButton(int sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT:
        return KeyCode::Mouse0;
    case SDL_BUTTON_RIGHT:
        return KeyCode::Mouse1;
    case SDL_BUTTON_MIDDLE:
        return KeyCode::Mouse2;
    case SDL_BUTTON_X1:
        return KeyCode::Mouse3;
    case SDL_BUTTON_X2:
        return KeyCode::Mouse4;
    default:
        return KeyCode::None;
    }
}

} // namespace app
