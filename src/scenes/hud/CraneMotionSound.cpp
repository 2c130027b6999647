/*
 * Takes a snapshot of the crane's part poses each frame and compares it with the previous one to
 * decide whether the loop should sound. Each pose is stored as a four-component vector, so
 * rotations, positions and the rope length go through one comparison. A timer of quiet time
 * bridges frames without movement before the source is stopped.
 */
#include "scenes/hud/CraneMotionSound.h"

#include "crane/CraneController.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/ui/AudioSource.h"

#include <glm/gtc/quaternion.hpp>

namespace scenes {

namespace {

eng::Vec4 rotationOf(const eng::Ref<eng::Node>& node) {
    const eng::Node* part = node.get();
    // A missing part reads as zero every frame, so it counts as still while it stays missing.
    if (part == nullptr) {
        return eng::Vec4(0.f);
    }
    const eng::Quat q = part->localRotation();
    return {q.x, q.y, q.z, q.w};
}

eng::Vec4 positionOf(const eng::Ref<eng::Node>& node) {
    const eng::Node* part = node.get();
    return part != nullptr ? eng::Vec4(part->localPosition(), 0.f) : eng::Vec4(0.f);
}

} // namespace

void CraneMotionSound::onFrame() {
    const game::CraneController* controller = crane.get();
    eng::AudioSource* source = sound.get();
    if (controller == nullptr || source == nullptr) {
        return;
    }
    std::array<eng::Vec4, kParts> now{};
    now[0] = rotationOf(controller->rotationCrane);
    now[1] = rotationOf(controller->arrow0);
    for (std::size_t i = 0; i < 4 && i < controller->arrowFor.size(); ++i) {
        now[2 + i] = positionOf(controller->arrowFor[i]);
    }
    now[6] = eng::Vec4(controller->limitHook);
    now[7] = positionOf(controller->rackFL) + positionOf(controller->rackFR);
    now[8] = positionOf(controller->rackBL) + positionOf(controller->rackBR);
    now[9] = positionOf(controller->supportFL);
    now[10] = positionOf(controller->supportFR);
    now[11] = positionOf(controller->supportBL);
    now[12] = positionOf(controller->supportBR);
    bool moved = false;
    // On the first frame last_ holds only zeros, so the comparison waits until a real snapshot
    // exists.
    for (std::size_t i = 0; seen_ && i < kParts; ++i) {
        moved = moved || glm::length(now[i] - last_[i]) > 1e-5f;
    }
    last_ = now;
    seen_ = true;
    quietFor_ = moved ? 0.f : quietFor_ + time().deltaTime();
    // With the default 0.15 s and frames of 0.06 s, the sound lasts through quiet times of 0.06
    // and 0.12 and stops at 0.18. A time scale of zero stops it at once.
    const bool running = quietFor_ < holdSeconds && time().timeScale() > 0.f;
    if (running && !source->isPlaying()) {
        source->play();
    } else if (!running && source->isPlaying()) {
        source->stop();
    }
}

} // namespace scenes
