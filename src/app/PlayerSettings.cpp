/*
 * Moves the player's settings between the key-value store and a plain struct. load() falls back to
 * the struct's own defaults and forces numbers into range, while save() writes the fields as they
 * stand and then saves the store. The sound and music switches bypass the struct: they are read
 * from the store on each call and saved as soon as they are set.
 */
#include "app/PlayerSettings.h"

#include "platform/store/StoredSettings.h"

#include <algorithm>

namespace app {

namespace {

constexpr const char* kMaster = "VolumeMaster";
constexpr const char* kEffects = "VolumeEffects";
constexpr const char* kMusic = "VolumeMusic";
constexpr const char* kSensitivity = "MouseSensitivity";
constexpr const char* kInvertY = "MouseInvertY";
constexpr const char* kFullscreen = "Fullscreen";

// Only the exact text "false" reads as off, so an absent key or text such as "0" counts as on.
bool switchOn(const eng::StoredSettings& stored, const char* key) {
    return stored.getString(key, "true") != "false";
}

} // namespace

PlayerSettings PlayerSettings::load(const eng::StoredSettings& stored) {
    PlayerSettings settings;
    // The fresh struct supplies the fallback for an absent key. A stored volume of 1.7 loads as 1,
    // and a stored sensitivity of 0 loads as 0.2.
    settings.masterVolume = std::clamp(stored.getFloat(kMaster, settings.masterVolume), 0.f, 1.f);
    settings.effectsVolume =
        std::clamp(stored.getFloat(kEffects, settings.effectsVolume), 0.f, 1.f);
    settings.musicVolume = std::clamp(stored.getFloat(kMusic, settings.musicVolume), 0.f, 1.f);
    settings.mouseSensitivity =
        std::clamp(stored.getFloat(kSensitivity, settings.mouseSensitivity), 0.2f, 3.f);
    settings.invertY = stored.getInt(kInvertY, 0) != 0;
    settings.fullscreen = stored.getInt(kFullscreen, 0) != 0;
    return settings;
}

void PlayerSettings::save(eng::StoredSettings& stored) const {
    stored.setFloat(kMaster, masterVolume);
    stored.setFloat(kEffects, effectsVolume);
    stored.setFloat(kMusic, musicVolume);
    stored.setFloat(kSensitivity, mouseSensitivity);
    stored.setInt(kInvertY, invertY ? 1 : 0);
    stored.setInt(kFullscreen, fullscreen ? 1 : 0);
    stored.save();
}

bool PlayerSettings::soundOn(const eng::StoredSettings& stored) {
    return switchOn(stored, "chkSounds");
}

bool PlayerSettings::musicOn(const eng::StoredSettings& stored) {
    return switchOn(stored, "chkMusic");
}

void PlayerSettings::setSoundOn(eng::StoredSettings& stored, bool on) {
    stored.setString("chkSounds", on ? "true" : "false");
    stored.save();
}

void PlayerSettings::setMusicOn(eng::StoredSettings& stored, bool on) {
    stored.setString("chkMusic", on ? "true" : "false");
    stored.save();
}

} // namespace app
