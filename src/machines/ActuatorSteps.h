#pragma once

#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/ui/AudioSource.h"

#include <utility>

// The step rules that the slide and rotary actuators of the articulated machines share.
// Positions are local (the parent's space), angles degrees, distances already scaled by the
// frame time.
namespace game::actuator {

// Engine pitch while a motion runs, and at rest.
inline constexpr float kWorkingPitch = 1.14f;
inline constexpr float kRestingPitch = 1.f;

// One move-towards step of the node's local position towards `end`, by `distance`: lands
// exactly on `end`, never overshoots; a negative distance moves away without limit. A missing
// node (a scene error, or a part destroyed since) is skipped, here and below.
inline void slideStep(const eng::Ref<eng::Node>& part, eng::Vec3 end, float distance) {
    if (eng::Node* live = part.get()) {
        live->setLocalPosition(eng::moveTowards(live->localPosition(), end, distance));
    }
}

// The node's local Euler angles (each in [0, 360)), or zero.
inline eng::Vec3 eulerOf(const eng::Ref<eng::Node>& part) {
    const eng::Node* live = part.get();
    return live != nullptr ? live->localEulerAngles() : eng::Vec3(0.f);
}

inline void setEuler(const eng::Ref<eng::Node>& part, eng::Vec3 degrees) {
    if (eng::Node* live = part.get()) {
        live->setLocalEulerAngles(degrees);
    }
}

// The clamped rotary step: the component `axis` (0 x, 1 y, 2 z) of `rotation` changes by
// `delta` and is clamped to [min, max] (below gives min, above max; min is tested first); any
// other axis changes nothing. The node's local rotation is then set from the whole vector.
inline void rotaryStep(eng::Vec3& rotation, int axis, float delta, float min, float max,
                       const eng::Ref<eng::Node>& target) {
    if (axis >= 0 && axis <= 2) {
        float value = rotation[axis] + delta;
        if (value < min) {
            value = min;
        } else if (value > max) {
            value = max;
        }
        rotation[axis] = value;
    }
    setEuler(target, rotation);
}

// The refusing rule: a step is allowed only when its new value lies in [min, max].
inline bool fits(float value, float min, float max) {
    return min <= value && value <= max;
}

// The refusing step: value += delta only when the result fits [min, max]; true when applied.
inline bool refusingStep(float& value, float delta, float min, float max) {
    if (!fits(value + delta, min, max)) {
        return false;
    }
    value += delta;
    return true;
}

// Puts a range in order, storing the swap.
inline void orderRange(float& min, float& max) {
    if (min > max) {
        std::swap(min, max);
    }
}

// The modifier and the key both held (an unassigned key never is).
inline bool held(const eng::Input& in, eng::KeyCode modifier, eng::KeyCode key) {
    return in.getKey(modifier) && in.getKey(key);
}

// A hydraulic ram drawn as two nodes: each is turned so that its forward axis points at the
// other's world position, keeping its own up direction as the hint; first, then second. A
// pair with a node missing is left alone.
inline void faceEachOther(const eng::Ref<eng::Node>& first, const eng::Ref<eng::Node>& second) {
    eng::Node* a = first.get();
    eng::Node* b = second.get();
    if (a == nullptr || b == nullptr) {
        return;
    }
    a->lookAt(b->position(), a->up());
    b->lookAt(a->position(), b->up());
}

// Sets the sound's pitch; a missing sound (scene error) is skipped.
inline void setPitch(eng::AudioSource* sound, float pitch) {
    if (sound != nullptr) {
        sound->pitch = pitch;
    }
}

} // namespace game::actuator
