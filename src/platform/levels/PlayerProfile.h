#pragma once

#include <string>
#include <string_view>

namespace eng {

class StoredSettings;

// The player's results per level, kept in the stored settings so that they survive restarts:
// a completed flag and named boolean properties (such as "star_1"). Keys, all integers 1 or 0:
//   "LevelProfile/<level>/completed"
//   "LevelProfile/<level>/bool/<property>"
// where '%' and '/' inside a level or property name are written "%25" and "%2F", so that no
// two (level, property) pairs share a key. Every change is written to disk at once.
// A light view over the settings it is given; main thread only.
class PlayerProfile {
  public:
    explicit PlayerProfile(StoredSettings& settings) : settings_(settings) {}

    bool isCompleted(std::string_view level) const;
    void setCompleted(std::string_view level, bool completed = true);

    // The property, or `fallback` when it was never set.
    bool getBool(std::string_view level, std::string_view property, bool fallback = false) const;
    void setBool(std::string_view level, std::string_view property, bool value);
    bool hasBool(std::string_view level, std::string_view property) const;

    static std::string completedKey(std::string_view level);
    static std::string boolKey(std::string_view level, std::string_view property);

  private:
    StoredSettings& settings_;
};

} // namespace eng
