#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

// A crane delivery zone for "Cargo" and "kargo2" items, sharing the stored count "sayi" with
// the level's other zones. A "Cargo" item is counted once: the zone then destroys its own
// first box collider, so nothing more enters through it; at completion it shows `finish` and
// hides the on-screen driving and crane controls.
class kargosistem1 : public eng::Component {
  public:
    int kargosayisi = 0; // deliveries that complete the level

  private:
    int sayi = 0; // the shared count as last read from the stored settings

  public:
    eng::Ref<eng::GameObject> finish; // the level-complete object
    eng::Ref<eng::GameObject> arackontrol; // on-screen driving controls
    eng::Ref<eng::GameObject> vinckontrol; // on-screen crane controls

    void onFirstRun() override;
    void onFrame() override;
    void onTriggerEnter(eng::Collider& other) override;

  private:
    friend struct kargosistem1TestAccess;

    void countDelivery();
    void completionCheck();
};

} // namespace game
