#pragma once

#include "game/GameManager.h"
#include "game/SpawnCargoRandom.h"
#include "game/StartTimerDown.h"
#include "game/TimerScript.h"
#include "game/arrowDirection.h"
#include "game/cargoFinish.h"
#include "game/targetChangeColor.h"

#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Material.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/SceneFixture.h"

#include <array>
#include <memory>
#include <vector>

namespace game::test {

// Feeds a trigger handler the way the physics world does while a collider stays inside: one
// onTriggerStay per physics step while `inside` is set and the receiver runs.
class StayFeed : public eng::Component {
  public:
    eng::Ref<eng::Component> receiver;
    eng::Ref<eng::Collider> inside;

    void onPhysicsStep() override {
        if (receiver && inside && receiver->isActiveAndEnabled()) {
            receiver->onTriggerStay(*inside);
        }
    }
};

// A forklift level without trigger volumes: the manager (with its toggles and texts), the
// timed-mode clock, three spawn points, one cargo template (tag "Cargo", a box), the finish
// marker (tag "Finish") with its trigger child and colour display, the guide arrow, a pick-up
// trigger and the fork platform (tag "ForkPlatform"). Tests hand colliders to the handlers as
// the physics world would.
struct ForkliftLevel {
    static constexpr float kTimerStart = 100.f;

    explicit ForkliftLevel(const char* gameMode = "FreeMode", int spawnPointCount = 3) {
        scene.engine.settings().setString("GameMode", gameMode);
        manager.chkSoundT = &soundToggle;
        manager.chkMusicT = &musicToggle;
        manager.cargo = &cargoText;
        manager.txtCollected = &cargoText;
        manager.txtMoney = &cargoText;
        manager.panelGameOver = &panel;
        panel.setActive(false);
        timer.TimerValue = kTimerStart;
        timer.txtTimer = &timerText;
        timer._gamemanager = &manager;

        const std::array<eng::Vec3, 3> places = {
            eng::Vec3(10.f, 0.f, 0.f), eng::Vec3(0.f, 0.f, 10.f), eng::Vec3(-10.f, 0.f, 0.f)};
        for (int i = 0; i < spawnPointCount; ++i) {
            eng::GameObject& point = scene.object("spawn");
            point.node().setPosition(places[static_cast<std::size_t>(i)]);
            point.node().setRotation(eng::fromEuler(eng::Vec3(0.f, 90.f * float(i), 0.f)));
            spawner.spawnPoints.push_back(&point.node());
        }
        spawner.cargoPrefabs.push_back(eng::Prefab{"cargo", [](eng::GameObject& root) {
                                                       root.setTag("Cargo");
                                                       root.addComponent<eng::BoxCollider>();
                                                   }});
        spawner.finishPrefabs = &marker.node();

        marker.setTag("Finish");
        marker.node().setRotation(eng::fromEuler(eng::Vec3(0.f, 30.f, 0.f)));
        for (int i = 0; i < 2; ++i) {
            auto& renderer = scene.add<eng::Renderer>(scene.object("markerMesh", &marker));
            renderer.material = sharedMaterial;
            colour._rend.push_back(&renderer);
        }

        arrowStart.node().setPosition(eng::Vec3(0.f, 0.f, -50.f));
        arrow.target = &arrowStart.node();
        arrow.node().setPosition(eng::Vec3(0.f, 5.f, 0.f));

        forkPlatform.setTag("ForkPlatform");
        feed.receiver = &finish;
        scene.frame();
    }

    // The first active object tagged "Cargo" (the newest cargo is the last one).
    eng::GameObject* firstCargo() const { return scene.engine.findWithTag("Cargo"); }
    eng::Collider& colliderOf(eng::GameObject& object) {
        return *object.getComponent<eng::Collider>();
    }
    int cargoCount() const {
        std::vector<eng::GameObject*> found;
        scene.engine.findAllWithTag("Cargo", found);
        return static_cast<int>(found.size());
    }

    // The fork takes the cargo: it enters the pick-up trigger. A frame passes, in which the
    // marker, when shown now, has its first run.
    void pickUp() {
        pickUpTrigger.onTriggerEnter(forkCollider);
        scene.frame();
    }
    // The cargo stands in the marker from now on (one stay per physics step).
    void setDown(eng::GameObject& cargo) { feed.inside = &colliderOf(cargo); }
    void forkLeavesMarker() { finish.onTriggerLeave(forkCollider); }

    eng::test::SceneFixture scene;
    eng::GameObject& ui = scene.object("ui");
    eng::Toggle& soundToggle = scene.add<eng::Toggle>(ui);
    eng::Toggle& musicToggle = scene.add<eng::Toggle>(scene.object("music", &ui));
    eng::Text& cargoText = scene.add<eng::Text>(scene.object("cargoText", &ui));
    eng::Text& timerText = scene.add<eng::Text>(scene.object("timerText", &ui));
    eng::GameObject& panel = scene.object("panel", &ui);
    GameManager& manager = scene.addObjectWith<GameManager>("manager");
    TimerScript& timer = scene.addObjectWith<TimerScript>("clock");

    std::shared_ptr<eng::Material> sharedMaterial = std::make_shared<eng::Material>();
    eng::GameObject& marker = scene.object("finishMarker");
    targetChangeColor& colour = scene.add<targetChangeColor>(marker);
    cargoFinish& finish = scene.add<cargoFinish>(scene.object("finishTrigger", &marker));

    eng::GameObject& arrowStart = scene.object("arrowStart");
    arrowDirection& arrow = scene.addObjectWith<arrowDirection>("arrow");
    StartTimerDown& pickUpTrigger = scene.addObjectWith<StartTimerDown>("pickUp");
    eng::GameObject& forkPlatform = scene.object("forkPlatform");
    eng::BoxCollider& forkCollider = scene.add<eng::BoxCollider>(forkPlatform);
    StayFeed& feed = scene.addObjectWith<StayFeed>("stayFeed");
    // Last, so that the others hold their instances when it spawns the first cargo.
    SpawnCargoRandom& spawner = scene.addObjectWith<SpawnCargoRandom>("spawner");
};

} // namespace game::test
