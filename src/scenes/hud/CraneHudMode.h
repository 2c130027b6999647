#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <vector>

namespace eng {
class GameObject;
} // namespace eng

namespace game {
class CarControllerCrane;
class CarControllerTruck;
class CraneController;
class ONOFFTruckCrane;
} // namespace game

namespace scenes {

// Shows the truck-crane level's on-screen controls that can act in the current mode and hides
// the others. The mode is read from the machines every frame: which engine runs, crane mode,
// whether the hook is stowed, whether the crane keys wait for the hook key. Each entry names the
// conditions under which its object shows; objects change only when the mode changes.
class CraneHudMode : public eng::Component {
  public:
    enum Condition : std::uint8_t {
        TruckRuns = 1 << 0,
        CraneVehicleRuns = 1 << 1,
        CraneMode = 1 << 2,
        HookStowed = 1 << 3,
        NoEngine = 1 << 4,
        // The crane's slew, boom and rope keys wait for the hook key (the pad's buttons and
        // the outrigger keys work regardless).
        CraneKeysLocked = 1 << 5,
    };
    struct Entry {
        eng::Ref<eng::GameObject> object;
        std::uint8_t all = 0; // shown only while every one of these holds
        std::uint8_t none = 0; // and none of these
    };

    eng::Ref<game::ONOFFTruckCrane> engineSwitch;
    eng::Ref<game::CraneController> crane;
    eng::Ref<game::CarControllerTruck> truck;
    eng::Ref<game::CarControllerCrane> craneVehicle;
    std::vector<Entry> entries;

    // The conditions that hold now.
    std::uint8_t mode() const;

    void onFirstRun() override;
    void onFrame() override;

  private:
    void apply(std::uint8_t mode);

    int applied_ = -1;
};

} // namespace scenes
