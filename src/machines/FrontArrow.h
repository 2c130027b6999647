#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Types.h"

namespace eng {
class AudioSource;
class Node;
} // namespace eng

namespace game {

// The backhoe's front loader arm and bucket, turning about their local x axes. An arm step
// counter-turns the bucket and Det by the same angle (the bucket's counter-turn is not
// limited by its range); a bucket step turns the bucket alone. A step whose new angle would
// leave its joint's range is refused, so a joint stops up to one step short of its limit.
// Arm and bucket start at (0, 0, 0) whatever the scene pose; Det keeps its scene angles. Every
// allowed step sets the engine sound (the audio source on the component's own object) to its
// working pitch; releasing a key sets the resting pitch. Five ram pairs are turned to face
// each other after every frame. Degrees, degrees per second.
class FrontArrow : public eng::Component {
  public:
    eng::KeyCode KeyFOR1 = eng::KeyCode::None; // arm down
    eng::KeyCode KeyAB1 = eng::KeyCode::None; // arm modifier
    eng::KeyCode KeyBAK1 = eng::KeyCode::None; // arm up
    eng::KeyCode KeyFOR2 = eng::KeyCode::None; // bucket down
    eng::KeyCode KeyAB2 = eng::KeyCode::None; // bucket modifier
    eng::KeyCode KeyBAK2 = eng::KeyCode::None; // bucket up
    eng::Ref<eng::Node> Det; // counter-turns with the arm
    eng::Ref<eng::Node> arm;
    eng::Ref<eng::Node> plate; // the bucket

  private:
    eng::Vec3 armRot{0.f};
    eng::Vec3 plateRot{0.f};
    eng::Vec3 DetRot{0.f};

  public:
    float armSpeed = 0.f;
    float plateSpeed = 0.f;
    float minArmAngle = 0.f;
    float maxArmAngle = 0.f;
    float minPlateAngle = 0.f;
    float maxPlateAngle = 0.f;
    eng::Ref<eng::Node> Pis1T; // ram pairs
    eng::Ref<eng::Node> Pis2T;
    eng::Ref<eng::Node> Pis1J;
    eng::Ref<eng::Node> Pis2J;
    eng::Ref<eng::Node> Pis1K;
    eng::Ref<eng::Node> Pis2K;
    eng::Ref<eng::Node> Pis1H;
    eng::Ref<eng::Node> Pis2H;
    eng::Ref<eng::Node> Pis1C;
    eng::Ref<eng::Node> Pis2C;
    eng::Ref<eng::AudioSource> audioF; // engine sound, from the own object at first run

  private:
    bool pressing = false; // bucket down button held
    bool presiki = false; // bucket up button held
    bool kova = false; // arm down button held
    bool kovaa = false; // arm up button held

  public:
    void indirbuton() { pressing = true; }
    void indirbutondur() { pressing = false; }
    void kaldirbuton() { presiki = true; }
    void kaldirbutondur() { presiki = false; }
    void butononkovaindir() { kova = true; }
    void butononkovaindirdur() { kova = false; }
    void butononkovakaldir() { kovaa = true; }
    void butononkovakaldirdur() { kovaa = false; }

    void onFirstRun() override;
    void onFrame() override;
    void onAfterFrame() override;

  private:
    void working();
    void indir(); // bucket x += plate step
    void kaldir(); // bucket x -= plate step
    void kovaindir(); // arm x += arm step
    void kovakaldir(); // arm x -= arm step
};

} // namespace game
