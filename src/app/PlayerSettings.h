#pragma once

namespace eng {
class StoredSettings;
} // namespace eng

namespace app {

// The player's own settings of the program, kept in the stored settings: volumes, the mouse
// and the window. The game's sound and music switches are the toggles it already stores
// ("chkSounds", "chkMusic": "true" or "false"; absent reads as on).
struct PlayerSettings {
    float masterVolume = 1.f; // 0 to 1
    float effectsVolume = 1.f;
    float musicVolume = 0.6f;
    float mouseSensitivity = 1.f; // 0.2 to 3
    bool invertY = false;
    bool fullscreen = false;

    static PlayerSettings load(const eng::StoredSettings& stored);
    void save(eng::StoredSettings& stored) const;

    static bool soundOn(const eng::StoredSettings& stored);
    static bool musicOn(const eng::StoredSettings& stored);
    static void setSoundOn(eng::StoredSettings& stored, bool on);
    static void setMusicOn(eng::StoredSettings& stored, bool on);
};

} // namespace app
