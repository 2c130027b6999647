#pragma once

#include "keys/KeyController.h"

#include <span>
#include <string>
#include <string_view>

namespace app {

// The truck-crane controls in words a player reads, each with the record bindings that work
// it. A key may need a second key held with it (a chord: "1 + =").
struct ControlKey {
    eng::KeyCode game::KeyController::*held = nullptr; // held first, or null
    eng::KeyCode game::KeyController::*key = nullptr;
};

struct ControlWords {
    std::string_view words; // "Boom up / down"
    ControlKey first;
    ControlKey second; // the opposite motion, or none
};

std::span<const ControlWords> craneLevelControls();

// "R", "1 + =", or "not set" for a key without a binding.
std::string controlKeyText(const game::KeyController& keys, const ControlKey& key);
// Both keys of a row: "R / F"; one key alone when the row has one.
std::string controlKeysText(const game::KeyController& keys, const ControlWords& row);

} // namespace app
