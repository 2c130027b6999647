#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Types.h"

namespace eng {
class Node;
}

namespace game {

// A main arm and a front bucket turning about their local z axes, with a third part `Det` (a
// linkage) that follows them: an arm step counter-turns the bucket and Det by the same angle,
// a bucket step turns Det along at the arm's rate. A step whose new angle would leave its
// joint's range is refused (no clamping), so a joint stops up to one step short of its limit;
// the bucket's counter-turn during an arm step is not limited. Hold buttons and keys. The
// angles start from the nodes' local Euler angles, each in [0, 360), and are written back
// every frame. Degrees, degrees per second.
class RotatePosB : public eng::Component {
  public:
    eng::KeyCode KeyFOR1 = eng::KeyCode::None; // arm up
    eng::KeyCode KeyAB1 = eng::KeyCode::None; // arm modifier
    eng::KeyCode KeyBAK1 = eng::KeyCode::None; // arm down
    eng::KeyCode KeyFOR2 = eng::KeyCode::None; // bucket up
    eng::KeyCode KeyAB2 = eng::KeyCode::None; // bucket modifier
    eng::KeyCode KeyBAK2 = eng::KeyCode::None; // bucket down
    eng::Ref<eng::Node> Det; // follows the arm and the bucket
    eng::Ref<eng::Node> arm;
    eng::Ref<eng::Node> plate; // the front bucket

  private:
    eng::Vec3 armRot{0.f};
    eng::Vec3 plateRot{0.f};
    eng::Vec3 DetRot{0.f};

  public:
    float armSpeed = 0.f; // also the rate of the bucket's and Det's following turns
    float plateSpeed = 0.f;
    float minArmAngle = 0.f;
    float maxArmAngle = 0.f;
    float minPlateAngle = 0.f;
    float maxPlateAngle = 0.f;

  private:
    bool indir = false; // arm lower button held
    bool kaldir = false; // arm raise button held
    bool onkolindir = false; // bucket lower button held
    bool onkolkaldir = false; // bucket raise button held

  public:
    void anakolindirbuton() { indir = true; }
    void anakolindirbutondur() { indir = false; }
    void anakolkaldirbuton() { kaldir = true; }
    void anakolkaldirdur() { kaldir = false; }
    void onkovaindirbuton() { onkolindir = true; }
    void onkovaindirbutondur() { onkolindir = false; }
    void onkovakaldirbuton() { onkolkaldir = true; }
    void onkovakaldirbutondur() { onkolkaldir = false; }

    void onFirstRun() override;
    void onFrame() override;

  private:
    bool armUpAllowed() const;
    bool plateUpAllowed() const;
    void anakolkaldir();
    void anakolindir();
    void onkovakaldir();
    void onkovaindir();
};

} // namespace game
