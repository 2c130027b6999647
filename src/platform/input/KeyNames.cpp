/*
 * Translates key codes to names and back, and builds the wording shown to players. One constant
 * table feeds both directions: code lookups bisect it, while name lookups scan it from the start,
 * because it is sorted by code and not by name. The list of codes handed to callers is derived
 * from the same table at compile time, so a key added there reaches the lookups and the list
 * together. Display names start from the table name too, except for printable characters and a
 * short list of fixed wordings. Nothing here changes at run time, so the functions can be called
 * in any order.
 */
#include "platform/input/KeyNames.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace eng {
namespace {

// One table row. Rows must stay in code order when keys are added, or findByCode can miss entries
// that are present.
struct NamedKey {
    KeyCode code;
    // Views a string literal, so names handed out by keyName stay valid for the whole run.
    std::string_view name;
};

// Ascending by code, so that lookups by code can bisect.
constexpr NamedKey kNamedKeys[] = {
    {KeyCode::None, "None"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Clear, "Clear"},
    {KeyCode::Return, "Return"},
    {KeyCode::Pause, "Pause"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Space, "Space"},
    {KeyCode::Exclaim, "Exclaim"},
    {KeyCode::DoubleQuote, "DoubleQuote"},
    {KeyCode::Hash, "Hash"},
    {KeyCode::Dollar, "Dollar"},
    {KeyCode::Percent, "Percent"},
    {KeyCode::Ampersand, "Ampersand"},
    {KeyCode::Quote, "Quote"},
    {KeyCode::LeftParen, "LeftParen"},
    {KeyCode::RightParen, "RightParen"},
    {KeyCode::Asterisk, "Asterisk"},
    {KeyCode::Plus, "Plus"},
    {KeyCode::Comma, "Comma"},
    {KeyCode::Minus, "Minus"},
    {KeyCode::Period, "Period"},
    {KeyCode::Slash, "Slash"},
    {KeyCode::Alpha0, "Alpha0"},
    {KeyCode::Alpha1, "Alpha1"},
    {KeyCode::Alpha2, "Alpha2"},
    {KeyCode::Alpha3, "Alpha3"},
    {KeyCode::Alpha4, "Alpha4"},
    {KeyCode::Alpha5, "Alpha5"},
    {KeyCode::Alpha6, "Alpha6"},
    {KeyCode::Alpha7, "Alpha7"},
    {KeyCode::Alpha8, "Alpha8"},
    {KeyCode::Alpha9, "Alpha9"},
    {KeyCode::Colon, "Colon"},
    {KeyCode::Semicolon, "Semicolon"},
    {KeyCode::Less, "Less"},
    {KeyCode::Equals, "Equals"},
    {KeyCode::Greater, "Greater"},
    {KeyCode::Question, "Question"},
    {KeyCode::At, "At"},
    {KeyCode::LeftBracket, "LeftBracket"},
    {KeyCode::Backslash, "Backslash"},
    {KeyCode::RightBracket, "RightBracket"},
    {KeyCode::Caret, "Caret"},
    {KeyCode::Underscore, "Underscore"},
    {KeyCode::BackQuote, "BackQuote"},
    {KeyCode::A, "A"},
    {KeyCode::B, "B"},
    {KeyCode::C, "C"},
    {KeyCode::D, "D"},
    {KeyCode::E, "E"},
    {KeyCode::F, "F"},
    {KeyCode::G, "G"},
    {KeyCode::H, "H"},
    {KeyCode::I, "I"},
    {KeyCode::J, "J"},
    {KeyCode::K, "K"},
    {KeyCode::L, "L"},
    {KeyCode::M, "M"},
    {KeyCode::N, "N"},
    {KeyCode::O, "O"},
    {KeyCode::P, "P"},
    {KeyCode::Q, "Q"},
    {KeyCode::R, "R"},
    {KeyCode::S, "S"},
    {KeyCode::T, "T"},
    {KeyCode::U, "U"},
    {KeyCode::V, "V"},
    {KeyCode::W, "W"},
    {KeyCode::X, "X"},
    {KeyCode::Y, "Y"},
    {KeyCode::Z, "Z"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::Keypad0, "Keypad0"},
    {KeyCode::Keypad1, "Keypad1"},
    {KeyCode::Keypad2, "Keypad2"},
    {KeyCode::Keypad3, "Keypad3"},
    {KeyCode::Keypad4, "Keypad4"},
    {KeyCode::Keypad5, "Keypad5"},
    {KeyCode::Keypad6, "Keypad6"},
    {KeyCode::Keypad7, "Keypad7"},
    {KeyCode::Keypad8, "Keypad8"},
    {KeyCode::Keypad9, "Keypad9"},
    {KeyCode::KeypadPeriod, "KeypadPeriod"},
    {KeyCode::KeypadDivide, "KeypadDivide"},
    {KeyCode::KeypadMultiply, "KeypadMultiply"},
    {KeyCode::KeypadMinus, "KeypadMinus"},
    {KeyCode::KeypadPlus, "KeypadPlus"},
    {KeyCode::KeypadEnter, "KeypadEnter"},
    {KeyCode::KeypadEquals, "KeypadEquals"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::Insert, "Insert"},
    {KeyCode::Home, "Home"},
    {KeyCode::End, "End"},
    {KeyCode::PageUp, "PageUp"},
    {KeyCode::PageDown, "PageDown"},
    {KeyCode::F1, "F1"},
    {KeyCode::F2, "F2"},
    {KeyCode::F3, "F3"},
    {KeyCode::F4, "F4"},
    {KeyCode::F5, "F5"},
    {KeyCode::F6, "F6"},
    {KeyCode::F7, "F7"},
    {KeyCode::F8, "F8"},
    {KeyCode::F9, "F9"},
    {KeyCode::F10, "F10"},
    {KeyCode::F11, "F11"},
    {KeyCode::F12, "F12"},
    {KeyCode::F13, "F13"},
    {KeyCode::F14, "F14"},
    {KeyCode::F15, "F15"},
    {KeyCode::Numlock, "Numlock"},
    {KeyCode::CapsLock, "CapsLock"},
    {KeyCode::ScrollLock, "ScrollLock"},
    {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightControl, "RightControl"},
    {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::RightAlt, "RightAlt"},
    {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::Mouse0, "Mouse0"},
    {KeyCode::Mouse1, "Mouse1"},
    {KeyCode::Mouse2, "Mouse2"},
    {KeyCode::Mouse3, "Mouse3"},
    {KeyCode::Mouse4, "Mouse4"},
    {KeyCode::Mouse5, "Mouse5"},
    {KeyCode::Mouse6, "Mouse6"},
    {KeyCode::JoystickButton0, "JoystickButton0"},
    {KeyCode::JoystickButton1, "JoystickButton1"},
    {KeyCode::JoystickButton2, "JoystickButton2"},
    {KeyCode::JoystickButton3, "JoystickButton3"},
    {KeyCode::JoystickButton4, "JoystickButton4"},
    {KeyCode::JoystickButton5, "JoystickButton5"},
    {KeyCode::JoystickButton6, "JoystickButton6"},
    {KeyCode::JoystickButton7, "JoystickButton7"},
    {KeyCode::JoystickButton8, "JoystickButton8"},
    {KeyCode::JoystickButton9, "JoystickButton9"},
    {KeyCode::JoystickButton10, "JoystickButton10"},
    {KeyCode::JoystickButton11, "JoystickButton11"},
    {KeyCode::JoystickButton12, "JoystickButton12"},
    {KeyCode::JoystickButton13, "JoystickButton13"},
    {KeyCode::JoystickButton14, "JoystickButton14"},
    {KeyCode::JoystickButton15, "JoystickButton15"},
    {KeyCode::JoystickButton16, "JoystickButton16"},
    {KeyCode::JoystickButton17, "JoystickButton17"},
    {KeyCode::JoystickButton18, "JoystickButton18"},
    {KeyCode::JoystickButton19, "JoystickButton19"},
};

// The codes alone, copied in table order so that the ascending order carries over. The size comes
// from the table, so no count needs updating when a row is added.
constexpr auto kCodes = [] {
    std::array<KeyCode, std::size(kNamedKeys)> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        codes[i] = kNamedKeys[i].code;
    }
    return codes;
}();

// The length test comes first because std::equal is given no end for `b`: a shorter `b` would be
// read past its end.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter where char is signed: a byte such as 0xE9 would be negative,
               // which std::tolower does not accept.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Returns a view into the caller's characters, not a copy. Only spaces and tabs are trimmed; a
// trailing carriage return or newline stays and keeps a name from matching.
std::string_view trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Empty or all-blank text ends here; going on would call substr with npos as its start, which
    // throws.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    // For "  F1 " first is 2 and last is 3, so the length is 3 - 2 + 1 = 2 and "F1" remains.
    return text.substr(first, last - first + 1);
}

// Binary search over the table; null when no row has this code. The pointer refers to the static
// table and never needs freeing.
const NamedKey* findByCode(KeyCode code) {
    const auto* end = std::end(kNamedKeys);
    const auto* it = std::lower_bound(std::begin(kNamedKeys), end, code,
                                      [](const NamedKey& k, KeyCode c) { return k.code < c; });
    // lower_bound stops at the first row whose code is not less than the one sought, which may be
    // a later key or the end. The end test must come before the dereference.
    return it != end && it->code == code ? it : nullptr;
}

} // namespace

std::string_view keyName(KeyCode code) {
    const NamedKey* key = findByCode(code);
    return key ? key->name : std::string_view("None");
}

// Tries whole names first, then a single character by its value. Letters are settled by the name
// scan, since "a" equals the name "A" without case; the second step serves digits and punctuation,
// whose names are words.
std::optional<KeyCode> parseKeyName(std::string_view text) {
    text = trimSpaces(text);
    if (text.empty()) {
        return std::nullopt;
    }
    for (const NamedKey& key : kNamedKeys) {
        if (equalsIgnoringCase(key.name, text)) {
            return key.code;
        }
    }
    if (text.size() == 1) {
        // Printable characters are numbered by their lower-case character value.
        const int c = std::tolower(static_cast<unsigned char>(text[0]));
        // For "," the value is 44, which finds Comma. The result is null for a character that has
        // no row, and the test below then rejects it.
        const NamedKey* key = findByCode(static_cast<KeyCode>(c));
        // The range keeps control characters and bytes from 127 up from matching a key that merely
        // has the same number.
        if (c > 32 && c < 127 && key) {
            return key->code;
        }
    }
    return std::nullopt;
}

// The span covers a static array, so callers may keep it.
std::span<const KeyCode> allKeyCodes() {
    return kCodes;
}

// Goes from the most specific wording to the most general: the character itself, then a fixed
// phrase, then the table name split into words.
std::string displayKeyName(KeyCode code) {
    const int value = static_cast<int>(code);
    // Both bounds are exclusive: Space falls through to be shown as a word, and 127 is not a
    // printable character. Letter codes hold lower-case values, so 97 ('a') is raised to "A".
    if (value > static_cast<int>(KeyCode::Space) && value < 127) {
        return std::string(1, static_cast<char>(std::toupper(value)));
    }
    struct Spoken {
        KeyCode code;
        std::string_view words;
    };
    // Keys whose split name would read differently from the wanted wording: without its row,
    // UpArrow would come out as "Up Arrow" and Mouse0 as "Mouse 0".
    static constexpr Spoken kSpoken[] = {
        {KeyCode::None, "not set"},
        {KeyCode::Return, "Enter"},
        {KeyCode::Escape, "Esc"},
        {KeyCode::UpArrow, "Up arrow"},
        {KeyCode::DownArrow, "Down arrow"},
        {KeyCode::LeftArrow, "Left arrow"},
        {KeyCode::RightArrow, "Right arrow"},
        {KeyCode::Mouse0, "Left mouse button"},
        {KeyCode::Mouse1, "Right mouse button"},
        {KeyCode::Mouse2, "Middle mouse button"},
    };
    for (const Spoken& spoken : kSpoken) {
        if (spoken.code == code) {
            return std::string(spoken.words);
        }
    }
    const std::string_view name = keyName(code);
    std::string words;
    std::string_view rest = name;
    // Drops the 8 letters of "Joystick" and seeds the result, so "JoystickButton12" continues as
    // "Button12" and ends as "Gamepad Button 12".
    if (rest.starts_with("Joystick")) {
        words = "Gamepad";
        rest.remove_prefix(8);
    }
    // "PageUp" -> "Page Up", "Keypad5" -> "Keypad 5", "LeftAlt" -> "Left Alt".
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        // A digit starts a word only after a lower-case letter, so "F10" stays whole and the 2 of
        // "Button12" stays with the 1. The i > 0 test guards the look back at the previous
        // character.
        const bool startsWord = std::isupper(static_cast<unsigned char>(c)) ||
                                (std::isdigit(static_cast<unsigned char>(c)) && i > 0 &&
                                 std::islower(static_cast<unsigned char>(rest[i - 1])));
        // The emptiness test prevents a leading space before the first capital, yet still lets one
        // in after the "Gamepad" prefix.
        if (startsWord && !words.empty()) {
            words += ' ';
        }
        words += c;
    }
    return words;
}

} // namespace eng
