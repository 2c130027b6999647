#pragma once

#include "game/kargosistem.h"
#include "game/kargosistem1.h"

#include "platform/physics/BoxCollider.h"
#include "support/SceneFixture.h"

#include <string>

namespace game::test {

// A crane level's delivery side: zones, their hidden completion objects, the shown on-screen
// controls, and cargo items (a tagged object with a box collider). deliver() hands an item's
// collider to a zone as the zone's trigger would on entry.
struct DeliveryLevel {
    struct Item {
        eng::Ref<eng::GameObject> object;
        eng::BoxCollider* collider = nullptr;
    };

    static constexpr const char* kDelivered = "Kargo Bırakıldı";
    static constexpr const char* kComplete = "Level Tamamlandı";

    DeliveryLevel() {
        finish.setActive(false);
        gorev.setActive(false);
    }

    kargosistem& addZone(int target) {
        auto& zone = scene.addObjectWith<kargosistem>("zone");
        zone.kargosayisi = target;
        zone.finish = &finish;
        zone.gorev = &gorev;
        return zone;
    }

    // The zone's own trigger box is the first box collider of its object.
    kargosistem1& addZone1(int target) {
        eng::GameObject& object = scene.object("zone1");
        scene.add<eng::BoxCollider>(object).isTrigger = true;
        auto& zone = scene.add<kargosistem1>(object);
        zone.kargosayisi = target;
        zone.finish = &finish;
        zone.arackontrol = &arackontrol;
        zone.vinckontrol = &vinckontrol;
        return zone;
    }

    Item item(const std::string& tag) {
        eng::GameObject& object = scene.object("item");
        object.setTag(tag);
        // Far from the zones and from each other, so no trigger of the scene sees it.
        object.node().setPosition(
            eng::Vec3(1000.f + 10.f * static_cast<float>(items_++), 0.f, 0.f));
        auto& box = scene.add<eng::BoxCollider>(object);
        return {&object, &box};
    }

    template <class Zone> Item deliver(Zone& zone, const std::string& tag) {
        Item delivered = item(tag);
        zone.onTriggerEnter(*delivered.collider);
        return delivered;
    }

    int stored() { return scene.engine.settings().getInt("sayi", 0); }
    static std::string delivered(int count) { return kDelivered + std::to_string(count); }

    eng::test::SceneFixture scene;
    eng::GameObject& finish = scene.object("finish");
    eng::GameObject& gorev = scene.object("gorev");
    eng::GameObject& arackontrol = scene.object("arackontrol");
    eng::GameObject& vinckontrol = scene.object("vinckontrol");

  private:
    int items_ = 0;
};

} // namespace game::test
