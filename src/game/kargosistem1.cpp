/*
 * Handles crane deliveries by tag, with the total kept in the stored settings and sayi as a copy
 * refreshed each frame. An accepted entry first runs countDelivery(), which updates and stores the
 * total, and then compares it with kargosayisi. Only the "Cargo" branch hides the controls; the
 * "kargo2" branch ends in completionCheck(), which just logs and shows finish.
 */
#include "game/kargosistem1.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"

#include <string>

namespace game {

namespace {

constexpr const char* kCountKey = "sayi";

void setShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* target = object.get()) {
        target->setActive(shown);
    }
}

} // namespace

void kargosistem1::onFirstRun() {
    settings().deleteKey(kCountKey);
    sayi = settings().getInt(kCountKey, 0);
}

void kargosistem1::onFrame() {
    sayi = settings().getInt(kCountKey, 0);
}

void kargosistem1::onTriggerEnter(eng::Collider& other) {
    const std::string& tag = other.object().tag();
    if (tag == "Cargo") {
        countDelivery();
        // The collider looked up is the zone's own, not the item's, so the delivered cargo stays
        // in the scene.
        if (auto* box = object().getComponent<eng::BoxCollider>()) {
            engine().destroy(box);
        }
        if (sayi >= kargosayisi) {
            eng::logLine("Level Tamamlandı");
            setShown(finish, true);
            setShown(arackontrol, false);
            setShown(vinckontrol, false);
        }
    } else if (tag == "kargo2") {
        countDelivery();
        completionCheck();
    }
}

void kargosistem1::countDelivery() {
    // Count from the stored value: another zone may have counted since this zone's last frame.
    sayi = settings().getInt(kCountKey, 0) + 1;
    settings().setInt(kCountKey, sayi);
    settings().save();
    eng::logLine("Kargo Bırakıldı" + std::to_string(sayi));
}

void kargosistem1::completionCheck() {
    if (sayi >= kargosayisi) {
        eng::logLine("Level Tamamlandı");
        setShown(finish, true);
    }
}

} // namespace game
