#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Types.h"

#include <memory>

namespace eng {
class AudioClip;
class AudioSource;
class Node;
} // namespace eng

namespace game {

// A cabin's two doors and two windows, each opened and closed by a press of its own key: the
// press turns the part's target pose by its hinge angle about the local up axis (+ to open,
// - to close) and plays doorS at volume 0.7 on the audio source of the component's own object;
// every frame each part swings a fraction of the way to its target. A press during a swing
// reverses it from the target. Angles in degrees.
class Cabin : public eng::Component {
  public:
    eng::Ref<eng::Node> Door_Left;
    eng::KeyCode keyLeftDoor = eng::KeyCode::None;
    float angelFB_LeftDoor = 0.f; // hinge angle, degrees

  private:
    float smooth = 0.3f; // swing rate factor of all four parts
    eng::Quat tRotationLeft_Door{1.f, 0.f, 0.f, 0.f};
    bool a = true; // left door closed

  public:
    eng::Ref<eng::Node> Door_Right;
    eng::KeyCode keyRightDoor = eng::KeyCode::None;
    float angelFB_RightDoor = 0.f;

  private:
    eng::Quat tRotationRight_Door{1.f, 0.f, 0.f, 0.f};
    bool b = true; // right door closed

  public:
    eng::Ref<eng::Node> Window_Left;
    eng::KeyCode keyLeftWindow = eng::KeyCode::None;
    float angelFB_LeftWindow = 0.f;

  private:
    eng::Quat tRotationLeft_Window{1.f, 0.f, 0.f, 0.f};
    bool c = true; // left window closed

  public:
    eng::Ref<eng::Node> Window_Right;
    eng::KeyCode keyRightWindow = eng::KeyCode::None;
    float angelFB_RightWindow = 0.f;

  private:
    eng::Quat tRotationRight_Window{1.f, 0.f, 0.f, 0.f};
    bool d = true; // right window closed
    eng::Ref<eng::AudioSource> sound_Door;

  public:
    std::shared_ptr<eng::AudioClip> doorS; // every door and window move

    void onFirstRun() override;
    void onFrame() override;

  private:
    // A press of `key` toggles the part: target turned by +angle when closed, -angle when
    // open, and the door sound.
    void toggle(eng::KeyCode key, float angle, eng::Quat& target, bool& closed);
};

} // namespace game
