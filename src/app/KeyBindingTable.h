#pragma once

#include "keys/KeyController.h"

#include <span>
#include <string_view>

namespace app {

// One named field of the truck-crane key-binding record.
struct KeyBinding {
    std::string_view name; // the field name, as written in keys.txt
    eng::KeyCode game::KeyController::*field;
};

// Every binding of game::KeyController, in declaration order.
std::span<const KeyBinding> keyBindings();

// The binding so named, compared without regard to case; null for an unknown name.
const KeyBinding* findKeyBinding(std::string_view name);

} // namespace app
