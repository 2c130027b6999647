/*
 * Checks the switching logic of the truck-crane level: starting and stopping one of two vehicles,
 * their sounds, lights and indicators, the camera change, crane mode and the second trailer. Many
 * operations are toggles, so calling the same method or tapping the same key again undoes it, and
 * some keep their turn even when something else changed the state meanwhile. The fixture builds
 * both vehicles with engines off and wires them to the tested object. Tests then call methods or
 * tap keys, let scene time pass and inspect components. A last test joins the object to a working
 * crane controller and its hook.
 */
#include "crane/ONOFFTruckCrane.h"

#include "CraneControllerFixture.h"
#include "cameras/CameraOrbitCar.h"
#include "crane/CraneController.h"
#include "crane/InfoPanelCrane.h"
#include "keys/KeyController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Light.h"
#include "platform/ui/Material.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"
#include "vehicles/CarControllerCrane.h"
#include "vehicles/CarControllerTruck.h"
#include "vehicles/Trailer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using eng::KeyCode;
using eng::Vec4;

const Vec4 kLit{1.f, 1.f, 1.f, 1.f};
// Differs from kLit in opacity alone, 50/255 or about 0.2, so colour comparisons tell an active
// icon from an inactive one by its alpha.
const Vec4 kDim{1.f, 1.f, 1.f, 50.f / 255.f};
const Vec4 kUnset{0.3f, 0.3f, 0.3f, 1.f}; // scene colour before the first switch

// Each call makes a distinct clip, and tests recognise a sound by comparing the pointer, so the
// name and length play no part in telling clips apart.
std::shared_ptr<eng::AudioClip> clip(const char* name, float seconds) {
    auto made = std::make_shared<eng::AudioClip>();
    made->name = name;
    made->lengthSeconds = seconds;
    return made;
}

// The truck-crane level as the engine controller sees it: both vehicles parked with their
// controllers disabled, the exterior camera (with the audio source) active and the cabin
// camera off, lights off, the crane panel hidden, trailer 2 hidden and the first trailer
// uncoupled. The crane controller and the trailer are held disabled: only their fields are
// used here. Keys: V camera, L headlights, T indicators, K crane mode.
class ONOFFTruckCraneTest : public ::testing::Test {
  protected:
    // The raw pointers refer to objects that belong to the scene; the material is held by shared
    // pointer and starts as a new one for each vehicle.
    struct Vehicle {
        eng::GameObject* body = nullptr;
        eng::AudioSource* engineLoop = nullptr;
        std::vector<eng::Light*> headlights;
        std::vector<eng::Light*> indicators;
        std::shared_ptr<eng::Material> material = std::make_shared<eng::Material>();
    };

    // Runs after the member initialisers below, so the scene objects already exist and only need
    // wiring. Initial states are set before the frame at the end, which lets the tested object see
    // a complete level the first time it runs.
    ONOFFTruckCraneTest() {
        keys.cameraCraneA_B = KeyCode::V;
        keys.headlinghts = KeyCode::L;
        keys.turning = KeyCode::T;
        keys.onOffCrane = KeyCode::K;

        orbit.keyControllerScript = &keys;
        cabinCamera.setEnabled(false);

        // The vehicles must be built before their controllers are wired, because wireController
        // reads the body and engine sound from the Vehicle.
        truck = buildVehicle("truck");
        crane = buildVehicle("crane");
        auto& truckController = scene.add<game::CarControllerTruck>(*truck.body);
        wireController(truckController, truck);
        auto& craneController = scene.add<game::CarControllerCrane>(*crane.body);
        wireController(craneController, crane);
        truckDrive = &truckController;
        craneDrive = &craneController;

        // Added disabled, so that finding it enabled after a truck start proves the start switched
        // it on.
        scene.add<eng::BoxCollider>(com1).setEnabled(false);
        trailer2.setActive(false);
        trailer.setEnabled(false);
        craneControl.setEnabled(false);
        trailerImage.setEnabled(false);
        frameImage.setEnabled(false);
        // A colour that is neither lit nor dim shows whether an operation touched the icon at all.
        headlightsIcon.color = kUnset;
        indicatorIcon.color = kUnset;
        buildPanel();

        sut.keyControllerScript = &keys;
        sut.startEngine = startClip;
        sut.stopEngine = stopClip;
        sut.cameraCranTruck = &exteriorCamera;
        sut.camCabine = &cabinCamera;
        sut.cameraOrbitCarScript = &orbit;
        sut.materialTruck = truck.material;
        sut.headlights_Truck = refs(truck.headlights);
        sut.turnIndicatorTruck = refs(truck.indicators);
        sut.carControllerTruck = truckDrive;
        sut.sound_Truck = truck.engineLoop;
        sut.com1 = &com1;
        sut.dop1 = &dop1;
        sut.dop2 = &dop2;
        sut.trailer2 = &trailer2;
        sut.trailerTruck = &trailer;
        sut.trailer2Image = &trailerImage;
        sut.iconFrame = &frameImage;
        sut.materialCrane = crane.material;
        sut.headlights_Crane = refs(crane.headlights);
        sut.turnIndicatorCrane = refs(crane.indicators);
        sut.carControllerCrane = craneDrive;
        sut.sound_Crane = crane.engineLoop;
        // This reference and craneController below get the same object, as in a level. One test
        // points them at different controllers to see which of them each operation uses.
        sut.craneControllerScript = &craneControl;
        sut.headlightsImage = &headlightsIcon;
        sut.turnIndicatorImage = &indicatorIcon;
        sut.turnIndicatorSound = blinkClip;
        sut.craneController = &craneControl;
        sut.InfoPanelCraneScript = &panel;
        // Lets first-frame work finish, so a test's own calls and key taps are what it measures.
        scene.frame();
    }

    Vehicle buildVehicle(const char* name) {
        Vehicle vehicle;
        vehicle.body = &scene.object(name);
        auto& body = scene.add<eng::RigidBody>(*vehicle.body);
        body.setKinematic(true);
        vehicle.engineLoop = &scene.add<eng::AudioSource>(*vehicle.body);
        vehicle.engineLoop->clip = engineClip;
        vehicle.engineLoop->loop = true;
        // Two lights of each kind per vehicle, which is why the tests expect lit() to give 0 or 2.
        for (int i = 0; i < 2; ++i) {
            vehicle.headlights.push_back(&scene.addObjectWith<eng::Light>("headlight"));
            vehicle.indicators.push_back(&scene.addObjectWith<eng::Light>("indicator"));
        }
        // Switched off here, so lights found on later were switched on by the tested object.
        for (eng::Light* light : vehicle.headlights) {
            light->setEnabled(false);
        }
        for (eng::Light* light : vehicle.indicators) {
            light->setEnabled(false);
        }
        return vehicle;
    }

    // A template because the truck and crane controllers are different classes that share these
    // field names. Disabling the controller matters as well: the helpers below read an enabled
    // controller as a running engine.
    template <class Controller> void wireController(Controller& controller, Vehicle& vehicle) {
        controller.keyControllerScript = &keys;
        controller.rg = vehicle.body->getComponent<eng::RigidBody>();
        controller.COM = &scene.object("COM", vehicle.body).node();
        controller.audioSourceCar = vehicle.engineLoop;
        controller.setEnabled(false);
    }

    void buildPanel() {
        // Walks over the addresses of the pointer members, so each member ends up pointing at its
        // own hidden widget.
        for (eng::Image** image : {&panelBackground, &panelDial, &panelMarker1, &panelMarker2,
                                   &panelIcon1, &panelIcon2}) {
            *image = &scene.addObjectWith<eng::Image>("panelImage");
            (*image)->setEnabled(false);
        }
        for (eng::Text** text : {&panelRotation, &panelPosition1, &panelPosition2, &gear}) {
            *text = &scene.addObjectWith<eng::Text>("panelText");
            (*text)->text = "0";
            (*text)->setEnabled(false);
        }
        panel.panelCraneIm = panelBackground;
        panel.panelCraneRot = panelDial;
        panel.panelArrowPos1 = panelMarker1;
        panel.panelArrowPos2 = panelMarker2;
        panel.panelCraneImage = panelIcon1;
        panel.panelCraneBot = panelIcon2;
        panel.textRotation = panelRotation;
        panel.textPosition1 = panelPosition1;
        panel.textPosition2 = panelPosition2;
        panel.textStartCrane = gear;
        // Neither "D" nor "P", so either letter seen later was written by an operation under test.
        gear->text = "N";
    }

    static std::vector<eng::Ref<eng::Light>> refs(const std::vector<eng::Light*>& lights) {
        return {lights.begin(), lights.end()};
    }
    static int lit(const std::vector<eng::Light*>& lights) {
        int count = 0;
        for (const eng::Light* light : lights) {
            count += light->enabled() ? 1 : 0;
        }
        return count;
    }

    // The key goes down in one frame and is up again in the next, so taps never merge.
    void tapKey(KeyCode key) {
        scene.tap(key);
        scene.frames(2);
    }
    // Frames of 0.05 s until `seconds` have passed.
    void advance(float seconds) { scene.runFor(seconds, 0.05f); }
    // Counts plays at full volume in a list that keeps growing until cleared. After a second start
    // the expected number is therefore 2, even when the first sound is long over.
    int oneShots(const std::shared_ptr<eng::AudioClip>& played) const {
        int count = 0;
        for (const auto& shot : cameraAudio.pendingOneShots()) {
            count += shot.clip == played && shot.volumeScale == 1.f ? 1 : 0;
        }
        return count;
    }
    // The flag has the reverse sense of a running state: it is false while the truck runs, because
    // it tells that the next StartTruck call would stop it. Both signs must agree here.
    bool truckRunning() const { return truckDrive->enabled() && !sut.startTruck_Bool; }
    bool craneRunning() const { return craneDrive->enabled(); }
    // Background and icon belong to two separate panel toggles, so both must be on for the panel
    // to count as shown.
    bool panelShown() const { return panelBackground->enabled() && panelIcon1->enabled(); }

    // Declared before the members that create objects in it. Members are initialised from top to
    // bottom and destroyed in reverse, so the scene exists before those references and outlives
    // them.
    eng::test::SceneFixture scene;
    std::shared_ptr<eng::AudioClip> startClip = clip("start", 1.2f);
    std::shared_ptr<eng::AudioClip> stopClip = clip("stop", 1.f);
    std::shared_ptr<eng::AudioClip> blinkClip = clip("blink", 0.7f);
    std::shared_ptr<eng::AudioClip> engineClip = clip("engine", 2.f);
    game::KeyController& keys = scene.addObjectWith<game::KeyController>("keys");
    eng::GameObject& exterior = scene.object("exteriorCamera");
    // Camera, audio source and orbit script share one object, as the tested object receives only
    // the camera and the orbit script and its one-shot sounds are looked for on this object's
    // source.
    eng::Camera& exteriorCamera = scene.add<eng::Camera>(exterior);
    eng::AudioSource& cameraAudio = scene.add<eng::AudioSource>(exterior);
    game::CameraOrbitCar& orbit = scene.add<game::CameraOrbitCar>(exterior);
    eng::Camera& cabinCamera = scene.addObjectWith<eng::Camera>("cabinCamera");
    Vehicle truck;
    Vehicle crane;
    game::CarControllerTruck* truckDrive = nullptr;
    game::CarControllerCrane* craneDrive = nullptr;
    eng::GameObject& com1 = scene.object("com1");
    eng::GameObject& dop1 = scene.object("dop1");
    eng::GameObject& dop2 = scene.object("dop2");
    eng::GameObject& trailer2 = scene.object("trailer2");
    game::Trailer& trailer = scene.addObjectWith<game::Trailer>("trailer");
    eng::Image& trailerImage = scene.addObjectWith<eng::Image>("trailer2Image");
    eng::Image& frameImage = scene.addObjectWith<eng::Image>("iconFrame");
    game::CraneController& craneControl = scene.addObjectWith<game::CraneController>("crane");
    game::InfoPanelCrane& panel = scene.addObjectWith<game::InfoPanelCrane>("panel");
    eng::Image* panelBackground = nullptr;
    eng::Image* panelDial = nullptr;
    eng::Image* panelMarker1 = nullptr;
    eng::Image* panelMarker2 = nullptr;
    eng::Image* panelIcon1 = nullptr;
    eng::Image* panelIcon2 = nullptr;
    eng::Text* panelRotation = nullptr;
    eng::Text* panelPosition1 = nullptr;
    eng::Text* panelPosition2 = nullptr;
    eng::Text* gear = nullptr;
    eng::Image& headlightsIcon = scene.addObjectWith<eng::Image>("headlightsImage");
    eng::Image& indicatorIcon = scene.addObjectWith<eng::Image>("turnIndicatorImage");
    game::ONOFFTruckCrane& sut = scene.addObjectWith<game::ONOFFTruckCrane>("onoff");
};

TEST_F(ONOFFTruckCraneTest, TruckStartPlaysTheStartSoundThenTheEngineLoopHalfASecondLater) {
    sut.StartTruck();
    EXPECT_EQ(oneShots(startClip), 1);
    EXPECT_TRUE(truckRunning());
    EXPECT_TRUE(com1.getComponent<eng::BoxCollider>()->enabled());
    EXPECT_TRUE(truckDrive->keyHorn_Bool);
    EXPECT_TRUE(orbit.cameraCraneTruck);

    // Sampling at 0.45 s and 0.55 s brackets the half second with one frame of 0.05 s to spare on
    // each side.
    advance(0.45f);
    EXPECT_FALSE(truck.engineLoop->isPlaying());
    advance(0.1f);
    EXPECT_TRUE(truck.engineLoop->isPlaying());
    EXPECT_FALSE(crane.engineLoop->isPlaying());
    EXPECT_EQ(oneShots(startClip), 1) << "the start sound plays once per start";

    // The same call stops a running truck, undoing the controller, collider, horn key and engine
    // loop at once and playing the stop sound.
    sut.StartTruck();
    EXPECT_FALSE(truckRunning());
    EXPECT_FALSE(truck.engineLoop->isPlaying());
    EXPECT_FALSE(com1.getComponent<eng::BoxCollider>()->enabled());
    EXPECT_FALSE(truckDrive->keyHorn_Bool);
    EXPECT_EQ(oneShots(stopClip), 1);
}

TEST_F(ONOFFTruckCraneTest, CraneVehicleStartShowsThePanelAndStopHidesItAndClearsCraneMode) {
    // Set to the truck's value first, so the false expected after the start has to come from
    // StartCrane.
    orbit.cameraCraneTruck = true;
    sut.StartCrane();
    EXPECT_TRUE(craneRunning());
    EXPECT_TRUE(craneDrive->keyHorn_Bool);
    EXPECT_FALSE(orbit.cameraCraneTruck) << "the orbit camera follows the crane vehicle";
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(oneShots(startClip), 1);
    advance(0.55f);
    EXPECT_TRUE(crane.engineLoop->isPlaying());
    EXPECT_FALSE(truck.engineLoop->isPlaying());

    // Crane mode is switched on before the stop, giving the stop something to clear.
    sut.vincaktif();
    sut.StartCrane();
    EXPECT_FALSE(craneRunning());
    EXPECT_FALSE(craneDrive->keyHorn_Bool);
    EXPECT_FALSE(crane.engineLoop->isPlaying());
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(craneControl.onOffCrane_Bool);
    EXPECT_EQ(oneShots(stopClip), 1);
    // The stop leaves the driving block, the pitch and the gear letter of crane mode.
    EXPECT_FALSE(craneDrive->blockCarController);
    EXPECT_FLOAT_EQ(craneDrive->minPitch, 0.75f);
    EXPECT_EQ(gear->text, "D");
}

TEST_F(ONOFFTruckCraneTest, OnlyOneEngineRunsAtATime) {
    sut.StartTruck();
    advance(0.6f);
    // Refused while the truck runs: no sound, no panel and no camera change, and the refused call
    // leaves the next StartCrane free to start.
    sut.StartCrane();
    EXPECT_FALSE(craneRunning());
    EXPECT_TRUE(truckRunning());
    EXPECT_TRUE(orbit.cameraCraneTruck);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(oneShots(startClip), 1);

    sut.StartTruck(); // stop
    sut.StartCrane();
    EXPECT_TRUE(craneRunning());
    EXPECT_EQ(oneShots(startClip), 2);
    advance(0.55f);
    EXPECT_TRUE(crane.engineLoop->isPlaying());
    EXPECT_FALSE(truck.engineLoop->isPlaying());

    // The refusal works the other way round too; the start count stays at 2.
    sut.StartTruck();
    EXPECT_FALSE(truckRunning());
    EXPECT_EQ(oneShots(startClip), 2);
}

// A stop within the start's half second ends the waiting start routine: the next start, early
// or late, plays its start sound and, half a second later, its loop; the stopped start plays
// nothing late.
TEST_F(ONOFFTruckCraneTest, EngineStoppedWithinHalfASecondOfItsStart) {
    struct Case {
        bool restartTruck;
        float pause; // seconds between the stop and the next start
        const char* why;
    };
    const std::vector<Case> cases = {
        {true, 0.1f, "truck restarted while the stopped start would still wait"},
        {true, 0.5f, "truck restarted after the stopped start's wait would have ended"},
        {false, 0.1f, "crane vehicle started instead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The sound list outlives a case, so without this the counts would add up over the cases.
        cameraAudio.clearOneShots();
        sut.StartTruck();
        // Stops 0.2 s into the wait, with 0.3 s of it left.
        advance(0.2f);
        sut.StartTruck(); // stop
        // The routine has to end with the stop; left waiting, it would start an engine loop after
        // the engine was switched off.
        EXPECT_FALSE(sut.isRoutineRunning("StartEngineIE"));
        advance(c.pause);
        if (c.restartTruck) {
            sut.StartTruck();
        } else {
            sut.StartCrane();
        }
        eng::AudioSource& loop = c.restartTruck ? *truck.engineLoop : *crane.engineLoop;
        // One start sound from the stopped start and one from the new start, whichever vehicle
        // came second.
        EXPECT_EQ(oneShots(startClip), 2);
        // In the first case the old wait would run out 0.5 s after the first start, 0.2 s after
        // the second. A loop started by it would already play at this 0.3 s check; the new wait
        // ends at 0.5 s.
        advance(0.3f);
        EXPECT_FALSE(loop.isPlaying()) << "only the new start's wait starts the loop";
        advance(0.25f);
        EXPECT_TRUE(loop.isPlaying());

        // Both engines off again for the next case.
        if (c.restartTruck) {
            sut.StartTruck();
        } else {
            sut.StartCrane();
        }
        // Time for anything still pending to show itself before the next case begins counting.
        advance(1.f);
    }
}

TEST_F(ONOFFTruckCraneTest, IndicatorsBlinkInOppositePhaseToTheIconEveryThreeHundredFiftyMs) {
    sut.StartTruck();
    tapKey(KeyCode::T);
    EXPECT_EQ(cameraAudio.clip, blinkClip);
    EXPECT_TRUE(cameraAudio.isPlaying());

    struct Phase {
        float after; // seconds since the key
        bool lightsOn;
    };
    // Phases change at 0.35, 0.70 and 1.05 s. Apart from the last two of an unbroken phase, the
    // samples lie 0.05 s from a change, which leaves one frame of slack.
    const std::vector<Phase> phases = {{0.3f, true},  {0.4f, false}, {0.65f, false},
                                       {0.75f, true}, {1.0f, true},  {1.1f, false}};
    float elapsed = 0.f;
    for (const Phase& phase : phases) {
        SCOPED_TRACE("at " + std::to_string(phase.after) + " s");
        // Sample times count from the key, so only the difference is advanced: from 0.3 to 0.4 s
        // that is 0.1 s.
        advance(phase.after - elapsed);
        elapsed = phase.after;
        EXPECT_EQ(lit(truck.indicators), phase.lightsOn ? 2 : 0);
        // The icon runs against the lamps: dim while they are on and fully opaque while they are
        // off.
        EXPECT_EQ(indicatorIcon.color, phase.lightsOn ? kDim : kLit);
        EXPECT_EQ(lit(crane.indicators), 0) << "only the running vehicle blinks";
    }

    tapKey(KeyCode::T); // stop, in a lights-off phase
    EXPECT_FALSE(sut.isRoutineRunning("TurnIndicatorIE"));
    EXPECT_FALSE(cameraAudio.isPlaying());
    EXPECT_EQ(indicatorIcon.color, kDim);
    // Almost three phases long, so a routine that had survived the stop would have lit the lamps
    // at some point.
    advance(1.f);
    EXPECT_EQ(lit(truck.indicators), 0);

    // The phase after a lights-off phase lights the indicators.
    tapKey(KeyCode::T);
    EXPECT_EQ(lit(truck.indicators), 2);
}

TEST_F(ONOFFTruckCraneTest, IndicatorStopLeavesThePhaseForTheNextStart) {
    sut.StartTruck();
    tapKey(KeyCode::T); // lights on
    // The stop switches the lamps off but does not reset which phase comes next, so after a
    // lights-on phase the following start begins dark.
    tapKey(KeyCode::T); // stop at once: every light off
    EXPECT_EQ(lit(truck.indicators), 0);
    tapKey(KeyCode::T);
    EXPECT_EQ(lit(truck.indicators), 0) << "the first phase after a lights-on phase is off";
    EXPECT_EQ(indicatorIcon.color, kLit);
    // Past the 0.35 s change, so the lamps come on in the second phase.
    advance(0.4f);
    EXPECT_EQ(lit(truck.indicators), 2);
}

TEST_F(ONOFFTruckCraneTest, IndicatorKeyWithoutARunningEngineStartsNothing) {
    tapKey(KeyCode::T);
    EXPECT_FALSE(sut.isRoutineRunning("TurnIndicatorIE"));
    EXPECT_FALSE(cameraAudio.isPlaying());
    EXPECT_EQ(indicatorIcon.color, kUnset) << "nor did it run the stop row";

    sut.StartCrane();
    // The refused press must not have used up the key's turn; otherwise this one would count as a
    // stop and nothing would blink.
    tapKey(KeyCode::T);
    EXPECT_TRUE(sut.isRoutineRunning("TurnIndicatorIE")) << "the key still starts next";
    EXPECT_EQ(lit(crane.indicators), 2);
    EXPECT_EQ(lit(truck.indicators), 0);
}

TEST_F(ONOFFTruckCraneTest, HeadlightKeyLightsTheRunningVehicleAndSwitchesAllOff) {
    struct Case {
        int engine; // 0 none, 1 truck, 2 crane vehicle
        const char* why;
    };
    const std::vector<Case> cases = {
        {0, "no engine: nothing lights"}, {1, "truck running"}, {2, "crane vehicle running"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The previous case left the icon dim, so it is reset to tell "untouched" from "switched
        // off".
        headlightsIcon.color = kUnset;
        if (c.engine == 1) {
            sut.StartTruck();
        } else if (c.engine == 2) {
            sut.StartCrane();
        }
        tapKey(KeyCode::L);
        EXPECT_EQ(lit(truck.headlights), c.engine == 1 ? 2 : 0);
        EXPECT_EQ(lit(crane.headlights), c.engine == 2 ? 2 : 0);
        // The keyword on the vehicle's material follows its lamps, and the other vehicle's
        // material stays as it was.
        EXPECT_EQ(truck.material->isKeywordEnabled("_EMISSION"), c.engine == 1);
        EXPECT_EQ(crane.material->isKeywordEnabled("_EMISSION"), c.engine == 2);
        EXPECT_EQ(headlightsIcon.color, c.engine == 0 ? kUnset : kLit);

        tapKey(KeyCode::L); // always the off row, even when the first press lit nothing
        EXPECT_EQ(lit(truck.headlights) + lit(crane.headlights), 0);
        EXPECT_FALSE(truck.material->isKeywordEnabled("_EMISSION"));
        EXPECT_FALSE(crane.material->isKeywordEnabled("_EMISSION"));
        EXPECT_EQ(headlightsIcon.color, kDim);

        // Calling the start method again stops the engine, so the next case begins with both
        // vehicles off.
        if (c.engine == 1) {
            sut.StartTruck();
        } else if (c.engine == 2) {
            sut.StartCrane();
        }
    }
}

TEST_F(ONOFFTruckCraneTest, HeadlightsUseOnlyTheEntriesAnArrayHas) {
    // The array now has one entry, and the loops must follow its size. The second lamp still
    // exists in the scene but is no longer reachable and stays off.
    sut.headlights_Truck.resize(1);
    sut.StartTruck();
    sut.HeadlightsON();
    EXPECT_TRUE(truck.headlights[0]->enabled());
    EXPECT_FALSE(truck.headlights[1]->enabled());
    sut.HeadlightsOFF();
    EXPECT_FALSE(truck.headlights[0]->enabled());
}

TEST_F(ONOFFTruckCraneTest, CabinCameraOnlyWhileTheTruckIsOffButAlwaysBackOut) {
    sut.StartTruck();
    tapKey(KeyCode::V);
    EXPECT_TRUE(exteriorCamera.enabled()) << "truck running: stays on the exterior camera";
    EXPECT_FALSE(cabinCamera.enabled());

    sut.StartTruck(); // off
    tapKey(KeyCode::V);
    EXPECT_FALSE(exteriorCamera.enabled());
    EXPECT_TRUE(cabinCamera.enabled());

    // Starting the truck does not leave the cabin view by itself. The key may still lead out of
    // it, since the truck check applies to entering.
    sut.StartTruck(); // running, in the cabin view
    tapKey(KeyCode::V);
    EXPECT_TRUE(exteriorCamera.enabled());
    EXPECT_FALSE(cabinCamera.enabled());
}

TEST_F(ONOFFTruckCraneTest, CraneModeKeyAlternatesOnlyWithTheCraneVehicleRunningAndHookStowed) {
    // Three presses are refused before crane mode is reached, with no engine, with the truck
    // running and with the hook released. None may use up the key's turn, or the first accepted
    // press further down would switch off instead of on.
    tapKey(KeyCode::K);
    EXPECT_FALSE(craneControl.onOffCrane_Bool) << "crane vehicle off";
    sut.StartTruck();
    tapKey(KeyCode::K);
    EXPECT_FALSE(craneControl.onOffCrane_Bool) << "truck running";
    sut.StartTruck();

    sut.StartCrane();
    // Written by hand because the crane controller is disabled in this fixture and does not report
    // its hook.
    sut.checkOoOffCraneTruck = false; // the hook hangs released
    tapKey(KeyCode::K);
    EXPECT_FALSE(craneControl.onOffCrane_Bool) << "hook released";
    // Despite its name, true is the state in which the vehicle can be driven; crane mode sets it
    // to false.
    EXPECT_TRUE(craneDrive->blockCarController);

    sut.checkOoOffCraneTruck = true;
    tapKey(KeyCode::K);
    EXPECT_TRUE(craneControl.onOffCrane_Bool);
    EXPECT_FALSE(craneDrive->blockCarController) << "no driving in crane mode";
    EXPECT_FLOAT_EQ(craneDrive->minPitch, 0.75f);
    EXPECT_EQ(gear->text, "D");

    tapKey(KeyCode::K);
    EXPECT_FALSE(craneControl.onOffCrane_Bool);
    EXPECT_TRUE(craneDrive->blockCarController);
    // Leaving crane mode raises the lowest engine pitch from 0.75 to 1 and puts the gear letter on
    // "P".
    EXPECT_FLOAT_EQ(craneDrive->minPitch, 1.f);
    EXPECT_EQ(gear->text, "P");

    sut.checkOoOffCraneTruck = false;
    sut.vincaktif(); // the button needs neither the stowed hook nor the key's turn
    EXPECT_TRUE(craneControl.onOffCrane_Bool);
}

// The engine stop clears the mode but not the key's turn: after a restart the key's next
// press is the off-switch.
TEST_F(ONOFFTruckCraneTest, EngineStopKeepsTheCraneModeKeysTurn) {
    sut.StartCrane();
    tapKey(KeyCode::K);
    // Asserted, not just expected: without crane mode on, the rest of the test would pass without
    // showing anything.
    ASSERT_TRUE(craneControl.onOffCrane_Bool);
    sut.StartCrane(); // stop
    sut.StartCrane();
    EXPECT_FALSE(craneControl.onOffCrane_Bool);
    // The key still remembers that it switched on last, so this press runs the off branch. That
    // restores driving and the "P" although the mode was already off.
    tapKey(KeyCode::K);
    EXPECT_FALSE(craneControl.onOffCrane_Bool);
    EXPECT_TRUE(craneDrive->blockCarController);
    EXPECT_EQ(gear->text, "P");
}

// craneControllerScript and craneController name the same controller in a level; each
// operation writes through the one it names.
TEST_F(ONOFFTruckCraneTest, EachOperationWritesThroughTheControllerReferenceItNames) {
    auto& second = scene.addObjectWith<game::CraneController>("second");
    // Disabled like the first controller, so that its fields change through the tested object
    // alone.
    second.setEnabled(false);
    sut.craneController = &second;

    // A start with the hook released switches crane mode on by itself, through
    // craneControllerScript.
    craneControl.onHook_Bool = false; // hook left released
    sut.StartCrane();
    EXPECT_TRUE(craneControl.onOffCrane_Bool) << "start with the hook released";
    EXPECT_FALSE(second.onOffCrane_Bool);

    // Both controllers are now in crane mode, so the stop shows which one it clears:
    // craneController, leaving the other on.
    second.onOffCrane_Bool = true;
    sut.StartCrane(); // stop
    EXPECT_FALSE(second.onOffCrane_Bool);
    EXPECT_TRUE(craneControl.onOffCrane_Bool);

    // The off button clears the mode through craneControllerScript, the one the stop left on.
    sut.vinckapali();
    EXPECT_FALSE(craneControl.onOffCrane_Bool);
    EXPECT_FALSE(second.onOffCrane_Bool);
}

TEST_F(ONOFFTruckCraneTest, CheckONHookSwitchesCraneModeOnOnlyWithTheHookReleased) {
    struct Case {
        bool hookStowed;
        bool modeOn;
    };
    for (const Case& c : std::vector<Case>{{true, false}, {false, true}}) {
        SCOPED_TRACE(c.hookStowed ? "hook stowed" : "hook released");
        // Cleared for each case, so a true result comes from this call and not from an earlier
        // one.
        craneControl.onOffCrane_Bool = false;
        craneControl.onHook_Bool = c.hookStowed;
        sut.CheckONHook();
        EXPECT_EQ(craneControl.onOffCrane_Bool, c.modeOn);
    }
}

TEST_F(ONOFFTruckCraneTest, SecondTrailerShowsOnlyBehindARunningTruckWithTheFirstUncoupled) {
    // False means coupled here, true means the first trailer is free.
    trailer.key_joinTrailer_Bool = false; // coupled
    sut.OnTrailer2();
    EXPECT_FALSE(trailer2.activeSelf()) << "truck off";
    sut.StartTruck();
    sut.OnTrailer2();
    EXPECT_FALSE(trailer2.activeSelf()) << "first trailer coupled";
    // Both refused calls must leave the log alone, and neither may use up the toggle's turn: the
    // next accepted call has to show the trailer.
    EXPECT_EQ(scene.log.count("acti"), 0);

    trailer.key_joinTrailer_Bool = true;
    sut.OnTrailer2();
    EXPECT_TRUE(trailer2.activeSelf());
    // The two other objects swap with the trailer: hidden while it shows and back when it is
    // hidden.
    EXPECT_FALSE(dop1.activeSelf());
    EXPECT_FALSE(dop2.activeSelf());
    EXPECT_EQ(scene.log.count("acti"), 1);
    EXPECT_EQ(scene.log.count("kapatti"), 0);

    // Showing has two conditions and hiding has none, so a trailer shown earlier can be put away
    // after the engine stops.
    sut.StartTruck(); // off: hiding needs nothing
    sut.OnTrailer2();
    EXPECT_FALSE(trailer2.activeSelf());
    EXPECT_TRUE(dop1.activeSelf());
    EXPECT_TRUE(dop2.activeSelf());
    EXPECT_EQ(scene.log.count("acti"), 1);
    EXPECT_EQ(scene.log.count("kapatti"), 1);
}

TEST_F(ONOFFTruckCraneTest, TrailerPictureShowsOnlyWhileTheTruckRunsAndHidesAlways) {
    // Refused with the truck off, and without using up the turn, as the next call shows the
    // picture.
    sut.OnImageOnTraile();
    EXPECT_FALSE(trailerImage.enabled());
    sut.StartTruck();
    sut.OnImageOnTraile();
    EXPECT_TRUE(trailerImage.enabled());
    EXPECT_TRUE(frameImage.enabled());
    sut.StartTruck();
    sut.OnImageOnTraile();
    EXPECT_FALSE(trailerImage.enabled());
    EXPECT_FALSE(frameImage.enabled());
}

// With the real crane controller reporting its hook: the crane-mode key switches only while
// the hook is stowed (kinematic).
TEST(ONOFFTruckCraneWithCraneTest, CraneModeKeyFollowsTheHooksKinematicState) {
    game::test::CraneFixture f;
    f.bindings.onOffCrane = KeyCode::L;
    auto& body = f.add<eng::RigidBody>(f.object("craneBody"));
    // Starts kinematic, as the vehicles in the fixture above do.
    body.setKinematic(true);
    f.carController.rg = &body;
    f.carController.COM = &f.object("COM").node();
    f.carController.keyControllerScript = &f.bindings;
    game::ONOFFTruckCrane& onoff = f.onoff;
    onoff.keyControllerScript = &f.bindings;
    onoff.carControllerCrane = &f.carController;
    onoff.sound_Crane = &f.engineSound;
    onoff.craneControllerScript = &f.crane;
    onoff.craneController = &f.crane;
    onoff.InfoPanelCraneScript = &f.panel;
    // Enabled after the wiring and before start(), so its first run finds the references it needs.
    onoff.setEnabled(true);
    f.start();
    // The crane vehicle has to run before the crane-mode key is accepted.
    onoff.StartCrane();
    auto tapKey = [&f](KeyCode key) {
        f.tap(key);
        // Two frames, so the press and the release are both seen and the next tap counts as a new
        // press.
        f.frames(2, game::test::CraneFixture::kFrame);
    };

    tapKey(KeyCode::L);
    ASSERT_TRUE(f.crane.onOffCrane_Bool) << "hook stowed: the key switches crane mode on";
    tapKey(f.bindings.onOffHook);
    ASSERT_FALSE(f.hookBody.isKinematic()) << "the hook key released the hook";
    // Here the crane controller sets this field from its hook, the value the fixture tests above
    // write by hand.
    EXPECT_FALSE(onoff.checkOoOffCraneTruck);

    tapKey(KeyCode::L);
    EXPECT_TRUE(f.crane.onOffCrane_Bool) << "hook released: the key does nothing";
    EXPECT_FALSE(f.carController.blockCarController);

    f.crane.hokkapat();
    // The stowed hook is reported during a frame, so the key would still be refused without this
    // one.
    f.frame(game::test::CraneFixture::kFrame);
    EXPECT_TRUE(onoff.checkOoOffCraneTruck);
    // The press refused while the hook hung free did not use up the turn: this one switches off
    // and lets the vehicle drive again.
    tapKey(KeyCode::L);
    EXPECT_FALSE(f.crane.onOffCrane_Bool);
    EXPECT_TRUE(f.carController.blockCarController);
}

} // namespace
