#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Types.h"

namespace eng {
class Node;
}

namespace game {

// A one-part slide actuator with the same fields and behaviour as MovePos (scenes use either):
// moves `target` at `speed` towards its extended or retracted end position while a hold
// button or the modifier with the forward or back key is held.
class moveposyeni : public eng::Component {
  public:
    eng::Ref<eng::Node> target; // the part that moves
    float speed = 0.f; // units per second
    eng::KeyCode KeyFOR = eng::KeyCode::None; // forward
    eng::KeyCode KeyAB = eng::KeyCode::None; // modifier, held with KeyFOR or KeyBAK
    eng::KeyCode KeyBAK = eng::KeyCode::None; // back
    eng::Vec3 forwardPos{0.f}; // extended end, local
    eng::Vec3 rearPos{0.f}; // retracted end, local

  private:
    bool uzat = false; // extend button held
    bool kisalt = false; // retract button held

  public:
    void birincikoluzaltbuton() { uzat = true; }
    void birincikoluzaltbutondur() { uzat = false; }
    void birincikolkisaltbuton() { kisalt = true; }
    void birincikolkisaltbutondur() { kisalt = false; }

    void onFrame() override;

  private:
    void birincikoluzalt();
    void birincikolkisalt();
};

} // namespace game
