/*
 * Colours a delivery zone's marking and words its hint by which listed crates lie over it and
 * whether they count. Each frame compares the stored delivery count and the trigger with the last
 * frame's, sorts the crates into counted and refused, and redraws through show() only on a change.
 * `cargo` must be filled before the first run and keep its size, since `delivered_` is sized there
 * and `shownCargo_` points into it.
 */
#include "scenes/hud/ZoneLoadIndicator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Node.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/StoredSettings.h"
#include "platform/ui/Material.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {

const eng::Vec4 kEmpty{0.1f, 0.75f, 0.2f, 0.45f};
const eng::Vec4 kCounts{0.2f, 1.f, 0.3f, 0.8f};
const eng::Vec4 kDoesNotCount{0.95f, 0.2f, 0.15f, 0.7f};

} // namespace

void ZoneLoadIndicator::onFirstRun() {
    delivered_.assign(cargo.size(), false);
    // Starting from the stored total keeps earlier deliveries from looking like a rise in the
    // first frame.
    deliveries_ = settings().getInt("sayi", 0);
    hadTrigger_ = trigger.get() != nullptr;
    show(State::Empty, nullptr);
}

bool ZoneLoadIndicator::over(const Cargo& item) const {
    const eng::Node* crate = item.node.get();
    if (crate == nullptr) {
        return false;
    }
    // Working in the zone's local space lets the test follow a turned zone; y is ignored. With a 5
    // m side and a half size of 0.5, |x| may reach 3.
    const eng::Vec3 local = node().inverseTransformPoint(crate->position());
    return std::abs(local.x) <= footprint.x * 0.5f + item.halfSize &&
           std::abs(local.z) <= footprint.y * 0.5f + item.halfSize;
}

bool ZoneLoadIndicator::counts(const Cargo& item) const {
    const eng::BoxCollider* box = trigger.get();
    return box != nullptr && box->enabled() &&
           std::find(countedTags.begin(), countedTags.end(), item.tag) != countedTags.end();
}

void ZoneLoadIndicator::onFrame() {
    const int deliveries = settings().getInt("sayi", 0);
    const bool rose = deliveries > deliveries_;
    deliveries_ = deliveries;
    // A zone that removes its trigger when it counts loses it in the frame of that count.
    const bool lostTrigger = hadTrigger_ && trigger.get() == nullptr;
    // Updated only after `lostTrigger` has read the old value; any sooner and a loss would never
    // show.
    hadTrigger_ = trigger.get() != nullptr;
    const Cargo* counted = nullptr;
    const Cargo* refused = nullptr;
    for (std::size_t i = 0; i < cargo.size(); ++i) {
        const Cargo& item = cargo[i];
        if (!over(item)) {
            delivered_[i] = false;
            continue;
        }
        // The trigger may already be gone in the frame that counted this crate.
        if (rose && (counts(item) || lostTrigger)) {
            // Kept until the crate leaves: if the count goes from 2 to 3 as the trigger vanishes,
            // counts() is false from then on, yet the crate still shows as counting.
            delivered_[i] = true;
        }
        (delivered_[i] || counts(item) ? counted : refused) = &item;
    }
    // A refused crate is the news: it says why a delivery does not count.
    const State now =
        refused != nullptr ? State::DoesNotCount : (counted ? State::Counts : State::Empty);
    // With several crates of one kind over the zone, the last in list order is shown.
    const Cargo* shown = refused != nullptr ? refused : counted;
    if (now != state_ || shown != shownCargo_) {
        show(now, shown);
    }
}

void ZoneLoadIndicator::show(State now, const Cargo* item) {
    state_ = now;
    shownCargo_ = item;
    if (eng::Material* look = marking.get()) {
        look->color =
            now == State::Counts ? kCounts : (now == State::DoesNotCount ? kDoesNotCount : kEmpty);
    }
    eng::Text* text = hint.get();
    if (text == nullptr) {
        return;
    }
    if (now == State::DoesNotCount && item != nullptr) {
        const bool full = trigger.get() == nullptr || !trigger->enabled();
        text->text =
            full ? "The " + zoneWords + " is full: " + item->name + " does not count here"
                 : "The " + zoneWords + " does not take " + item->name + ": try the other zone";
        text->object().setActive(true);
        // Remembered so that the zone switches off only a hint it put up itself.
        wroteHint_ = true;
    } else if (wroteHint_) {
        text->object().setActive(false);
        wroteHint_ = false;
    }
}

} // namespace scenes
