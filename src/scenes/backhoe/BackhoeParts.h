#pragma once

#include "platform/core/Engine.h"
#include "platform/input/KeyCode.h"

#include <memory>

namespace eng {
class AudioClip;
class Material;
} // namespace eng

namespace game {
class CarControllerEX;
class FrontArrow;
class FrontBucket;
class FrontLift;
class RearArron;
class Ticks;
} // namespace game

namespace scenes::backhoe {

inline constexpr const char* kMachine = "BackhoeLoader";

// Default keys: a number key chosen the motion, held with the front pair (= / -) for the
// loader end or the rear pair (] / [) for the digging end. No other binding of the level uses
// them (driving: arrows / W A S D and Left Shift; camera: Q / E; spectator: F8).
namespace keys {
using Key = eng::KeyCode;
inline constexpr Key kFrontForward = Key::Equals;
inline constexpr Key kFrontBack = Key::Minus;
inline constexpr Key kRearForward = Key::RightBracket;
inline constexpr Key kRearBack = Key::LeftBracket;
// Front: with = / -.
inline constexpr Key kArm = Key::Alpha1; // arm down / up
inline constexpr Key kBucket = Key::Alpha2; // bucket dump / curl
inline constexpr Key kJaw = Key::Alpha3; // clamp close / open
inline constexpr Key kTilt = Key::Alpha4; // bucket tilt right / left
inline constexpr Key kJackLeft = Key::Alpha5; // front jack up / down
inline constexpr Key kJackRight = Key::Alpha6;
// Rear: with ] / [.
inline constexpr Key kLegLeft = Key::Alpha1; // stabiliser up / down
inline constexpr Key kLegRight = Key::Alpha2;
inline constexpr Key kShift = Key::Alpha3; // side shift left / right
inline constexpr Key kSwing = Key::Alpha4; // swing left / right
inline constexpr Key kBoom = Key::Alpha5; // boom up / down
inline constexpr Key kStick = Key::Alpha6; // stick out / in
inline constexpr Key kExtend = Key::Alpha7; // extension out / in
inline constexpr Key kDigger = Key::Alpha8; // rear bucket open / close
} // namespace keys

// What the machine's builders made, for the controls and the level.
struct BackhoeRig {
    eng::GameObject* machine = nullptr; // the body, with the driving
    game::CarControllerEX* drive = nullptr;
    eng::GameObject* hydraulics = nullptr; // the motion components and their engine sound
    game::FrontArrow* loader = nullptr;
    game::FrontBucket* jaw = nullptr;
    game::Ticks* tilt = nullptr;
    game::FrontLift* jacks = nullptr;
    game::RearArron* rear = nullptr;
};

struct BackhoeLooks {
    std::shared_ptr<eng::Material> paint;
    std::shared_ptr<eng::Material> steel;
    std::shared_ptr<eng::Material> darkSteel;
    std::shared_ptr<eng::Material> chrome;
    std::shared_ptr<eng::Material> tyre;
    std::shared_ptr<eng::Material> lamp; // glowing lenses
    std::shared_ptr<eng::Material> tailLamp;
    std::shared_ptr<eng::Material> beacon;
    std::shared_ptr<eng::AudioClip> engine;
};
BackhoeLooks makeBackhoeLooks();

// The body on four wheels, driven by CarControllerEX, at `position` facing `heading`.
BackhoeRig buildBackhoeBody(eng::Engine& engine, const BackhoeLooks& looks, eng::Vec3 position,
                            float headingDegrees);
// The loader end: arm, bucket, clamp, tilt, front jacks and their rams.
void buildBackhoeFront(eng::Engine& engine, const BackhoeLooks& looks, BackhoeRig& rig);
// The digging end: stabiliser legs, side shift, swing, boom, stick, extension, bucket, rams.
void buildBackhoeRear(eng::Engine& engine, const BackhoeLooks& looks, BackhoeRig& rig);
// The hold buttons, grouped front (left of the screen) and rear (right).
void buildBackhoeControls(eng::Engine& engine, eng::GameObject& hud, const BackhoeRig& rig);

} // namespace scenes::backhoe
