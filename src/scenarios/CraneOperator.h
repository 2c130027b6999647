#pragma once

#include "platform/math/Types.h"

namespace eng {
class Engine;
class GameObject;
} // namespace eng

namespace game {
class KeyController;
}

namespace app {

class ScriptedPlayer;

// Works the truck-crane level's crane from its keys, looking only at what the operator sees:
// the boom head ("BoomHead"), the hook ("Hook") and the slewing cabin ("CraneCabin", on the
// slewing axis). The keys are those of the level's key record.
class CraneOperator {
  public:
    // Finds the key record; false while the level has none.
    bool findKeys(const eng::Engine& engine);

    // Holds the slew, luff and telescope keys that bring the boom head over `point` with the
    // head at `headHeight` (world y). True once it is there, and then holds nothing.
    bool aim(const eng::Engine& engine, ScriptedPlayer& player, eng::Vec3 point,
             float headHeight) const;

    void payOut(ScriptedPlayer& player) const;
    void haulIn(ScriptedPlayer& player) const;
    // Tap of the crane-mode, hook and cargo keys.
    void switchCraneMode(ScriptedPlayer& player) const;
    void switchHook(ScriptedPlayer& player) const;
    void switchCargo(ScriptedPlayer& player) const;
    // All four beams out, all four feet down.
    void beamsOut(ScriptedPlayer& player) const;
    void feetDown(ScriptedPlayer& player) const;

    static eng::Vec3 position(const eng::Engine& engine, const char* name);

    // How close is there: sideways and radially at the boom head (m), and in height.
    static constexpr float kReach = 0.12f;
    static constexpr float kHeight = 0.25f;

  private:
    const game::KeyController* keys_ = nullptr;
};

} // namespace app
