/*
 * Builds the crane scene that the crane tests run against. The constructor fills in what the
 * member initialisers left open: it binds keys, creates the panel widgets, places the cabin, boom,
 * hook, outriggers and cable points, and wires them into the `CraneController`. Order matters
 * where one part reads another's place, as when the hook copies the world pose of its rest point
 * on the finished boom. No frame runs during construction; the two helpers at the end drive input
 * and frames once a test has started the scene.
 */
#include "crane/CraneControllerFixture.h"

#include "platform/core/Node.h"
#include "platform/math/Rotation.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace game::test {

using eng::KeyCode;
using eng::Vec3;

void expectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

namespace {
// Creates a named child of `parent` at a local offset, so the point moves with its parent. The
// returned node belongs to the new object.
eng::Node& point(eng::test::SceneFixture& scene, const char* name, eng::GameObject& parent,
                 Vec3 local) {
    eng::GameObject& made = scene.object(name, &parent);
    made.node().setLocalPosition(local);
    return made.node();
}
} // namespace

CraneFixture::CraneFixture() {
    // Bindings: every one its own key.
    KeyController& k = bindings;
    // A key shared by two bindings would let one press drive two motions, and tests that hold a
    // single pair could no longer tell them apart.
    k.rotationCraneLeft = KeyCode::Q;
    k.rotationCraneRight = KeyCode::E;
    k.arrowUp = KeyCode::R;
    k.arrowDown = KeyCode::F;
    k.arrowForward_A = KeyCode::T;
    k.arrowBack_B = KeyCode::G;
    k.arrow_AB = KeyCode::Y;
    k.hookUp_A = KeyCode::U;
    k.hookDown_B = KeyCode::J;
    k.hook_AB = KeyCode::H;
    k.onOffHook = KeyCode::K;
    k.supportsFL_A = KeyCode::Alpha1;
    k.supportsFL_B = KeyCode::Alpha2;
    k.supportsFL_AB = KeyCode::Alpha3;
    k.supportsFR_A = KeyCode::Alpha4;
    k.supportsFR_B = KeyCode::Alpha5;
    k.supportsFR_AB = KeyCode::Alpha6;
    k.supportsBL_A = KeyCode::Alpha7;
    k.supportsBL_B = KeyCode::Alpha8;
    k.supportsBL_AB = KeyCode::Alpha9;
    k.supportsBR_A = KeyCode::Z;
    k.supportsBR_B = KeyCode::X;
    k.supportsBR_AB = KeyCode::C;
    k.supportsLiftFL_A = KeyCode::V;
    k.supportsLiftFL_B = KeyCode::B;
    k.supportsLiftFL_AB = KeyCode::N;
    k.supportsLiftFR_A = KeyCode::M;
    k.supportsLiftFR_B = KeyCode::Comma;
    k.supportsLiftFR_AB = KeyCode::Period;
    k.supportsLiftBL_A = KeyCode::I;
    k.supportsLiftBL_B = KeyCode::O;
    k.supportsLiftBL_AB = KeyCode::P;
    k.supportsLiftBR_A = KeyCode::Slash;
    k.supportsLiftBR_B = KeyCode::Semicolon;
    k.supportsLiftBR_AB = KeyCode::Quote;

    // Vehicle side: only the engine sound is used; the controllers are receivers here.
    carController.setEnabled(false);
    carController.audioSourceCar = &engineSound;
    onoff.setEnabled(false);
    onoff.checkOoOffCraneTruck = false; // so that the first report shows

    // Panel: texts start at "0", markers inside their ranges.
    auto image = [this](const char* name) { return &add<eng::Image>(object(name)); };
    auto text = [this](const char* name) {
        auto& widget = add<eng::Text>(object(name));
        widget.text = "0";
        return &widget;
    };
    panel.panelCraneIm = image("panelCraneIm");
    panel.panelCraneRot = image("panelCraneRot");
    panel.panelArrowPos1 = image("panelArrowPos1");
    panel.panelArrowPos2 = image("panelArrowPos2");
    panel.panelCraneImage = image("panelCraneImage");
    panel.panelCraneBot = image("panelCraneBot");
    panel.textRotation = text("textRotation");
    panel.textPosition1 = text("textPosition1");
    panel.textPosition2 = text("textPosition2");
    panel.textStartCrane = text("textStartCrane");
    panel.speesRotation = 30.f;
    panel.arrowPos1 = 150.f;
    panel.speesArrowPos1 = 20.f;
    panel.arrowPos2 = 50.f;
    panel.speesArrowPos2 = 20.f;

    // Cabin and boom: the pivot starts at 20 degrees within [10, 30].
    cabin.node().setLocalPosition(Vec3(0.f, 2.f, 0.f));
    arrow0.node().setLocalPosition(Vec3(0.f, 1.f, 0.f));
    arrow0.node().setLocalEulerAngles(Vec3(20.f, 0.f, 0.f));
    pisA.node().setLocalPosition(Vec3(0.f, 0.f, 1.f));
    pisB.node().setLocalPosition(Vec3(0.f, -0.5f, 2.f));
    // The sections are siblings under the pivot, not nested, so each moves on its own. Their
    // starting z of 0, 1, 2 and 3 equals the `backArrow_` values below, which means the boom
    // starts fully retracted.
    for (int i = 0; i < 4; ++i) {
        const std::string name = "section" + std::to_string(i);
        sections[i] = &object(name, &arrow0);
        sections[i]->node().setLocalPosition(Vec3(0.f, 0.f, static_cast<float>(i)));
        crane.arrowFor.push_back(&sections[i]->node());
    }
    // The travels are 0.5, 1, 1.5 and 2. At speed 1 and 0.02 s per frame they take 25, 50, 75 and
    // 100 frames, so the sections finish one after another.
    crane.backArrow_0 = Vec3(0.f, 0.f, 0.f);
    crane.forArrow_0 = Vec3(0.f, 0.f, 0.5f);
    crane.backArrow_1 = Vec3(0.f, 0.f, 1.f);
    crane.forArrow_1 = Vec3(0.f, 0.f, 2.f);
    crane.backArrow_2 = Vec3(0.f, 0.f, 2.f);
    crane.forArrow_2 = Vec3(0.f, 0.f, 3.5f);
    crane.backArrow_3 = Vec3(0.f, 0.f, 3.f);
    crane.forArrow_3 = Vec3(0.f, 0.f, 5.f);
    crane.speedArrowFor = 1.f;

    // Hangs on section 3, so it goes out and in with the boom's tip.
    boomHead = &object("boomHead", sections[3]);
    boomHead->node().setLocalPosition(Vec3(0.f, 0.f, 1.f));
    boomHeadBody = &add<eng::RigidBody>(*boomHead);
    // A kinematic body is not moved by forces, so the hook can hang from it by a joint without
    // pulling the boom down.
    boomHeadBody->setKinematic(true);
    add<eng::SphereCollider>(*boomHead).radius = 0.1f;
    onHookPoint = &point(*this, "onHookPoint", *boomHead, Vec3(0.f, -0.5f, 0.f)).object();

    // The hook rests on its stow point, kinematic.
    hook.setTag("Hook");
    // The hook has no parent, so the world pose is copied. This has to follow the boom set-up
    // above: with the pivot's 20 degree tilt not yet applied, the hook would be left away from its
    // rest point.
    hook.node().setPositionAndRotation(onHookPoint->node().position(),
                                       onHookPoint->node().rotation());
    hookBody.mass = 50.f;
    hookBody.setKinematic(true);
    // Radii 0.1 and 0.2 with centres 0.5 apart leave a gap of 0.2, so the two colliders do not
    // touch at rest.
    add<eng::SphereCollider>(hook).radius = 0.2f;
    hookCrane.craneControllerScript = &crane;

    // Outriggers: racks between y 0.5 (up) and 0 (down), beams between |x| 1.5 (out) and 1.
    const std::array<Vec3, 4> corners{Vec3(-1.f, 0.f, 2.f), Vec3(1.f, 0.f, 2.f),
                                      Vec3(-1.f, 0.f, -2.f), Vec3(1.f, 0.f, -2.f)};
    const std::array<const char*, 4> names{"FL", "FR", "BL", "BR"};
    for (int i = 0; i < 4; ++i) {
        beams[i] = &object(std::string("beam") + names[i], &vehicle);
        beams[i]->node().setLocalPosition(corners[i]);
        // A rack is a child of its beam, so moving the beam out carries the rack along.
        racks[i] = &object(std::string("rack") + names[i], beams[i]);
        racks[i]->node().setLocalPosition(Vec3(0.f, 0.5f, 0.f));
    }
    // Scales x only: the front-left corner (-1, 0, 2) becomes (-1.5, 0, 2).
    const auto out = [&](int i) { return corners[i] * Vec3(1.5f, 1.f, 1.f); };
    crane.rackFL = &racks[0]->node();
    crane.rackFR = &racks[1]->node();
    crane.rackBL = &racks[2]->node();
    crane.rackBR = &racks[3]->node();
    crane.uPRackFL = crane.uPRackFR = crane.uPRackBL = crane.uPRackBR = Vec3(0.f, 0.5f, 0.f);
    crane.downRackFL = crane.downRackFR = crane.downRackBL = crane.downRackBR = Vec3(0.f);
    crane.supportFL = &beams[0]->node();
    crane.supportFR = &beams[1]->node();
    crane.supportBL = &beams[2]->node();
    crane.supportBR = &beams[3]->node();
    crane.forSupportFL = out(0);
    crane.forSupportFR = out(1);
    crane.forSupportBL = out(2);
    crane.forSupportBR = out(3);
    crane.backSupportFL = corners[0];
    crane.backSupportFR = corners[1];
    crane.backSupportBL = corners[2];
    crane.backSupportBR = corners[3];
    crane.speedRack = 0.5f;
    crane.speedSupport = 1.f;

    // Cable lines: boom cable from the cabin to the boom head; four hook cables.
    for (int i = 0; i < 5; ++i) {
        cables[i] = &add<eng::LineRenderer>(object("cable" + std::to_string(i)));
    }
    // Index 0 is the boom cable and 1 to 4 are the hook cables; tests that index `cables` depend
    // on this order.
    crane.cableArrow1 = cables[0];
    crane.cableHook1 = cables[1];
    crane.cableHook2 = cables[2];
    crane.cableHook3 = cables[3];
    crane.cableHook4 = cables[4];
    crane.pointCable_1A = &point(*this, "pointCable_1A", cabin, Vec3(0.f, 0.5f, 0.f));
    crane.pointCable_2A = &point(*this, "pointCable_2A", *boomHead, Vec3(0.f, 0.1f, 0.f));
    // Both ends of a hook cable use the same offset, one on the boom head and one on the hook, so
    // each line follows the two bodies as they move apart.
    crane.pointHook1A = &point(*this, "pointHook1A", *boomHead, Vec3(-0.1f, 0.f, -0.1f));
    crane.pointHook2A = &point(*this, "pointHook2A", hook, Vec3(-0.1f, 0.f, -0.1f));
    crane.pointHook1B = &point(*this, "pointHook1B", *boomHead, Vec3(0.1f, 0.f, -0.1f));
    crane.pointHook2B = &point(*this, "pointHook2B", hook, Vec3(0.1f, 0.f, -0.1f));
    crane.pointHook1C = &point(*this, "pointHook1C", *boomHead, Vec3(-0.1f, 0.f, 0.1f));
    crane.pointHook2C = &point(*this, "pointHook2C", hook, Vec3(-0.1f, 0.f, 0.1f));
    crane.pointHook1D = &point(*this, "pointHook1D", *boomHead, Vec3(0.1f, 0.f, 0.1f));
    crane.pointHook2D = &point(*this, "pointHook2D", hook, Vec3(0.1f, 0.f, 0.1f));

    // The crane's own settings and references.
    crane.keyControllerScript = &bindings;
    crane.oNOFFTruckCraneScripr = &onoff;
    crane.InfoPanelCraneScript = &panel;
    crane.carControllerCraneScript = &carController;
    // The boom pivot is a child of the cabin, so turning this node carries the boom and what hangs
    // on it. At 30 degrees per second a frame turns it by 0.6.
    crane.rotationCrane = &cabin.node();
    crane.speedRotationCrane = 30.f;
    crane.arrow0 = &arrow0.node();
    crane.minValueArrow0 = 10.f;
    crane.maxValueArrow0 = 30.f;
    crane.speedArrow0 = 10.f;
    crane.pisA = &pisA.node();
    crane.pisB = &pisB.node();
    crane.arrowToHook = boomHeadBody;
    crane.dopCable = &dopCable;
    crane.hook = &hook;
    crane.onHookPoint = &onHookPoint->node();
    crane.limitHook = 1.f;
    crane.speedHoock = 0.5f;
    crane.hookCraneScript = &hookCrane;
}

// The key works only in crane mode, so the flag is set first. It also toggles: on a hook already
// released, the same key asks for stowing.
void CraneFixture::releaseByKey() {
    crane.onOffCrane_Bool = true;
    tap(bindings.onOffHook);
    frame(kFrame);
}

// Releases come after the last frame, so the crane sees them only in the next one. Calls in a row
// therefore leave no frame with the keys up.
void CraneFixture::holdFor(std::initializer_list<eng::KeyCode> held, int count) {
    for (eng::KeyCode key : held) {
        press(key);
    }
    frames(count, kFrame);
    for (eng::KeyCode key : held) {
        release(key);
    }
}

} // namespace game::test
