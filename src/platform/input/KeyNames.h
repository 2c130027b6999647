#pragma once

#include "platform/input/KeyCode.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace eng {

// The enumerator name of a key code ("A", "Space", "LeftShift", "Keypad5", "Mouse0", "None").
// A value that is not a named code gives "None".
std::string_view keyName(KeyCode code);

// Reads a key name as written in a remap file: surrounding spaces are ignored and case does
// not matter. Accepts the enumerator names and single printable characters that stand for
// their own key ("a" -> A, "1" -> Alpha1, "," -> Comma). Anything else gives nullopt.
std::optional<KeyCode> parseKeyName(std::string_view text);

// The name a player reads on screen: the character for printable keys ("A", "1", "="),
// words for the others ("Space", "Up arrow", "Page Up", "Left Alt", "Keypad 5",
// "Left mouse button", "Gamepad Button 3"); "not set" for None.
std::string displayKeyName(KeyCode code);

// Every named key code, None included, in ascending order.
std::span<const KeyCode> allKeyCodes();

} // namespace eng
