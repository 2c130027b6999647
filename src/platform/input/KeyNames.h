#pragma once

#include "platform/input/KeyCode.h"

#include <optional>
#include <span>
#include <string_view>

namespace eng {

// The enumerator name of a key code ("A", "Space", "LeftShift", "Keypad5", "Mouse0", "None").
// A value that is not a named code gives "None".
std::string_view keyName(KeyCode code);

// Reads a key name as written in a remap file: surrounding spaces are ignored and case does
// not matter. Accepts the enumerator names and single printable characters that stand for
// their own key ("a" -> A, "1" -> Alpha1, "," -> Comma). Anything else gives nullopt.
std::optional<KeyCode> parseKeyName(std::string_view text);

// Every named key code, None included, in ascending order.
std::span<const KeyCode> allKeyCodes();

} // namespace eng
