#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class Slider;
}

namespace scenes {

// The forklift's three-way fork lever: a slider from -1 (lower) to +1 (raise) that springs back
// to 0 (stop) when the pointer lets go of it, and that Page Up / Page Down hold at +1 / -1 for
// as long as the key is held (back to 0 when released). Put it on the slider's object, so the
// pointer's release reaches it.
class ForkLever : public eng::Component {
  public:
    eng::Ref<eng::Slider> lever;

    void onFrame() override;
    void onPointerUp(const eng::PointerEvent& event) override;

  private:
    bool heldByKey = false;
};

} // namespace scenes
