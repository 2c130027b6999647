#pragma once

#include "platform/core/Component.h"

namespace game {

// Reloads the active scene (by its build index) when R is pressed. The time scale is left as
// it is; the reloaded level's GameManager sets it to 1.
class Reset : public eng::Component {
  public:
    void onFrame() override;
};

} // namespace game
