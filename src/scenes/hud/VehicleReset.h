#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

#include <vector>

namespace eng {
class RigidBody;
} // namespace eng

namespace scenes {

// Puts the machine being driven back on its wheels at a safe place: the pose it started the
// level in, a little above the ground and at rest. Each entry names a machine's body and the
// component that is enabled while the player drives it; with none driven, nothing moves.
class VehicleReset : public eng::Component {
  public:
    struct Machine {
        eng::Ref<eng::RigidBody> body;
        eng::Ref<eng::Component> driving;
        eng::Vec3 startPosition{0.f};
        eng::Quat startRotation{1.f, 0.f, 0.f, 0.f};
    };
    std::vector<Machine> machines;
    float lift = 0.3f; // m above the start pose

    // Records each machine's pose now as its safe place.
    void onFirstRun() override;
    // Resets the machine being driven; false when none is.
    bool resetDriven();
};

} // namespace scenes
