/*
 * Keeps booleans as integers, and on loading changes the field only for exactly 1 or 0; a stored 2
 * is ignored.
 */
#include "remote/StoredBool.h"

#include "platform/store/StoredSettings.h"

namespace game {

void SaveStoredBool(eng::StoredSettings& settings, std::string_view key, bool value) {
    settings.setInt(key, value ? 1 : 0);
}

void LoadStoredBool(const eng::StoredSettings& settings, std::string_view key, bool& field) {
    const int stored = settings.getInt(key, 0);
    if (stored == 1) {
        field = true;
    } else if (stored == 0) {
        field = false;
    }
}

} // namespace game
