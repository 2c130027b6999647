/*
 * Turns what the operator wants the crane to do into held and tapped keys, all looked up in the
 * level's key record, so findKeys has to succeed before a method that presses keys is called. aim
 * works as a feedback loop: each call measures the boom head against the target afresh and holds
 * the keys that shrink what is left, so it is called again and again until it returns true. Apart
 * from the pointer to the key record, nothing is remembered between calls.
 */
#include "scenarios/CraneOperator.h"

#include "keys/KeyController.h"
#include "platform/core/Engine.h"
#include "scenarios/ScriptedPlayer.h"

#include <cmath>
#include <numbers>

namespace app {

namespace {

// Signed turn in degrees, in (-180, 180], from heading `from` to heading `to` (both from +Z
// towards +X).
float turn(float from, float to) {
    // Wrapping picks the short way round: from 170 to -170 the raw difference is -340, which
    // becomes a turn of 20.
    float delta = to - from;
    while (delta > 180.f) {
        delta -= 360.f;
    }
    while (delta <= -180.f) {
        delta += 360.f;
    }
    return delta;
}

// x goes first into atan2, so +Z is heading 0 and +X is 90, matching turn().
float headingOf(eng::Vec3 direction) {
    return std::atan2(direction.x, direction.z) * 180.f / std::numbers::pi_v<float>;
}

float flatLength(eng::Vec3 v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

} // namespace

bool CraneOperator::findKeys(const eng::Engine& engine) {
    keys_ = engine.findObjectOfType<game::KeyController>();
    return keys_ != nullptr;
}

eng::Vec3 CraneOperator::position(const eng::Engine& engine, const char* name) {
    const eng::GameObject* object = engine.find(name);
    // A name that is not found gives the world origin, which the caller cannot tell from an object
    // standing there.
    return object != nullptr ? object->node().position() : eng::Vec3(0.f);
}

bool CraneOperator::aim(const eng::Engine& engine, ScriptedPlayer& player, eng::Vec3 point,
                        float headHeight) const {
    const eng::Vec3 axis = position(engine, "CraneCabin");
    const eng::Vec3 head = position(engine, "BoomHead");
    const eng::Vec3 toHead = head - axis;
    const eng::Vec3 toPoint = point - axis;
    // Both distances are measured flat from the slewing axis. radius also turns the slew angle
    // into metres: 3 degrees off is a miss of 0.52 m with the head 10 m out, but only 0.10 m at 2
    // m, which is within kReach.
    const float radius = flatLength(toHead);
    const float wanted = flatLength(toPoint);

    // Slew: the sideways miss at the head, in metres.
    const float sideways =
        turn(headingOf(toHead), headingOf(toPoint)) * std::numbers::pi_v<float> / 180.f * radius;
    const float radial = wanted - radius;
    const float rise = headHeight - head.y;
    const bool there =
        std::abs(sideways) < kReach && std::abs(radial) < kReach && std::abs(rise) < kHeight;
    if (there) {
        return true;
    }
    // Each motion stops within a frame's travel of its target, so the three settle together.
    if (std::abs(sideways) > kReach / 2.f) {
        player.hold(sideways > 0.f ? keys_->rotationCraneLeft : keys_->rotationCraneRight);
    }
    // While another motion is still off, this one is driven on past its tolerance: a rise of 0.2 m
    // passes kHeight but is still above half of it, so the key stays held.
    if (std::abs(rise) > kHeight / 2.f) {
        player.hold(rise > 0.f ? keys_->arrowUp : keys_->arrowDown);
    }
    if (std::abs(radial) > kReach / 2.f) {
        player.hold(keys_->arrow_AB);
        player.hold(radial > 0.f ? keys_->arrowForward_A : keys_->arrowBack_B);
    }
    return false;
}

void CraneOperator::payOut(ScriptedPlayer& player) const {
    // The key named hookUp_A is the one that pays out, and hookDown_B the one that hauls in; go by
    // these methods, not by the key names.
    player.hold(keys_->hook_AB);
    player.hold(keys_->hookUp_A);
}

void CraneOperator::haulIn(ScriptedPlayer& player) const {
    player.hold(keys_->hook_AB);
    player.hold(keys_->hookDown_B);
}

void CraneOperator::switchCraneMode(ScriptedPlayer& player) const {
    player.tap(keys_->onOffCrane);
}

void CraneOperator::switchHook(ScriptedPlayer& player) const {
    player.tap(keys_->onOffHook);
}

void CraneOperator::switchCargo(ScriptedPlayer& player) const {
    player.tap(keys_->cargoCapture);
}

void CraneOperator::beamsOut(ScriptedPlayer& player) const {
    for (eng::KeyCode modifier : {keys_->supportsLiftFL_AB, keys_->supportsLiftFR_AB,
                                  keys_->supportsLiftBL_AB, keys_->supportsLiftBR_AB}) {
        player.hold(modifier);
    }
    player.hold(keys_->supportsLiftFL_A);
    player.hold(keys_->supportsLiftFR_A);
    player.hold(keys_->supportsLiftBL_A);
    player.hold(keys_->supportsLiftBR_A);
}

void CraneOperator::feetDown(ScriptedPlayer& player) const {
    // The feet go down with the _B keys, whereas the beams go out with the _A keys.
    for (eng::KeyCode modifier :
         {keys_->supportsFL_AB, keys_->supportsFR_AB, keys_->supportsBL_AB, keys_->supportsBR_AB}) {
        player.hold(modifier);
    }
    player.hold(keys_->supportsFL_B);
    player.hold(keys_->supportsFR_B);
    player.hold(keys_->supportsBL_B);
    player.hold(keys_->supportsBR_B);
}

} // namespace app
