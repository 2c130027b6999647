#pragma once

#include "crane/CraneController.h"
#include "crane/HookCrane.h"
#include "crane/InfoPanelCrane.h"
#include "crane/ONOFFTruckCrane.h"
#include "keys/KeyController.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"
#include "vehicles/CarControllerCrane.h"

#include <array>

namespace game::test {

// A crane vehicle built as a level would build it: a cabin that slews, a boom pivot with four
// telescopic sections and a boom head body, a hook on its own body with HookCrane, four
// outrigger racks and beams, five cable lines, the panel, the engine sound, and the engine and
// mode switch (disabled: only a receiver of the hook's kinematic flag). Every binding has a
// key. Nothing has run yet: call start() to run the first frame.
class CraneFixture : public eng::test::SceneFixture {
  public:
    static constexpr float kFrame = 0.02f; // seconds per test frame

    CraneFixture();

    // The first frame (first-run handlers and one frame pass).
    void start() { frame(kFrame); }
    // Crane mode on, then the hook key in one frame: the hook is released and the keys live.
    void releaseByKey();
    // Holds the keys for `count` frames, then releases them.
    void holdFor(std::initializer_list<eng::KeyCode> held, int count);

    eng::GameObject& vehicle = object("craneVehicle");
    KeyController& bindings = add<KeyController>(object("keys"));
    InfoPanelCrane& panel = add<InfoPanelCrane>(object("panel"));
    eng::AudioSource& engineSound = add<eng::AudioSource>(object("engineSound", &vehicle));
    CarControllerCrane& carController = add<CarControllerCrane>(vehicle);
    ONOFFTruckCrane& onoff = add<ONOFFTruckCrane>(object("onoff"));

    eng::GameObject& cabin = object("cabin", &vehicle);
    eng::GameObject& arrow0 = object("arrow0", &cabin);
    eng::GameObject& pisA = object("pisA", &cabin);
    eng::GameObject& pisB = object("pisB", &arrow0);
    std::array<eng::GameObject*, 4> sections{};
    eng::GameObject* boomHead = nullptr;
    eng::RigidBody* boomHeadBody = nullptr;
    eng::GameObject* onHookPoint = nullptr;
    eng::GameObject& hook = object("hook");
    eng::RigidBody& hookBody = add<eng::RigidBody>(hook);
    HookCrane& hookCrane = add<HookCrane>(hook);
    eng::GameObject& dopCable = object("dopCable", &cabin);

    // Outrigger parts, corner order front-left, front-right, back-left, back-right.
    std::array<eng::GameObject*, 4> racks{};
    std::array<eng::GameObject*, 4> beams{};
    std::array<eng::LineRenderer*, 5> cables{};

    CraneController& crane = add<CraneController>(object("crane", &vehicle));
};

void expectNear(eng::Vec3 actual, eng::Vec3 expected, float tolerance = 1e-5f);

} // namespace game::test
