/*
 * Collects a description of the backhoe's movable joints and slides, and of its piston pairs, from
 * the machine components found in the loaded scene. surveyBackhoe is the entry point: it looks up
 * the five components, gives up if one is absent, then has frontMotions and rearMotions append the
 * motions and addRam append the piston pairs. Limits, speeds and nodes are read from the live
 * components, while names, buttons and rules are set here. Nothing is moved; the result goes out
 * through the two vectors the caller passes in.
 */
#include "machines/FrontArrow.h"
#include "machines/FrontBucket.h"
#include "machines/FrontLift.h"
#include "machines/RearArron.h"
#include "machines/Ticks.h"
#include "platform/core/Engine.h"
#include "scenarios/MachineSurveys.h"
#include "scenes/backhoe/BackhoeParts.h"

namespace app {

namespace {

using Rule = MachineMotion::Rule;
using eng::Vec3;

// Unit axes for the hinges: kX serves the joints that pitch (loader arm, boom, stick, the buckets
// and the clamp), kY the swing and kZ the bucket tilt.
const Vec3 kX{1.f, 0.f, 0.f};
const Vec3 kY{0.f, 1.f, 0.f};
const Vec3 kZ{0.f, 0.f, 1.f};

// Appends the motions at the loader end in a fixed order. The nodes come straight from the
// components' references, so the scene has to be loaded and its references filled in before this
// runs.
void frontMotions(const game::FrontArrow& loader, const game::FrontBucket& jaw,
                  const game::Ticks& tilt, const game::FrontLift& jacks,
                  std::vector<MachineMotion>& motions) {
    namespace keys = scenes::backhoe::keys;
    // One forward and one back key serve all the front motions; what tells the motions apart is
    // the key passed just before them, such as kArm or kTilt.
    const auto f = keys::kFrontForward;
    const auto b = keys::kFrontBack;
    // Joint limits are passed with the maximum first and the minimum second, followed by the
    // speed. The arm and bucket use Rule::Refuse, whereas the clamp and tilt below use
    // Rule::Clamp.
    motions.push_back(
        withButton(jointMotion("loader arm", Rule::Refuse, keys::kArm, f, b, loader.arm.get(), kX,
                               loader.maxArmAngle, loader.minArmAngle, loader.armSpeed),
                   "ArmButtonA", false));
    // The wrappers nest: jointMotion builds the entry, withButton adds the button and parkedAt is
    // applied last.
    motions.push_back(parkedAt(withButton(
        jointMotion("loader bucket", Rule::Refuse, keys::kBucket, f, b, loader.plate.get(), kX,
                    loader.maxPlateAngle, loader.minPlateAngle, loader.plateSpeed),
        "BucketButtonB", true)));
    motions.push_back(jointMotion("bucket clamp", Rule::Clamp, keys::kJaw, f, b, jaw.target.get(),
                                  kX, jaw.maxValue, jaw.minValue, jaw.speed));
    motions.push_back(
        parkedAt(jointMotion("bucket tilt", Rule::Clamp, keys::kTilt, f, b, tilt.target_Ticks.get(),
                             kZ, tilt.maxValue, tilt.minValue, tilt.speed)));
    // A slide has end positions instead of angles, forward before rear. The node and its two ends
    // travel in separate lists, so these must keep matching entries; here each holds one.
    motions.push_back(
        backFirst(slideMotion("left front jack", keys::kJackLeft, f, b, {jacks.targetA_L.get()},
                              {jacks.forwardPos_L}, {jacks.rearPos_L})));
    motions.push_back(
        backFirst(slideMotion("right front jack", keys::kJackRight, f, b, {jacks.targetB_R.get()},
                              {jacks.forwardPos_R}, {jacks.rearPos_R})));
}

// Appends the digger end's motions in the same way, with the rear pair of forward and back keys.
// Every hinge here uses Rule::Clamp.
void rearMotions(const game::RearArron& rear, std::vector<MachineMotion>& motions) {
    namespace keys = scenes::backhoe::keys;
    const auto f = keys::kRearForward;
    const auto b = keys::kRearBack;
    motions.push_back(
        withButton(slideMotion("left stabiliser", keys::kLegLeft, f, b, {rear.targetA_L.get()},
                               {rear.forwardPos_L}, {rear.rearPos_L}),
                   "LegsButtonB", false));
    motions.push_back(
        backFirst(slideMotion("right stabiliser", keys::kLegRight, f, b, {rear.targetB_R.get()},
                              {rear.forwardPos_R}, {rear.rearPos_R})));
    motions.push_back(withButton(slideMotion("side shift", keys::kShift, f, b, {rear.arrow0.get()},
                                             {rear.forwardPos_Arrow}, {rear.rearPos_Arrow}),
                                 "ShiftButtonA", true));
    motions.push_back(parkedAt(
        withButton(jointMotion("swing", Rule::Clamp, keys::kSwing, f, b, rear.Arrow1.get(), kY,
                               rear.maxValue_Arrow1, rear.minValue_Arrow1, rear.speedRear_Arrow1),
                   "SwingButtonA", true)));
    // Kept in a variable because the boom is entered twice, once for each of the buttons that work
    // it.
    const MachineMotion boom =
        jointMotion("boom", Rule::Clamp, keys::kBoom, f, b, rear.Arrow2.get(), kX,
                    rear.maxValue_Arrow2, rear.minValue_Arrow2, rear.speedRear_Arrow2);
    motions.push_back(parkedAt(withButton(boom, "BoomButtonA", true)));
    // The second boom entry has the same node, keys and limits as the first and differs in its
    // button. It gets a name of its own so that the two can be told apart.
    MachineMotion root = withButton(boom, "BoomRootButtonB", false);
    root.name = "boom by its root buttons";
    motions.push_back(parkedAt(root));
    motions.push_back(parkedAt(
        withButton(jointMotion("stick", Rule::Clamp, keys::kStick, f, b, rear.Arrow3.get(), kX,
                               rear.maxValue_Arrow3, rear.minValue_Arrow3, rear.speedRear_Arrow3),
                   "StickButtonA", true)));
    motions.push_back(slideMotion("stick extension", keys::kExtend, f, b, {rear.arrow5.get()},
                                  {rear.forwardPos_Arrow5}, {rear.rearPos_Arrow5}));
    motions.push_back(parkedAt(withButton(
        jointMotion("digger bucket", Rule::Clamp, keys::kDigger, f, b, rear.Arrow4.get(), kX,
                    rear.maxValue_Arrow4, rear.minValue_Arrow4, rear.speedRear_Arrow4),
        "DiggerButtonA", true)));
}

// Adds one piston pair, first half then second half. Callers pass string literals as names, so a
// name outlives the list however it is kept.
void addRam(std::vector<RamPair>& rams, const char* name, const eng::Ref<eng::Node>& first,
            const eng::Ref<eng::Node>& second) {
    rams.push_back({name, first.get(), second.get()});
}

} // namespace

bool surveyBackhoe(eng::Engine& engine, std::vector<MachineMotion>& motions,
                   std::vector<RamPair>& rams) {
    const auto* loader = engine.findObjectOfType<game::FrontArrow>();
    const auto* jaw = engine.findObjectOfType<game::FrontBucket>();
    const auto* tilt = engine.findObjectOfType<game::Ticks>();
    const auto* jacks = engine.findObjectOfType<game::FrontLift>();
    const auto* rear = engine.findObjectOfType<game::RearArron>();
    // All five components are required. The test comes before anything is appended, so on false
    // both vectors are just as the caller passed them; on true the entries are added after
    // whatever was there.
    if (loader == nullptr || jaw == nullptr || tilt == nullptr || jacks == nullptr ||
        rear == nullptr) {
        return false;
    }
    frontMotions(*loader, *jaw, *tilt, *jacks, motions);
    rearMotions(*rear, motions);

    addRam(rams, "front T", loader->Pis1T, loader->Pis2T);
    addRam(rams, "front J", loader->Pis1J, loader->Pis2J);
    addRam(rams, "front K", loader->Pis1K, loader->Pis2K);
    addRam(rams, "front H", loader->Pis1H, loader->Pis2H);
    addRam(rams, "front C", loader->Pis1C, loader->Pis2C);
    addRam(rams, "clamp", jaw->Pis1T, jaw->Pis2T);
    addRam(rams, "tilt", tilt->Piston1A, tilt->Piston2A);
    addRam(rams, "rear F", rear->Piston1F, rear->Piston2F);
    addRam(rams, "rear G", rear->Piston1G, rear->Piston2G);
    addRam(rams, "rear B", rear->Piston1B, rear->Piston2B);
    addRam(rams, "rear C", rear->Piston1C, rear->Piston2C);
    addRam(rams, "rear D", rear->Piston1D, rear->Piston2D);
    addRam(rams, "left leg", rear->Det1D, rear->Det2D);
    addRam(rams, "right leg", rear->Det1C, rear->Det2C);
    return true;
}

} // namespace app
