/*
 * Drives the truck crane level through keys, on-screen buttons and shared settings, and checks
 * what the HUD shows, what it sounds and how the machines respond. Most tests start the engine and
 * then switch to crane mode, since the crane pad is on the screen in that mode alone. Input and
 * its result are separated by frames: the widgets read the game state while frames run, so a check
 * made straight after an input would still see the old state. Frame counts stand for time at 60
 * frames per second.
 */
#include "TruckCraneFixture.h"

#include "crane/CraneController.h"
#include "keys/KeyController.h"
#include "platform/core/SceneObjects.h"
#include "platform/math/Rotation.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Light.h"
#include "platform/ui/Material.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Text.h"
#include "scenes/hud/ZoneLoadIndicator.h"
#include "vehicles/CarControllerCrane.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scenes::test {
namespace {

using eng::KeyCode;

// Hidden objects count as not found, so the same lookup serves for both answers. A name that does
// not exist also reads as not shown: when an object is renamed, the checks that expect it hidden
// must be renamed with it, or they pass without testing it.
bool shown(const TruckCraneFixture& level, const char* name) {
    return level.engine.find(name) != nullptr;
}

std::string readout(const TruckCraneFixture& level) {
    return level.component<eng::Text>("CraneReadoutText").text;
}

// Engine on, crane mode on: the pad is on the screen.
void enterCraneMode(TruckCraneFixture& level) {
    level.run(2);
    // The engine comes first because crane mode is not offered while the engines are off.
    level.tap(KeyCode::E);
    level.run(40);
    level.tap(KeyCode::M);
    level.run(2);
}

// The shown buttons with a picture drawn over their middle (a strip or another button).
std::vector<std::string> buttonsDrawnOver(const TruckCraneFixture& level) {
    // The list is in drawing order, so whatever stands after a button is painted over it. That is
    // why the inner search below starts at i + 1.
    std::vector<eng::GameObject*> drawOrder;
    eng::collectSceneObjects(level.engine, drawOrder);
    const auto face = [](const eng::GameObject* object) {
        const auto* image = object->getComponent<eng::Image>();
        // A picture with an opacity of 0.05 or less is treated as invisible, so a nearly clear
        // panel neither covers a button nor counts as one.
        return image != nullptr && image->isActiveAndEnabled() && image->color.a > 0.05f &&
               object->getComponent<eng::RectNode>() != nullptr;
    };
    std::vector<std::string> covered;
    for (std::size_t i = 0; i < drawOrder.size(); ++i) {
        const eng::GameObject* button = drawOrder[i];
        if (button->getComponent<eng::Button>() == nullptr || !face(button)) {
            continue;
        }
        // Just this one point is tested. A neighbour that overlaps the button's edge without
        // reaching the point is not reported.
        const eng::Vec2 middle(button->node().position());
        for (std::size_t j = i + 1; j < drawOrder.size(); ++j) {
            const eng::GameObject* later = drawOrder[j];
            // A button's own children are meant to lie on it, so they are left out. Each remaining
            // cover adds an entry of its own, and a button under two pictures is listed twice.
            if (face(later) && !later->node().isChildOf(button->node()) &&
                later->getComponent<eng::RectNode>()->containsScreenPoint(middle)) {
                covered.push_back(button->name() + " under " + later->name());
            }
        }
    }
    return covered;
}

TEST(CraneHudTest, EachModeShowsOnlyTheControlsThatAct) {
    struct Step {
        const char* reason;
        // A plain function pointer: the lambdas below cannot capture anything and get the level as
        // their argument.
        void (*act)(TruckCraneFixture&);
        std::vector<const char*> on;
        std::vector<const char*> off;
    };
    // The steps share one level and build on each other, so their order matters. The hook can be
    // let go in the fourth step because the third switched crane mode on, and the fifth stows it
    // from the state the fourth left.
    const std::vector<Step> steps{
        {"engines off: only the engine starts",
         [](TruckCraneFixture& l) { l.run(2); },
         {"StartCraneButton", "StartTruckButton", "GoalText"},
         {"DrivingRow", "SpeedGauge", "CranePad", "CraneReadout", "CraneModeOnButton"}},
        {"crane vehicle driving: lights, horn, speedometer, crane mode",
         [](TruckCraneFixture& l) {
             l.click("StartCraneButton");
             l.run(2);
         },
         {"DrivingRow", "SpeedGauge", "CraneModeOnButton", "StartCraneButton"},
         {"StartTruckButton", "Trailer2Button", "CranePad"}},
        {"crane mode: the pad and the readouts instead of the driving controls",
         [](TruckCraneFixture& l) {
             l.tap(KeyCode::M);
             l.run(2);
         },
         {"CranePad", "CraneReadout", "HookReleaseButton", "CraneModeOnButton", "KeysLockedHint"},
         {"DrivingRow", "SpeedGauge", "HookStowButton"}},
        {"hook let go from the pad as by its key: stow instead of release, the keys unlocked",
         [](TruckCraneFixture& l) {
             l.click("HookReleaseButton");
             l.run(2);
         },
         {"HookStowButton", "CranePad"},
         {"HookReleaseButton", "CraneModeOnButton", "KeysLockedHint"}},
        {"stowed from the pad at the start readings, as by its key: the keys wait again",
         [](TruckCraneFixture& l) {
             l.click("HookStowButton");
             l.run(2);
         },
         {"HookReleaseButton", "CraneModeOnButton", "KeysLockedHint"},
         {"HookStowButton"}},
    };
    TruckCraneFixture level;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.reason);
        step.act(level);
        for (const char* name : step.on) {
            EXPECT_TRUE(shown(level, name)) << name;
        }
        for (const char* name : step.off) {
            EXPECT_FALSE(shown(level, name)) << name;
        }
        // Checked after every step, since controls that replace one another can collide in one
        // mode and not in the next.
        EXPECT_EQ(buttonsDrawnOver(level), std::vector<std::string>());
    }
}

// The pad's Release unlocks the crane keys as the hook key does; its Stow also works where the
// key cannot (away from the start readings), leaving the keys unlocked.
TEST(CraneHudTest, PadHookButtonsKeepTheCraneKeysInStepWithTheHook) {
    TruckCraneFixture level;
    enterCraneMode(level);
    auto& crane = level.component<game::CraneController>("Crane");
    level.click("HookReleaseButton");
    level.run(2);
    // Taken after the release, so that the gain measured below comes from the key alone.
    const float before = crane.arrow0->localEulerAngles().x;
    level.press(KeyCode::R);
    level.run(30);
    level.release(KeyCode::R);
    level.run(2);
    // The key is held for 30 frames, half a second, so the boom has to rise faster than about 4
    // degrees per second. A locked key would leave the angle as it was.
    EXPECT_GT(crane.arrow0->localEulerAngles().x, before + 2.f) << "the boom key works";

    level.press(KeyCode::X); // slewed: the panel no longer reads zero
    level.run(30);
    level.release(KeyCode::X);
    level.run(2);
    level.click("HookStowButton");
    level.run(5);
    EXPECT_TRUE(shown(level, "HookReleaseButton")) << "stowed away from the start readings";
    // Stowing at the start readings brings this hint back; stowing while slewed must not, which is
    // the difference between the two cases.
    EXPECT_FALSE(shown(level, "KeysLockedHint"));
    level.click("HookReleaseButton");
    level.run(2);
    EXPECT_TRUE(shown(level, "HookStowButton")) << "released again from the pad";
}

TEST(CraneHudTest, ShortcutsWorkTheButtonsAndLabelsFollowTheKeyRecord) {
    TruckCraneFixture level;
    level.run(2);
    auto& keys = level.component<game::KeyController>("KeyController");
    // Remembered so that the test can tell whether tapping a shortcut writes to the key record.
    const KeyCode hornBefore = keys.beepSound;
    const KeyCode lightsBefore = keys.headlinghts;
    level.tap(KeyCode::E);
    level.run(2);
    EXPECT_TRUE(level.component<game::CarControllerCrane>("CraneTruck").enabled())
        << "E is the crane engine button's own shortcut";
    // E works without being an entry borrowed from the record: a shortcut that worked by rewriting
    // the horn or headlight key would be caught here.
    EXPECT_EQ(keys.beepSound, hornBefore) << "the key record is left as it was";
    EXPECT_EQ(keys.headlinghts, lightsBefore);
    EXPECT_EQ(level.component<eng::Text>("StartCraneButtonLabel").text, "Crane engine  [E]");
    EXPECT_EQ(level.component<eng::Text>("HeadlightsButtonLabel").text, "Lights  [L]");

    // The label has to be rebuilt from the record while the level runs; text set once at the start
    // would still say L.
    keys.headlinghts = KeyCode::U;
    level.run(1);
    EXPECT_EQ(level.component<eng::Text>("HeadlightsButtonLabel").text, "Lights  [U]");
}

TEST(CraneHudTest, PadLabelsShowChordsAndAPadButtonWorksItsMotion) {
    TruckCraneFixture level;
    enterCraneMode(level);
    EXPECT_EQ(level.component<eng::Text>("ExtendButtonLabel").text, "Out  [1 + =]");
    EXPECT_EQ(level.component<eng::Text>("BoomUpButtonLabel").text, "Up  [R]");
    EXPECT_NE(readout(level).find("Slew  0\u00b0"), std::string::npos) << readout(level);
    EXPECT_NE(readout(level).find("Boom angle  4\u00b0"), std::string::npos) << readout(level);
    EXPECT_NE(readout(level).find("Rope out  hook stowed"), std::string::npos);
    EXPECT_NE(readout(level).find("Crane mode  on"), std::string::npos);

    // Two seconds of slewing at 15 degrees per second.
    auto& slew = level.component<eng::Button>("SlewRightButton");
    slew.press();
    // 120 frames at 15 degrees per second make 30 degrees, or 0.25 degrees a frame.
    level.run(120);
    slew.release();
    level.run(1);
    const std::string text = readout(level);
    // Either direction is accepted, as the size of the turn is what counts. One frame less gives
    // 119 x 0.25 = 29.75, which reads 29 when cut to whole degrees. The degree sign closes the
    // number, so 30 cannot match 300.
    EXPECT_TRUE(text.find("Slew  30\u00b0") != std::string::npos ||
                text.find("Slew  -30\u00b0") != std::string::npos ||
                text.find("Slew  29\u00b0") != std::string::npos ||
                text.find("Slew  -29\u00b0") != std::string::npos)
        << text;
}

TEST(CraneHudTest, HookViewLooksDownFromUnderTheBoomHeadInCraneModeOnly) {
    TruckCraneFixture level;
    level.run(2);
    EXPECT_FALSE(shown(level, "HookViewButton"));
    enterCraneMode(level);
    level.tap(KeyCode::Tab);
    level.run(2);
    const eng::Camera* view = eng::Camera::current(level.engine);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->object().name(), "HookCamera");
    // The forward vector has length one, so a y below -0.99 leaves at most about 8 degrees between
    // the view and the vertical.
    EXPECT_LT(view->node().forward().y, -0.99f) << "straight down";
    const eng::Vec3 head = level.named("BoomHead").node().position();
    EXPECT_LT(glm::distance(view->node().position(), head), 1.f);
    // Crane mode is left while the hook view is still the current one, so the camera has to change
    // without a second Tab.
    level.tap(KeyCode::M); // crane mode off: back to the outside view
    level.run(2);
    EXPECT_NE(eng::Camera::current(level.engine)->object().name(), "HookCamera");
}

TEST(CraneHudTest, HydraulicsSoundWhileAMotionRunsAndStopWhenItEnds) {
    TruckCraneFixture level;
    enterCraneMode(level);
    // The reference is taken once and read three times: silent before the press, playing while the
    // button is held, silent after the release.
    const auto& hydraulics = level.component<eng::AudioSource>("CraneHydraulics");
    EXPECT_FALSE(hydraulics.isPlaying());
    auto& boomUp = level.component<eng::Button>("BoomUpButton");
    boomUp.press();
    level.run(10);
    EXPECT_TRUE(hydraulics.isPlaying());
    boomUp.release();
    // The sound gets a third of a second to end, so it need not stop in the very frame of the
    // release.
    level.run(20);
    EXPECT_FALSE(hydraulics.isPlaying());
}

TEST(CraneHudTest, AButtonForARecordKeyDoesWhatTheKeyDoesEvenForATapShorterThanAFrame) {
    TruckCraneFixture level;
    level.run(2);
    level.click("StartCraneButton");
    level.run(40);
    auto& lights = level.component<eng::Button>("HeadlightsButton");
    lights.press();
    // No frame ever sees the button held down, so a control that reads the held state alone would
    // miss this tap. The press has to be kept until the next frame uses it.
    lights.release(); // both before the next frame runs
    level.run(2);
    EXPECT_TRUE(level.component<eng::Light>("CraneHeadlightL").enabled());
}

TEST(CraneHudTest, ResetPutsTheDrivenMachineBackOnItsWheelsAtItsStart) {
    TruckCraneFixture level;
    level.run(2);
    auto& carrier = level.named("CraneTruck");
    const eng::Vec3 start = carrier.node().position();
    // Starting the engine makes the crane vehicle the driven machine, the one that the reset
    // applies to.
    level.tap(KeyCode::E);
    level.run(5);
    auto& body = *carrier.getComponent<eng::RigidBody>();
    // Puts the carrier 30 units aside, 10 along and 2 up, and rolls it by 170 degrees, so it hangs
    // almost upside down.
    carrier.node().setPositionAndRotation(start + eng::Vec3(30.f, 2.f, 10.f),
                                          eng::angleAxis(170.f, eng::Vec3(0.f, 0.f, 1.f)));
    level.run(2);
    ASSERT_TRUE(shown(level, "ResetVehicleButton"));
    level.tap(KeyCode::Backspace);
    level.run(1);
    // After a single frame the carrier must already be near its start, which rules out a slow
    // return. The tighter limit below applies once it has had two seconds to settle on its wheels.
    EXPECT_LT(glm::distance(carrier.node().position(), start), 0.5f) << "at once";
    level.run(120);
    EXPECT_LT(glm::distance(carrier.node().position(), start), 0.1f);
    EXPECT_GT(carrier.node().up().y, 0.99f) << "upright";
    // The body must also come to rest: a reset that kept the old motion would carry the carrier
    // away from its start.
    EXPECT_LT(body.speed(), 0.05f);
}

TEST(CraneHudTest, GoalCountsDeliveriesWithAMessageAndASound) {
    TruckCraneFixture level;
    level.run(2);
    EXPECT_EQ(level.component<eng::Text>("GoalText").text,
              "Deliver the crates to the green zones: 0 / 3");
    EXPECT_FALSE(shown(level, "DeliveredText"));
    // The shared count is written directly, with no crate involved, so this tests the HUD's
    // reading of it apart from the zones.
    level.engine.settings().setInt("sayi", 1);
    level.run(1);
    EXPECT_EQ(level.component<eng::Text>("GoalText").text,
              "Deliver the crates to the green zones: 1 / 3");
    EXPECT_EQ(level.component<eng::Text>("DeliveredText").text, "Crate delivered! 1 / 3");
    // One delivery queues exactly one sound.
    EXPECT_EQ(level.component<eng::AudioSource>("Hud").pendingOneShots().size(), 1u);
    // 200 frames are a little over three seconds.
    level.run(200);
    EXPECT_FALSE(shown(level, "DeliveredText")) << "the message goes after a few seconds";
    // The count jumps from 1 to 3. Reaching the target replaces the running count with the closing
    // text.
    level.engine.settings().setInt("sayi", 3);
    level.run(1);
    EXPECT_EQ(level.component<eng::Text>("GoalText").text, "All crates delivered!");
}

TEST(CraneHudTest, ZoneSaysWhetherTheCrateOverItCounts) {
    TruckCraneFixture level;
    level.run(2);
    const auto& delivery = level.component<ZoneLoadIndicator>("DeliveryZone");
    const auto& cargoZone = level.component<ZoneLoadIndicator>("CargoZone");
    EXPECT_EQ(delivery.state(), ZoneLoadIndicator::State::Empty);

    // Crate 1 is tagged for the cargo zone only: held over the delivery zone it does not count.
    auto& crate = level.named("Crate1");
    auto& body = *crate.getComponent<eng::RigidBody>();
    // A kinematic body is not pulled down by gravity, so the crate stays where it is put, 3 units
    // above the zone, as if it hung from the hook.
    body.setKinematic(true);
    crate.node().setPosition(level.named("DeliveryZone").node().position() +
                             eng::Vec3(0.f, 3.f, 0.f));
    level.run(2);
    EXPECT_EQ(delivery.state(), ZoneLoadIndicator::State::DoesNotCount);
    EXPECT_EQ(level.component<eng::Text>("ZoneHint").text,
              "The delivery zone does not take crate 1: try the other zone");

    crate.node().setPosition(level.named("CargoZone").node().position() + eng::Vec3(0.f, 3.f, 0.f));
    level.run(2);
    // The zone left behind must return to empty by itself, and the hint goes once the crate hangs
    // over a zone that takes it.
    EXPECT_EQ(delivery.state(), ZoneLoadIndicator::State::Empty);
    EXPECT_EQ(cargoZone.state(), ZoneLoadIndicator::State::Counts);
    EXPECT_FALSE(shown(level, "ZoneHint"));

    // Set down in the cargo zone it is counted, and keeps counting after the zone closes.
    body.setKinematic(false);
    // Three seconds give the crate time to fall into the zone and be counted. The count of 1 also
    // shows that holding it over the zones earlier added nothing.
    level.run(180);
    EXPECT_EQ(level.engine.settings().getInt("sayi", 0), 1);
    EXPECT_EQ(cargoZone.state(), ZoneLoadIndicator::State::Counts);
}

} // namespace
} // namespace scenes::test
