/*
 * Gives the MirroredEntry templates one call per direction, with the overload picked by the
 * field's type.
 */
#include "remote/StoredValue.h"

#include "platform/store/StoredSettings.h"

namespace game {

void StoreValue(eng::StoredSettings& settings, std::string_view key, bool value) {
    settings.setInt(key, value ? 1 : 0);
}

// Pass a std::string: a bare string literal would convert to bool first and pick the overload
// above.
void StoreValue(eng::StoredSettings& settings, std::string_view key, const std::string& value) {
    settings.setString(key, value);
}

void StoreValue(eng::StoredSettings& settings, std::string_view key, int value) {
    settings.setInt(key, value);
}

void LoadValue(const eng::StoredSettings& settings, std::string_view key, bool& field) {
    const int stored = settings.getInt(key, 0);
    if (stored == 1) {
        field = true;
    } else if (stored == 0) {
        field = false;
    }
}

void LoadValue(const eng::StoredSettings& settings, std::string_view key, std::string& field) {
    // The field is its own default, which is what keeps it when the key is absent.
    field = settings.getString(key, field);
}

void LoadValue(const eng::StoredSettings& settings, std::string_view key, int& field) {
    field = settings.getInt(key, field);
}

} // namespace game
