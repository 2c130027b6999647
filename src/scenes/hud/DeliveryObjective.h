#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <array>
#include <memory>
#include <string>

namespace eng {
class AudioClip;
class AudioSource;
class Text;
} // namespace eng

namespace scenes {

// The level's goal and progress on screen, "Deliver the crates to the green zones: 1 / 3",
// from the delivery count the zones share in the stored settings ("sayi"). Each new delivery
// shows `message` for `messageSeconds` ("Crate delivered! 2 / 3", or `completeWords` at the
// target) and plays `deliveredClip`. With a target of `openEnded` or more (free play) the
// goal shows the count alone.
class DeliveryObjective : public eng::Component {
  public:
    static constexpr int openEnded = 1000;

    std::string goalWords = "Deliver the crates to the green zones";
    std::string completeWords = "All crates delivered!";
    int target = 3;
    eng::Ref<eng::Text> goal;
    eng::Ref<eng::Text> message;
    float messageSeconds = 3.f; // unscaled seconds
    eng::Ref<eng::AudioSource> sound;
    std::shared_ptr<eng::AudioClip> deliveredClip;

    void onCreate() override;
    void onFrame() override;

  private:
    void writeGoal(int count);
    void announce(int count);

    int count_ = -1;
    float messageLeft_ = 0.f;
    std::array<char, 128> buffer_{};
};

} // namespace scenes
