#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {
class GDPR;
}

namespace scenes {

// Keyboard answers for the consent prompt while it is shown: Enter accepts, D declines,
// P opens the privacy policy.
class ConsentKeys : public eng::Component {
  public:
    eng::Ref<game::GDPR> consent;

    void onFrame() override;
};

} // namespace scenes
