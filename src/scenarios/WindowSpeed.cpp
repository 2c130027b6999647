#include "scenarios/WindowSpeed.h"

#include <glm/geometric.hpp>

namespace app {

float WindowSpeed::update(eng::Vec3 position, float frameSeconds) {
    positions_[static_cast<std::size_t>(next_)] = position;
    seconds_[static_cast<std::size_t>(next_)] = frameSeconds;
    next_ = (next_ + 1) % kFrames;
    if (filled_ < kFrames) {
        ++filled_;
        return 0.f;
    }
    // next_ now indexes the oldest entry; the time from it to the newest is the later frames'.
    float span = 0.f;
    for (int i = 1; i < kFrames; ++i) {
        span += seconds_[static_cast<std::size_t>((next_ + i) % kFrames)];
    }
    const eng::Vec3 newest = positions_[static_cast<std::size_t>((next_ + kFrames - 1) % kFrames)];
    const eng::Vec3 oldest = positions_[static_cast<std::size_t>(next_)];
    return span > 0.f ? glm::distance(newest, oldest) / span : 0.f;
}

} // namespace app
