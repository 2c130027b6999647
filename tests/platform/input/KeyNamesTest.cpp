/*
 * Checks the key names in both directions: code to name, code to the words shown to a player, and
 * text back to code. The round trip runs over the whole code list, while the tables pick out edge
 * cases by hand. keyName and parseKeyName must agree for every listed code; the words from
 * displayKeyName need not parse back.
 */
#include "platform/input/KeyNames.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace eng {
namespace {

TEST(KeyNames, EveryNamedCodeRoundTripsUnderAUniqueName) {
    // The set holds views, not copies, so the text behind keyName must outlive the loop.
    std::set<std::string_view> names;
    for (KeyCode code : allKeyCodes()) {
        const std::string_view name = keyName(code);
        SCOPED_TRACE(std::string(name) + " = " + std::to_string(static_cast<int>(code)));
        EXPECT_TRUE(names.insert(name).second) << "duplicate name";
        EXPECT_EQ(parseKeyName(name), code);
    }
    // Adding or removing a named code means changing this count too.
    EXPECT_EQ(allKeyCodes().size(), 150u);
}

TEST(KeyNames, NumberingAndNamesOfRangeEnds) {
    struct Case {
        KeyCode code;
        int value;
        const char* name;
    };
    // The numbers are pinned as well as the names, so renumbering the enum fails here even if the
    // names still match.
    const std::vector<Case> cases = {
        {KeyCode::None, 0, "None"},       {KeyCode::Alpha9, 57, "Alpha9"},
        {KeyCode::Z, 122, "Z"},           {KeyCode::Keypad9, 265, "Keypad9"},
        {KeyCode::F15, 296, "F15"},       {KeyCode::LeftAlt, 308, "LeftAlt"},
        {KeyCode::Mouse6, 329, "Mouse6"}, {KeyCode::JoystickButton19, 349, "JoystickButton19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.code), c.value);
        EXPECT_EQ(keyName(c.code), c.name);
    }
    // A value with no name gives the same text as None, so the name alone cannot tell them apart.
    EXPECT_EQ(keyName(static_cast<KeyCode>(200)), "None") << "unnamed value";
}

TEST(KeyNames, DisplayNamesAreWhatAPlayerReadsOnTheKeyboard) {
    const std::pair<KeyCode, const char*> cases[] = {
        {KeyCode::A, "A"}, // letters in capitals, not the code's lower case
        {KeyCode::Alpha1, "1"}, // digits as digits, not "Alpha1"
        {KeyCode::Equals, "="}, // punctuation as its character
        {KeyCode::Minus, "-"},
        {KeyCode::Space, "Space"},
        {KeyCode::PageUp, "Page Up"}, // camel case split into words
        {KeyCode::LeftAlt, "Left Alt"},
        {KeyCode::Keypad5, "Keypad 5"},
        {KeyCode::UpArrow, "Up arrow"},
        {KeyCode::Mouse1, "Right mouse button"},
        {KeyCode::JoystickButton3, "Gamepad Button 3"},
        {KeyCode::F11, "F11"}, // digits after a letter stay with it
        {KeyCode::None, "not set"},
    };
    for (const auto& [code, words] : cases) {
        EXPECT_EQ(displayKeyName(code), words) << keyName(code);
    }
}

TEST(KeyNames, ParseAcceptsRemapFileSpellings) {
    struct Case {
        const char* text;
        std::optional<KeyCode> want;
    };
    // Case and blanks at the ends are ignored, blanks inside are not: " leftshift " parses but
    // "Left Shift" does not. "none" yields KeyCode::None, a real result that differs from the
    // nullopt for text without a match.
    const std::vector<Case> cases = {
        {" leftshift ", KeyCode::LeftShift},
        {"PAGEUP", KeyCode::PageUp},
        {"\tKeypad5", KeyCode::Keypad5},
        {"mouse0", KeyCode::Mouse0},
        {"joystickbutton3", KeyCode::JoystickButton3},
        {"none", KeyCode::None},
        {"a", KeyCode::A},
        {"Q", KeyCode::Q},
        {"1", KeyCode::Alpha1},
        {",", KeyCode::Comma},
        {"[", KeyCode::LeftBracket},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"Foo", std::nullopt},
        {"Left Shift", std::nullopt},
        {"Alpha10", std::nullopt},
        {"F16", std::nullopt},
        {"{", std::nullopt},
        {"ab", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(parseKeyName(c.text), c.want);
    }
}

} // namespace
} // namespace eng
