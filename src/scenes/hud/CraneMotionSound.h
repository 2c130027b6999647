#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

#include <array>

namespace eng {
class AudioSource;
} // namespace eng

namespace game {
class CraneController;
} // namespace game

namespace scenes {

// The hydraulics heard while any crane motion runs: slewing, luffing, telescoping, the rope,
// the outrigger beams and feet. Watches the crane's moving parts and plays `sound` (a loop)
// while one of them moved in the last `holdSeconds`, so short pauses between frames do not
// cut it.
class CraneMotionSound : public eng::Component {
  public:
    eng::Ref<game::CraneController> crane;
    eng::Ref<eng::AudioSource> sound;
    float holdSeconds = 0.15f;

    void onFrame() override;

  private:
    static constexpr std::size_t kParts = 14;
    // The parts' poses last frame: rotations as quaternion parts, positions, the rope.
    std::array<eng::Vec4, kParts> last_{};
    bool seen_ = false;
    float quietFor_ = 1.f; // seconds since a part last moved
};

} // namespace scenes
