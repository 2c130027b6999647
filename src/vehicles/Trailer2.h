#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

namespace eng {
class Node;
}

namespace game {

class KeyController;

// The three covers of the cargo trailer (left, right, back), opened and closed together by a
// press of the openTrailer binding: the side covers turn about the forward axis (the left by
// -angle, the right by +angle when opening), the back cover about the left axis; every frame
// each cover swings a fraction of the way to its target. No sound. Angles in degrees.
class Trailer2 : public eng::Component {
  public:
    eng::Ref<KeyController> keyControllerScript; // uses openTrailer
    eng::Ref<eng::Node> cover0; // left
    eng::Ref<eng::Node> cover1; // right
    eng::Ref<eng::Node> cover2; // back
    float angelFB_coverLeft = 0.f;
    float angelFB_coverRight = 0.f;
    float angelFB_coverBack = 0.f;

  private:
    float smooth = 0.3f;
    eng::Quat tRotation_coverLeft{1.f, 0.f, 0.f, 0.f};
    eng::Quat tRotation_coverRight{1.f, 0.f, 0.f, 0.f};
    eng::Quat tRotation_coverBack{1.f, 0.f, 0.f, 0.f};
    bool a = true; // the covers are closed

  public:
    void onFirstRun() override;
    void onFrame() override;
};

} // namespace game
