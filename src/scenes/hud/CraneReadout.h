#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class Node;
class Text;
} // namespace eng

namespace game {
class CraneController;
class Props;
} // namespace game

namespace scenes {

// The crane's readings in plain words, measured on the machine itself: slew in degrees
// (-180 to 180, 0 as the cabin faced at the start), boom angle above horizontal, boom length from
// the pivot to the boom head, rope paid out, hook height above the ground, the load on the hook,
// the outriggers and crane mode. Writes `text` only when a shown value changes.
class CraneReadout : public eng::Component {
  public:
    struct Cargo {
        eng::Ref<game::Props> props;
        std::string name; // as the player reads it: "crate 1"
    };

    eng::Ref<game::CraneController> crane;
    eng::Ref<eng::Node> boomPivot;
    eng::Ref<eng::Node> boomHead;
    eng::Ref<eng::Node> hook;
    float groundHeight = 0.f; // m
    float hookBelowOrigin = 0.f; // m from the hook node down to its lowest point
    std::vector<Cargo> cargo;
    eng::Ref<eng::Text> text;

    void onCreate() override;
    void onFirstRun() override;
    void onFrame() override;

    // The cargo on the hook, or null.
    const Cargo* attachedCargo() const;

  private:
    // Rounded readings; the text is rewritten when one of them changes.
    std::array<int, 8> shown_{};
    bool written_ = false;
    float slewStart_ = 0.f; // degrees
    std::array<char, 320> buffer_{};
};

} // namespace scenes
