#pragma once

#include "app/Scenario.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "scenarios/ForkliftFinger.h"
#include "scenarios/ForkliftPilot.h"

#include <string>

namespace app {

// The forklift delivery round that both forklift scenarios play: from the main menu it taps
// the forklift button and then the mode's button, and in the forklift level it delivers cargo
// after cargo as a player does — drives to the cargo, runs the fork under it, lifts it, drives
// it into the finish marker, sets it down, backs out and waits until the cargo count shown on
// screen goes up. It sees only what a player sees (objects' positions, the texts on screen).
// After the last delivery it may pick up one more cargo and hold it (for the timed mode).
class ForkliftMission {
  public:
    enum class Phase {
        Menu,
        ModeChoice,
        WaitForLevel,
        Settle,
        ToCargo,
        Retreat,
        Lift,
        ToMarker,
        Lower,
        BackOut,
        AwaitCount,
        Holding, // the extra cargo is lifted and held; the scene runs on
        Done,
        Failed,
    };

    // `modeButton`: the menu button of the mode; `deliveries`: cargo to deliver;
    // `holdExtraCargo`: then lift one more and hold it.
    ForkliftMission(const char* modeButton, int deliveries, bool holdExtraCargo);

    // One frame of play; Running until done (or holding) or failed.
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& keys);
    Phase phase() const { return phase_; }
    int delivered() const { return delivered_; } // as the cargo count on screen shows
    const std::string& failure() const { return failure_; }
    // Seconds of game time the deliveries took, from the level's start.
    double levelSeconds(const eng::Engine& engine) const;
    void fail(std::string why);

  private:
    void enter(eng::Engine& engine, Phase next);
    void startLevel(eng::Engine& engine);
    bool pickCargo(eng::Engine& engine);
    void driveToCargo(eng::Engine& engine);
    void retreat();
    void lift(eng::Engine& engine);
    void driveToMarker(eng::Engine& engine);
    void lower(eng::Engine& engine);
    void backOut();
    void awaitCount(eng::Engine& engine);
    int shownCount(eng::Engine& engine) const;
    double phaseSeconds(const eng::Engine& engine) const;

    const char* modeButton_;
    int deliveries_;
    bool holdExtraCargo_;

    Phase phase_ = Phase::Menu;
    double phaseStart_ = 0.0;
    int phaseFrames_ = 0;
    double levelStart_ = 0.0;
    std::string failure_;
    ForkliftTap tap_;
    ForkliftPilot pilot_;

    eng::Ref<eng::GameObject> cargo_;
    eng::Ref<eng::GameObject> deliveredCargo_;
    eng::Vec3 lineOrigin_{0.f}; // the cargo or marker centre on the ground
    eng::Vec3 lineAxis_{0.f}; // from lineOrigin_ out along the approach
    int waypoint_ = 0; // ToCargo: 0 to the approach point, 1 along the cargo's axis
    float lowestFork_ = 0.f; // the fork platform's height at rest, world y
    eng::Vec3 backOutStart_{0.f};
    int delivered_ = 0;
    int countAtPickUp_ = 0; // the cargo count when the fork took the cargo it carries
    int retreats_ = 0;
};

} // namespace app
