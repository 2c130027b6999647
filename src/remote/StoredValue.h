#pragma once

#include <string>
#include <string_view>

namespace eng {
class StoredSettings;
}

namespace game {

// Values of the remote settings in the stored settings: booleans as the integers 1 and 0,
// texts and integers as they are.
void StoreValue(eng::StoredSettings& settings, std::string_view key, bool value);
void StoreValue(eng::StoredSettings& settings, std::string_view key, const std::string& value);
void StoreValue(eng::StoredSettings& settings, std::string_view key, int value);

// Reads a stored value into `field`. A boolean reads an absent key as 0 (false), and any other
// stored integer than 1 or 0 leaves `field` as it was; an absent text or integer key leaves
// `field` as it was.
void LoadValue(const eng::StoredSettings& settings, std::string_view key, bool& field);
void LoadValue(const eng::StoredSettings& settings, std::string_view key, std::string& field);
void LoadValue(const eng::StoredSettings& settings, std::string_view key, int& field);

} // namespace game
