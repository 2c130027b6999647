#pragma once

#include "platform/core/Engine.h"
#include "platform/input/KeyCode.h"

namespace game {
class CarControllerEX;
class KinematicP;
class MovePos;
class MovePos2;
class RotatePosA;
class RotatePosB;
class RotatePosC;
class moveposyeni;
} // namespace game

namespace scenes::wheelloader {

inline constexpr const char* kMachine = "WheelLoader";

// Default keys: a number key chooses the motion, held with = (first way) or - (second way).
// No other binding of the level uses them.
namespace keys {
using Key = eng::KeyCode;
inline constexpr Key kForward = Key::Equals;
inline constexpr Key kBack = Key::Minus;
inline constexpr Key kArm = Key::Alpha1; // arm up / down
inline constexpr Key kBucket = Key::Alpha2; // bucket curl / dump
inline constexpr Key kClamp = Key::Alpha3; // clamp open / close
inline constexpr Key kTelescope = Key::Alpha4; // arm extension out / in
inline constexpr Key kCounterweight = Key::Alpha5; // counterweight out / in
inline constexpr Key kOutriggers = Key::Alpha6; // rear outriggers down / up
inline constexpr Key kRipper = Key::Alpha7; // ripper arm up / down
inline constexpr Key kTine = Key::Alpha8; // ripper tine up / down
} // namespace keys

struct WheelLoaderRig {
    eng::GameObject* machine = nullptr;
    game::CarControllerEX* drive = nullptr;
    eng::GameObject* hydraulics = nullptr;
    game::RotatePosB* loader = nullptr; // arm, bucket and the linkage Det
    game::RotatePosA* clamp = nullptr;
    game::MovePos* telescope = nullptr;
    game::moveposyeni* counterweight = nullptr;
    game::MovePos2* outriggers = nullptr;
    game::RotatePosC* ripper = nullptr;
};

WheelLoaderRig buildWheelLoader(eng::Engine& engine, eng::Vec3 position, float headingDegrees);
void buildWheelLoaderControls(eng::Engine& engine, eng::GameObject& hud, const WheelLoaderRig& rig);

} // namespace scenes::wheelloader
