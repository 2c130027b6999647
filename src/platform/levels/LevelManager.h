#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/levels/LevelInfo.h"
#include "platform/levels/PlayerProfile.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The level list, the current level and the player's per-level profile (see PlayerProfile
// for the stored keys). Put one on a root object of the first scene that needs it: when
// created it becomes its engine's manager and keeps its object across scene loads; a manager
// created while its engine has one removes itself, so scenes that are loaded again may carry
// one too. Main thread only.
class LevelManager : public Component {
  public:
    // The live manager of `engine`; null when there is none.
    static LevelManager* of(const Engine& engine);

    std::vector<LevelInfo> levels; // the level list, in the order the level select shows it

    void onCreate() override;

    // The entry named `name`, or null.
    const LevelInfo* findLevel(std::string_view name) const;

    // The level being played: the one last loaded through loadLevel while its scene is still
    // the active scene, otherwise the first level of the list played by the active scene;
    // empty when the active scene plays no level.
    const std::string& currentLevelName() const;

    // Requests the load of the level's scene (applied at the start of the next frame) and makes
    // it the current level. An unknown level, or a scene missing from the build list, is
    // logged and changes nothing; returns whether the load was requested.
    bool loadLevel(std::string_view name);

    PlayerProfile profile() const { return PlayerProfile(settings()); }
    bool isLevelCompleted(std::string_view level) const;
    void setLevelCompleted(std::string_view level, bool completed = true);
    bool getLevelBool(std::string_view level, std::string_view property,
                      bool fallback = false) const;
    void setLevelBool(std::string_view level, std::string_view property, bool value);

  private:
    std::string loaded_; // name of the level last loaded through loadLevel
};

} // namespace eng
