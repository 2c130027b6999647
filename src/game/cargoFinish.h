#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

// The finish marker's trigger. It sits on a child node of the marker object, so that hiding
// the parent hides the whole marker. A cargo item (tag "Cargo") inside the marker once the
// fork platform (tag "ForkPlatform") has left it settles for timeDown seconds, then counts as
// a delivery: the marker hides, the level's cargo count rises, timed mode gets timeBonus
// seconds and stops its clock, the next cargo is placed, the marker colour and the guide arrow
// reset. The settled cargo object is destroyed timeDown seconds after it was first seen
// settling. Once the fork has left the marker it counts as gone for the rest of the level.
class cargoFinish : public eng::Component {
  public:
    int timeBonus = 30; // seconds added to the timed-mode clock per delivery
    float timeDown = 2.f; // settle countdown, seconds

  private:
    float timeDownConst = 0.f; // the starting value of timeDown, copied at first run
    bool isCargo = false; // a cargo item is in the marker
    bool isForklift = false; // the fork platform has left the marker (never cleared)

  public:
    void onFirstRun() override;
    void onFrame() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerStay(eng::Collider& other) override;
    void onTriggerLeave(eng::Collider& other) override;

  private:
    void cargoInside(eng::GameObject& cargo);
    void delivery();

    // The cargo whose destruction is scheduled, and when (game time, seconds).
    eng::Ref<eng::GameObject> scheduledCargo;
    double scheduledDue = 0.0;
};

} // namespace game
