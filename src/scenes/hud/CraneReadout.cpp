/*
 * Reads the crane's nodes and flags each frame and rounds the results to the precision the player
 * sees. Those whole numbers are compared with the last ones written, and only a difference leads
 * to formatting into the fixed buffer and copying into the text. Slew is relative to the cabin
 * heading stored on the first run, so onFirstRun must come before the first reading.
 */
#include "scenes/hud/CraneReadout.h"

#include "crane/CraneController.h"
#include "crane/Props.h"
#include "platform/core/Node.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <cstdio>

namespace scenes {

namespace {

// -180 to 180 degrees.
float signedDegrees(float degrees) {
    // The remainder goes to the nearest full turn, so 350 becomes -10 and 190 becomes -170.
    return std::remainder(degrees, 360.f);
}

// The outriggers: 2 all lowered onto their feet, 1 some, 0 none.
int outriggerState(const game::CraneController& crane) {
    const std::array<std::pair<const eng::Ref<eng::Node>*, eng::Vec3>, 4> racks{{
        {&crane.rackFL, crane.downRackFL},
        {&crane.rackFR, crane.downRackFR},
        {&crane.rackBL, crane.downRackBL},
        {&crane.rackBR, crane.downRackBR},
    }};
    int down = 0;
    for (const auto& [rack, lowered] : racks) {
        // A rack counts as lowered within 0.02 of its target position, so it need not match
        // exactly; a missing rack counts as not lowered and keeps the result below 2.
        if (const eng::Node* node = rack->get();
            node != nullptr && glm::length(node->localPosition() - lowered) < 0.02f) {
            ++down;
        }
    }
    return down == 4 ? 2 : (down > 0 ? 1 : 0);
}

} // namespace

void CraneReadout::onCreate() {
    // Reserving the whole buffer size up front lets later readings be copied in without the string
    // growing.
    if (eng::Text* out = text.get()) {
        out->text.reserve(buffer_.size());
    }
}

void CraneReadout::onFirstRun() {
    if (const game::CraneController* controller = crane.get()) {
        if (const eng::Node* cabin = controller->rotationCrane.get()) {
            slewStart_ = cabin->localEulerAngles().y;
        }
    }
}

const CraneReadout::Cargo* CraneReadout::attachedCargo() const {
    for (const Cargo& item : cargo) {
        // A cleared cargoCapture_Bool marks a crate as hanging on the hook. If several are clear,
        // the first in the list wins.
        if (const game::Props* props = item.props.get(); props && !props->cargoCapture_Bool) {
            return &item;
        }
    }
    return nullptr;
}

void CraneReadout::onFrame() {
    const game::CraneController* controller = crane.get();
    eng::Text* out = text.get();
    if (controller == nullptr || out == nullptr) {
        return;
    }
    const eng::Node* cabin = controller->rotationCrane.get();
    const float slew =
        cabin != nullptr ? signedDegrees(cabin->localEulerAngles().y - slewStart_) : 0.f;
    const float boomAngle = boomPivot ? signedDegrees(boomPivot->localEulerAngles().x) : 0.f;
    const float boomLength =
        boomPivot && boomHead ? glm::length(boomHead->position() - boomPivot->position()) : 0.f;
    const bool hookOut = !controller->onHook_Bool;
    const float rope = hookOut ? std::max(controller->limitHook, 0.f) : 0.f;
    const float hookHeight = hook ? hook->position().y - hookBelowOrigin - groundHeight : 0.f;
    const Cargo* load = attachedCargo();
    const int outriggers = outriggerState(*controller);

    // Lengths are kept in tenths: 12.34 m becomes 123 and is shown as 12.3, so a change too small
    // to see does not rewrite the text. A stowed hook is stored as -1 to stay distinct from a rope
    // length of 0, and the load is stored as its index in cargo, with -1 for none.
    const std::array<int, 8> now{
        static_cast<int>(std::lround(slew)),
        static_cast<int>(std::lround(boomAngle)),
        static_cast<int>(std::lround(boomLength * 10.f)),
        hookOut ? static_cast<int>(std::lround(rope * 10.f)) : -1,
        static_cast<int>(std::lround(hookHeight * 10.f)),
        load != nullptr ? static_cast<int>(load - cargo.data()) : -1,
        outriggers,
        controller->onOffCrane_Bool ? 1 : 0,
    };
    // written_ forces the first write, since readings that are all zero would otherwise match the
    // initial shown_.
    if (written_ && now == shown_) {
        return;
    }
    shown_ = now;
    written_ = true;

    char rope_text[24];
    if (hookOut) {
        std::snprintf(rope_text, sizeof rope_text, "%.1f m", static_cast<double>(now[3]) / 10.0);
    } else {
        std::snprintf(rope_text, sizeof rope_text, "hook stowed");
    }
    static constexpr const char* kOutriggers[] = {"up", "partly set", "set"};
    std::snprintf(
        buffer_.data(), buffer_.size(),
        "Slew  %d\u00b0     Boom angle  %d\u00b0     Boom length  %.1f m     Rope out  %s\n"
        "Hook height  %.1f m     Load  %s     Outriggers  %s     Crane mode  %s",
        now[0], now[1], static_cast<double>(now[2]) / 10.0, rope_text,
        static_cast<double>(now[4]) / 10.0, load != nullptr ? load->name.c_str() : "none",
        kOutriggers[outriggers], now[7] != 0 ? "on" : "off");
    out->text.assign(buffer_.data());
}

} // namespace scenes
