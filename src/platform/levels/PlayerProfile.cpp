/*
 * Stores per-level flags as integers in the settings, under keys built from the level and property
 * names. Reads and writes build their keys with the same two functions, so both sides always
 * agree, and each setter saves right after its change.
 */
#include "platform/levels/PlayerProfile.h"

#include "platform/store/StoredSettings.h"

namespace eng {

namespace {

constexpr std::string_view kPrefix = "LevelProfile/";

// Escaping '%' as well as '/' keeps names distinct: "a/b" becomes "a%2Fb", while a name already
// spelled "a%2Fb" becomes "a%252Fb".
void appendEscaped(std::string& key, std::string_view name) {
    for (const char c : name) {
        if (c == '%') {
            key += "%25";
        } else if (c == '/') {
            key += "%2F";
        } else {
            key += c;
        }
    }
}

} // namespace

std::string PlayerProfile::completedKey(std::string_view level) {
    std::string key(kPrefix);
    appendEscaped(key, level);
    key += "/completed";
    return key;
}

std::string PlayerProfile::boolKey(std::string_view level, std::string_view property) {
    std::string key(kPrefix);
    appendEscaped(key, level);
    key += "/bool/";
    appendEscaped(key, property);
    return key;
}

bool PlayerProfile::isCompleted(std::string_view level) const {
    return settings_.getInt(completedKey(level), 0) != 0;
}

void PlayerProfile::setCompleted(std::string_view level, bool completed) {
    settings_.setInt(completedKey(level), completed ? 1 : 0);
    settings_.save();
}

bool PlayerProfile::getBool(std::string_view level, std::string_view property,
                            bool fallback) const {
    return settings_.getInt(boolKey(level, property), fallback ? 1 : 0) != 0;
}

void PlayerProfile::setBool(std::string_view level, std::string_view property, bool value) {
    settings_.setInt(boolKey(level, property), value ? 1 : 0);
    settings_.save();
}

// Tells a stored false from a property never set, which getBool with a false fallback cannot.
bool PlayerProfile::hasBool(std::string_view level, std::string_view property) const {
    return settings_.hasKey(boolKey(level, property));
}

} // namespace eng
