/*
 * Counts tagged items through a stored integer, so that several zones add to one total. The tag
 * decides whether the entering item is also destroyed and which object is shown on completion.
 * countDelivery() has to run before the completion test, because it refreshes sayi.
 */
#include "game/kargosistem.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"

#include <string>

namespace game {

namespace {

constexpr const char* kCountKey = "sayi";

void show(const eng::Ref<eng::GameObject>& object) {
    if (eng::GameObject* target = object.get()) {
        target->setActive(true);
    }
}

} // namespace

void kargosistem::onFirstRun() {
    settings().deleteKey(kCountKey);
    sayi = 0;
}

void kargosistem::onFrame() {
    sayi = settings().getInt(kCountKey, 0);
}

void kargosistem::onTriggerEnter(eng::Collider& other) {
    eng::GameObject& item = other.object();
    const std::string& tag = item.tag();
    // Items with these tags are destroyed as soon as they count; those of the next branch stay in
    // the scene.
    if (tag == "gorevtamam" || tag == "kargo") {
        countDelivery();
        engine().destroy(&item);
        completionCheck();
    } else if (tag == "kargoyoket" || tag == "kargo2") {
        countDelivery();
        completionCheck();
    } else if (tag == "gorevli") {
        countDelivery();
        // This item is destroyed only if it completes the level: with kargosayisi 3, the first two
        // stay and the third goes.
        if (sayi >= kargosayisi) {
            engine().destroy(&item);
            eng::logLine("Level Tamamlandı");
            show(gorev);
        }
    }
}

void kargosistem::countDelivery() {
    // Count from the stored value: another zone may have counted since this zone's last frame.
    sayi = settings().getInt(kCountKey, 0) + 1;
    settings().setInt(kCountKey, sayi);
    settings().save();
    eng::logLine("Kargo Bırakıldı" + std::to_string(sayi));
}

void kargosistem::completionCheck() {
    if (sayi >= kargosayisi) {
        eng::logLine("Level Tamamlandı");
        show(finish);
    }
}

} // namespace game
