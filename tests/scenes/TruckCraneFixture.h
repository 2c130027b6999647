#pragma once

#include "platform/core/Engine.h"
#include "scenes/truckcrane/TruckCraneLayout.h"
#include "support/SceneFixture.h"

#include <string_view>

namespace scenes::test {

// The truck-crane level built into a scene fixture (default layout unless given), with the
// first frame not yet run. Frames are 1/60 s, as the scripted scenarios play.
class TruckCraneFixture : public eng::test::SceneFixture {
  public:
    static constexpr float kFrame = 1.f / 60.f;

    explicit TruckCraneFixture(const TruckCraneLayout& layout = defaultTruckCraneLayout());

    // The active object of that name; fails the test when there is none.
    eng::GameObject& named(std::string_view name) const;
    template <class T> T& component(std::string_view name) const {
        T* found = named(name).getComponent<T>();
        if (found == nullptr) {
            throw std::runtime_error("missing component on " + std::string(name));
        }
        return *found;
    }
    void run(int frameCount) { frames(frameCount, kFrame); }
    void click(std::string_view button);
};

} // namespace scenes::test
