#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace eng {
class Text;
} // namespace eng

namespace scenes {

// The forklift level's next step on screen, following the guide arrow: while it points at the
// cargo, `pickUpWords`; once the fork has taken the cargo and it points at the finish marker,
// `deliverWords`. The text changes only when the step does.
class ForkliftGoal : public eng::Component {
  public:
    std::string pickUpWords =
        "Drive to the crate the yellow arrow points at, slide the fork under it and lift it";
    std::string deliverWords =
        "Carry the crate to the blue marker the arrow points at, set it down and back out";
    eng::Ref<eng::Text> goal;

    void onFrame() override;

  private:
    int shownStep_ = -1; // 0 pick up, 1 deliver
};

} // namespace scenes
