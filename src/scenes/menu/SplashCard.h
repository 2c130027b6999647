#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class Graphic;
}

namespace scenes {

// A title card that shows for a moment each time it is switched on, fades out and switches
// itself off. Runs on unscaled time, so it fades also while the game's time stands still. The
// card is kept across scene loads with its owner, but belongs to the scene that showed it: it
// switches off as soon as another scene loads.
class SplashCard : public eng::Component {
  public:
    eng::Ref<eng::Graphic> card; // the card's face
    eng::Ref<eng::Graphic> title; // the text on it
    float holdSeconds = 1.2f;
    float fadeSeconds = 0.8f;

    void onEnable() override;
    void onFrame() override;

  private:
    void setAlpha(float alpha);
    float shownSeconds_ = 0.f;
    int shownInScene_ = -1; // build index
};

} // namespace scenes
