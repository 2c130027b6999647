#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Types.h"

namespace eng {
class Node;
}

namespace game {

class RearArron;

// The backhoe's two front lift slides, keys only: each moves towards its raised end while its
// modifier and forward key are held and towards its lowered end with the back key, at
// `speed`, landing exactly on the end. The machine's engine sound (soundG's audioF) takes its
// working pitch while a slide moves and its resting pitch when a key is released. Positions
// local, speed in units per second.
class FrontLift : public eng::Component {
  public:
    eng::Ref<eng::Node> targetA_L; // left slide
    eng::Ref<eng::Node> targetB_R; // right slide
    float speed = 0.f;
    eng::KeyCode KeyFOR_L = eng::KeyCode::None;
    eng::KeyCode KeyAB_L = eng::KeyCode::None;
    eng::KeyCode KeyBAK_L = eng::KeyCode::None;
    eng::Vec3 forwardPos_L{0.f};
    eng::Vec3 rearPos_L{0.f};
    eng::KeyCode KeyFOR_R = eng::KeyCode::None;
    eng::KeyCode KeyAB_R = eng::KeyCode::None;
    eng::KeyCode KeyBAK_R = eng::KeyCode::None;
    eng::Vec3 forwardPos_R{0.f};
    eng::Vec3 rearPos_R{0.f};
    eng::Ref<RearArron> soundG; // its audioF is the engine sound

    void onFrame() override;

  private:
    void FrontliftupL();
    void FrontliftdowenL();
    void FrontliftupR();
    void FrontliftdowenR();
};

} // namespace game
