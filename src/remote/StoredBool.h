#pragma once

#include <string_view>

namespace eng {
class StoredSettings;
}

namespace game {

// Booleans of the remote settings in the stored settings: 1 for true, 0 for false.
void SaveStoredBool(eng::StoredSettings& settings, std::string_view key, bool value);
// Reads a stored boolean (an absent key reads as 0, false); any other stored integer leaves
// `field` as it was.
void LoadStoredBool(const eng::StoredSettings& settings, std::string_view key, bool& field);

} // namespace game
