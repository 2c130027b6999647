#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class BoxCollider;
class Material;
class Node;
class Text;
} // namespace eng

namespace scenes {

// Shows on a delivery zone whether the load over it will count: the zone's marking is green
// while empty, bright green while a crate it counts is over it, and red while a crate it does
// not count is over it (the zone takes other crates, or its trigger is gone because it is
// full), with the reason in `hint`. Decides from the zone's own rules: the tags it counts and
// its trigger collider. A crate is over the zone when its centre lies within the zone's
// footprint grown by the crate's half size, at any height. A crate the zone counted shows as
// counting for as long as it stays.
class ZoneLoadIndicator : public eng::Component {
  public:
    enum class State { Empty, Counts, DoesNotCount };
    struct Cargo {
        eng::Ref<eng::Node> node;
        std::string tag;
        std::string name; // as the player reads it: "crate 1"
        float halfSize = 0.5f; // m, half the crate's larger footprint side
    };

    eng::Vec2 footprint{5.f, 5.f}; // m, x and z sides of the zone around its node
    std::vector<std::string> countedTags;
    eng::Ref<eng::BoxCollider> trigger; // gone: the zone counts nothing more
    std::vector<Cargo> cargo;
    std::shared_ptr<eng::Material> marking;
    eng::Ref<eng::Text> hint;
    std::string zoneWords = "this zone"; // how the hint names the zone

    State state() const { return state_; }

    void onFirstRun() override;
    void onFrame() override;

  private:
    void show(State state, const Cargo* cargo);
    bool over(const Cargo& cargo) const;
    bool counts(const Cargo& cargo) const;

    State state_ = State::Empty;
    const Cargo* shownCargo_ = nullptr;
    std::vector<bool> delivered_; // per cargo: counted by this zone, so it counts while it stays
    int deliveries_ = 0; // the shared delivery count last frame
    bool hadTrigger_ = false; // the trigger was there last frame
    bool wroteHint_ = false;
};

} // namespace scenes
