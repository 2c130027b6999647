/*
 * Turns pointer drags on an image into a clamped wheel angle that runs back to 0 when released.
 * The first run hooks the press, drag and release handlers to the image's event trigger and fixes
 * the centre that angles are measured from. The handlers update wheelAngle from pointer movement,
 * while the frame update unwinds it and turns the image to match.
 */
#include "vehicles/SteeringWheel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/math/Scalar.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectNode.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace game {

namespace {

constexpr float kDeadZonePixels = 20.f; // drags this close to the centre do not turn the wheel

} // namespace

void SteeringWheel::onFirstRun() {
    if (!UI_Element) {
        return; // scene error: no image to listen to
    }
    eng::GameObject& image = UI_Element->object();
    rectT = image.getComponent<eng::RectNode>();

    eng::EventTrigger* trigger = image.getComponent<eng::EventTrigger>();
    if (trigger == nullptr) {
        trigger = &image.addComponent<eng::EventTrigger>();
    }
    // The listeners outlive nothing: they check that this wheel still exists.
    const eng::Ref<SteeringWheel> self(this);
    trigger->addListener(eng::PointerPhase::Down, [self](const eng::PointerEvent& pointer) {
        if (self) {
            self->PressEvent(pointer);
        }
    });
    trigger->addListener(eng::PointerPhase::Drag, [self](const eng::PointerEvent& pointer) {
        if (self) {
            self->DragEvent(pointer);
        }
    });
    trigger->addListener(eng::PointerPhase::Up, [self](const eng::PointerEvent& pointer) {
        if (self) {
            self->ReleaseEvent(pointer);
        }
    });

    if (rectT) {
        centerPoint = rectT->screenCenter();
    }
}

float SteeringWheel::pointerAngle(eng::Vec2 position) const {
    const eng::Vec2 offset = position - centerPoint;
    const float length = glm::length(offset);
    if (length < 1e-5f) {
        return 0.f;
    }
    // Rounding can push the quotient just past 1, where acos would return not-a-number.
    const float cosine = std::clamp(offset.y / length, -1.f, 1.f); // dot with screen up (0, 1)
    return glm::degrees(std::acos(cosine));
}

// Records the starting angle without turning the wheel, so the first drag counts only movement
// since the press.
void SteeringWheel::PressEvent(const eng::PointerEvent& pointer) {
    wheelBeingHeld = true;
    wheelPrevAngle = pointerAngle(pointer.position);
}

void SteeringWheel::DragEvent(const eng::PointerEvent& pointer) {
    const float angle = pointerAngle(pointer.position);
    if (glm::distance(pointer.position, centerPoint) > kDeadZonePixels) {
        // Left of the centre the unsigned angle grows anticlockwise, so the turn is negated.
        if (pointer.position.x > centerPoint.x) {
            // Right of the centre, moving from 30 to 50 degrees adds 20; on the left, moving from
            // 50 to 30 also adds 20, since both are clockwise.
            wheelAngle += angle - wheelPrevAngle;
        } else {
            wheelAngle -= angle - wheelPrevAngle;
        }
        if (wheelAngle < -maximumSteeringAngle) {
            wheelAngle = -maximumSteeringAngle;
        } else if (wheelAngle > maximumSteeringAngle) {
            wheelAngle = maximumSteeringAngle;
        }
    }
    // Updated inside the dead zone as well, so a drag leaving it does not add the angle change
    // made near the centre.
    wheelPrevAngle = angle;
}

void SteeringWheel::ReleaseEvent(const eng::PointerEvent& pointer) {
    // Applies the last movement before the hold ends and onFrame may unwind the wheel.
    DragEvent(pointer);
    wheelBeingHeld = false;
}

float SteeringWheel::GetClampedValue() const {
    if (maximumSteeringAngle == 0.f) {
        return 0.f;
    }
    return wheelAngle / maximumSteeringAngle;
}

void SteeringWheel::onFrame() {
    if (!wheelBeingHeld && !eng::approximately(wheelAngle, 0.f)) {
        const float turn = wheelReleasedSpeed * time().deltaTime();
        // At 200 degrees per second a 0.02 s frame turns 4 degrees, so a remaining angle of 3
        // snaps to 0.
        if (std::abs(turn) > std::abs(wheelAngle)) {
            wheelAngle = 0.f;
        } else {
            wheelAngle = eng::moveTowards(wheelAngle, 0.f, turn);
        }
    }
    if (rectT) {
        rectT->node().setLocalEulerAngles(eng::Vec3(0.f, 0.f, -wheelAngle));
    }
}

} // namespace game
