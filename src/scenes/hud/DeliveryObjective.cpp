/*
 * Polls the stored delivery count each frame and reacts only when it differs from the count seen
 * last. A change rewrites the goal line, and a rise also shows the message and plays the clip.
 * Both texts are formatted through the one shared buffer, which is copied out before its next use.
 */
#include "scenes/hud/DeliveryObjective.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/StoredSettings.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cstdio>

namespace scenes {

void DeliveryObjective::onCreate() {
    for (eng::Text* text : {goal.get(), message.get()}) {
        if (text != nullptr) {
            text->text.reserve(buffer_.size());
        }
    }
    if (eng::Text* shown = message.get()) {
        shown->object().setActive(false);
    }
}

void DeliveryObjective::onFrame() {
    const int count = settings().getInt("sayi", 0);
    if (count != count_) {
        // count_ starts at -1, so deliveries already stored when the scene opens are not
        // announced. A count that falls updates the goal silently.
        if (count_ >= 0 && count > count_) {
            announce(count);
        }
        count_ = count;
        writeGoal(count);
    }
    if (messageLeft_ > 0.f) {
        // Unscaled time lets the message run out even while the game's time scale is zero.
        messageLeft_ -= time().unscaledDeltaTime();
        if (messageLeft_ <= 0.f) {
            if (eng::Text* shown = message.get()) {
                shown->object().setActive(false);
            }
        }
    }
}

void DeliveryObjective::writeGoal(int count) {
    eng::Text* text = goal.get();
    if (text == nullptr) {
        return;
    }
    if (target >= openEnded) {
        std::snprintf(buffer_.data(), buffer_.size(), "%s: %d delivered", goalWords.c_str(), count);
    } else if (count >= target) {
        std::snprintf(buffer_.data(), buffer_.size(), "%s", completeWords.c_str());
    } else {
        std::snprintf(buffer_.data(), buffer_.size(), "%s: %d / %d", goalWords.c_str(), count,
                      target);
    }
    text->text.assign(buffer_.data());
}

void DeliveryObjective::announce(int count) {
    if (eng::Text* shown = message.get()) {
        // With a target of 3, a count of 2 gives "Crate delivered! 2 / 3" and a count of 3 gives
        // the completion words.
        if (target < openEnded && count >= target) {
            shown->text.assign(completeWords);
        } else if (target < openEnded) {
            std::snprintf(buffer_.data(), buffer_.size(), "Crate delivered! %d / %d", count,
                          std::max(target, count));
            shown->text.assign(buffer_.data());
        } else {
            std::snprintf(buffer_.data(), buffer_.size(), "Crate delivered! %d", count);
            shown->text.assign(buffer_.data());
        }
        shown->object().setActive(true);
        // A delivery made while the message is still up restarts its full display time.
        messageLeft_ = messageSeconds;
    }
    if (eng::AudioSource* source = sound.get(); source != nullptr && deliveredClip) {
        source->playOneShot(deliveredClip);
    }
}

} // namespace scenes
