#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class GameObject;
}

namespace game {

// A crane delivery zone: a trigger volume that counts the cargo items set down into it, by tag
// ("gorevtamam", "kargo", "kargoyoket", "gorevli", "kargo2"), in the stored integer "sayi"
// that all zones of the level share. When the count reaches kargosayisi it logs
// "Level Tamamlandı" and shows `finish` (or `gorev` for a completing "gorevli" item).
// The first run deletes the stored count, so the count starts at 0 with the level.
class kargosistem : public eng::Component {
  public:
    int kargosayisi = 0; // deliveries that complete the level

  private:
    int sayi = 0; // the shared count as last read from the stored settings

  public:
    eng::Ref<eng::GameObject> finish; // the level-complete object
    eng::Ref<eng::GameObject> gorev; // shown instead of finish for a completing "gorevli" item

    void onFirstRun() override;
    void onFrame() override;
    void onTriggerEnter(eng::Collider& other) override;

  private:
    friend struct kargosistemTestAccess;

    void countDelivery();
    void completionCheck();
};

} // namespace game
