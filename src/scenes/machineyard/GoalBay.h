#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace eng {
class GameObject;
class Text;
} // namespace eng

namespace scenes {

// The task of the machine yard: a trigger bay on the ground that counts the blocks (objects
// tagged "Block") inside it. The count text shows "Loads in the bay: n / target"; when the
// count first reaches the target the finish panel is shown and "Yard task complete" is
// logged. A block that leaves again is taken off the count.
class GoalBay : public eng::Component {
  public:
    static constexpr const char* kBlockTag = "Block";

    int target = 2;
    eng::Ref<eng::Text> countText;
    eng::Ref<eng::GameObject> finishPanel; // hidden at start

    int count() const { return static_cast<int>(inside_.size()); }
    bool complete() const { return complete_; }

    void onCreate() override;
    void onFirstRun() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerLeave(eng::Collider& other) override;

  private:
    // The block a collider belongs to (the object with the tag, the collider's or a parent),
    // or null.
    static eng::GameObject* blockOf(eng::Collider& collider);
    void show();

    std::vector<eng::Ref<eng::GameObject>> inside_; // reserved at creation
    bool complete_ = false;
};

} // namespace scenes
