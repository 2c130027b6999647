/*
 * Each frame turns the time since switch-on into one alpha shared by the card and its text;
 * enabling resets the clock and the remembered scene, so every showing starts opaque.
 */
#include "scenes/menu/SplashCard.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

namespace scenes {

void SplashCard::onEnable() {
    shownSeconds_ = 0.f;
    shownInScene_ = engine().scenes().activeIndex();
    setAlpha(1.f);
}

void SplashCard::onFrame() {
    shownSeconds_ += time().unscaledDeltaTime();
    // With the default 1.2 s hold and 0.8 s fade, 1.6 s gives 0.5 and so half alpha; the floor on
    // the divisor lets a zero fade time end at once instead of dividing by zero.
    const float fading = (shownSeconds_ - holdSeconds) / std::max(fadeSeconds, 1e-3f);
    setAlpha(1.f - std::clamp(fading, 0.f, 1.f));
    if (fading >= 1.f || engine().scenes().activeIndex() != shownInScene_) {
        object().setActive(false);
    }
}

void SplashCard::setAlpha(float alpha) {
    for (eng::Graphic* graphic : {card.get(), title.get()}) {
        if (graphic != nullptr) {
            graphic->color.a = alpha;
        }
    }
}

} // namespace scenes
