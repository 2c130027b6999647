/*
 * Turns a wanted wheel angle, pedal and fork direction into touches and key presses. attach must
 * succeed first, since it finds the truck and measures where the widgets are. After that,
 * wheelTowards, wheelAlong and pedalFor work out wishes from the pose and speed that the last
 * update stored, and the next update refreshes that state and acts on the wishes. Steering is a
 * closed loop: the shown wheel angle is read back and the finger turns by what is still missing.
 * Wishes stay in force until they are changed or releaseAll clears the pedal and fork ones.
 */
#include "scenarios/ForkliftPilot.h"

#include "platform/core/Engine.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/RectNode.h"
#include "scenes/forklift/ForkliftParts.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace app {

namespace {

namespace names = scenes::forklift;

constexpr float kFingerRadius = 80.f; // canvas pixels from the wheel's centre
constexpr float kFingerStep = 12.f; // most degrees the wheel finger turns per frame
constexpr float kLineGain = 2.f; // 1/s: how hard wheelAlong pulls the truck onto the line

eng::Vec3 flat(eng::Vec3 v) {
    return eng::Vec3(v.x, 0.f, v.z);
}

} // namespace

bool ForkliftPilot::attach(eng::Engine& engine) {
    truck_ = engine.find(names::kTruck);
    platform_ = engine.find(names::kForkPlatform);
    const bool widgets = shownWidget(engine, names::kWheelImage, wheelCentre_) != nullptr &&
                         shownWidget(engine, names::kGasPedal, gasCentre_) != nullptr &&
                         shownWidget(engine, names::kBrakePedal, brakeCentre_) != nullptr;
    // Restarts the speed window so that positions from before attach are not mixed in; speed_
    // keeps its old value until seven new samples exist.
    seen_ = 0;
    fingerAngle_ = 90.f;
    return truck_ != nullptr && platform_ != nullptr && widgets;
}

eng::Vec3 ForkliftPilot::forkPlatform() const {
    return platform_ != nullptr ? platform_->node().position() : eng::Vec3(0.f);
}

float ForkliftPilot::wheelShown(eng::Engine& engine) const {
    eng::GameObject* image = engine.find(names::kWheelImage);
    const eng::RectNode* rect = image != nullptr ? image->getComponent<eng::RectNode>() : nullptr;
    if (rect == nullptr) {
        return 0.f;
    }
    float turned = rect->rotationZ(); // anticlockwise on screen; the wheel turns clockwise
    // Brings the reading into -180..180 before the sign flip: 270 becomes -90 and is returned as
    // 90 clockwise. kWheelLimit of 160 keeps the wanted angles clear of the jump at 180.
    if (turned > 180.f) {
        turned -= 360.f;
    }
    return -turned;
}

float ForkliftPilot::wheelTowards(eng::Vec3 target) const {
    const eng::Vec3 toTarget = flat(target - rearAxle());
    const float distance = glm::length(toTarget);
    if (distance < 1e-3f) {
        return 0.f;
    }
    // Signed angle from the heading to the target, positive to the right.
    const float alpha = std::atan2(glm::dot(toTarget, right()), glm::dot(toTarget, forward_));
    float steer = kMaxSteerAngle;
    if (std::abs(alpha) < glm::radians(90.f)) {
        // With the target 30 degrees off at 2.7 m this is atan(2 * 1.35 * 0.5 / 2.7), about 26.6
        // degrees at the road wheels, or about 152 on the steering wheel.
        steer = glm::degrees(std::atan(2.f * kWheelbase * std::sin(std::abs(alpha)) / distance));
    }
    steer = std::min(steer, kMaxSteerAngle) * (alpha < 0.f ? -1.f : 1.f);
    return std::clamp(steer / kMaxSteerAngle * kWheelStops, -kWheelLimit, kWheelLimit);
}

float ForkliftPilot::wheelAlong(eng::Vec3 origin, eng::Vec3 direction) const {
    const eng::Vec3 frontAxle = flat(position_ + forward_ * kFrontAxleAhead);
    const eng::Vec3 lineRight(direction.z, 0.f, -direction.x);
    const float offLine = glm::dot(frontAxle - flat(origin), lineRight); // > 0: right of it
    const float headingError =
        std::atan2(glm::dot(direction, right()), glm::dot(direction, forward_));
    // Adds a pull towards the line to the heading error. Parallel to the line, 0.1 m right of it
    // at 1.5 m/s, the pull is atan2(-0.2, 2), about -5.7 degrees, or -33 on the wheel. The 0.5
    // keeps the pull finite and gradual when the truck stands still.
    const float steer =
        glm::degrees(headingError + std::atan2(-kLineGain * offLine, std::abs(speed_) + 0.5f));
    return std::clamp(steer / kMaxSteerAngle * kWheelStops, -kWheelLimit, kWheelLimit);
}

ForkliftPilot::Pedal ForkliftPilot::pedalFor(float wanted) const {
    // The gap between the two thresholds stops the pedals from alternating. For 1 m/s, gas is
    // pressed below 0.95 and brake above 1.6, with coasting between. For -1 m/s the brake pedal is
    // held until the speed is down to -0.95.
    if (wanted >= 0.f) {
        if (speed_ < wanted - 0.05f) {
            return Pedal::Gas;
        }
        return speed_ > wanted + 0.6f ? Pedal::Brake : Pedal::None;
    }
    return speed_ > wanted + 0.05f ? Pedal::Brake : Pedal::None;
}

void ForkliftPilot::update(eng::Engine& engine, eng::ScriptedInputSource& keys) {
    if (truck_ == nullptr) {
        return;
    }
    position_ = truck_->node().position();
    const eng::Vec3 heading = flat(truck_->node().forward());
    // A heading with almost no horizontal part cannot be normalized, so the last one is kept.
    if (glm::length(heading) > 1e-4f) {
        forward_ = glm::normalize(heading);
    }
    const std::size_t slot = seen_ % kSpeedWindow;
    recent_[slot] = position_;
    recentTime_[slot] = engine.time().time();
    ++seen_;
    if (seen_ >= kSpeedWindow) {
        // After the increment this slot is the next to be overwritten, hence the oldest. Seven
        // samples span six frame intervals, which smooths the speed; the projection on forward_
        // makes it negative in reverse.
        const std::size_t oldest = seen_ % kSpeedWindow;
        const double span = recentTime_[slot] - recentTime_[oldest];
        // While game time stands still the span is zero, and the last speed is kept instead of
        // dividing by it.
        if (span > 0.0) {
            speed_ = glm::dot(position_ - recent_[oldest], forward_) / static_cast<float>(span);
        }
    }

    steer(engine);
    pedal(engine);
    if (wantedFork_ > 0) {
        // The opposite key is let go first, so that both are not held at once.
        keys.release(eng::KeyCode::PageDown);
        keys.press(eng::KeyCode::PageUp);
    } else if (wantedFork_ < 0) {
        keys.release(eng::KeyCode::PageUp);
        keys.press(eng::KeyCode::PageDown);
    } else {
        keys.release(eng::KeyCode::PageUp);
        keys.release(eng::KeyCode::PageDown);
    }
}

void ForkliftPilot::steer(eng::Engine& engine) {
    const float error = std::clamp(wantedWheel_, -kWheelLimit, kWheelLimit) - wheelShown(engine);
    // The finger turns only once it is already down. The first call just places it at
    // fingerAngle_, and later ones turn it by at most 12 degrees a frame: with 100 wanted and 70
    // shown, it moves 12, not 30.
    if (wheelFinger_.isDown()) {
        fingerAngle_ += std::clamp(error, -kFingerStep, kFingerStep);
    }
    const float radians = glm::radians(fingerAngle_);
    const eng::Vec2 point =
        wheelCentre_ + kFingerRadius * eng::Vec2(std::sin(radians), std::cos(radians));
    wheelFinger_.touch(engine, point);
}

void ForkliftPilot::pedal(eng::Engine& engine) {
    // An unchanged pedal needs no new touch. On a change the single pedal finger is lifted before
    // it goes down on the other pedal.
    if (wantedPedal_ == pressedPedal_) {
        return;
    }
    pedalFinger_.lift(engine);
    pressedPedal_ = wantedPedal_;
    if (pressedPedal_ == Pedal::Gas) {
        pedalFinger_.touch(engine, gasCentre_);
    } else if (pressedPedal_ == Pedal::Brake) {
        pedalFinger_.touch(engine, brakeCentre_);
    }
}

void ForkliftPilot::releaseAll(eng::Engine& engine, eng::ScriptedInputSource& keys) {
    wheelFinger_.lift(engine);
    pedalFinger_.lift(engine);
    // Must match the lifted finger, or pedal() would take the next wish for the same pedal as
    // already met and return early.
    pressedPedal_ = Pedal::None;
    wantedPedal_ = Pedal::None;
    wantedFork_ = 0;
    keys.release(eng::KeyCode::PageUp);
    keys.release(eng::KeyCode::PageDown);
}

} // namespace app
