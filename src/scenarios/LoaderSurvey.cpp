/*
 * Describes the wheel loader's moving parts as a list of motions, each with its keys, nodes and
 * limits, and lists its ram pairs. The six machine components are looked up by type first, and
 * nothing is appended unless all are present. Their current settings are then copied into the
 * motions, so the survey reflects the values at the time of the call. The nodes are passed as
 * plain pointers and still belong to the scene.
 */
#include "machines/KinematicP.h"
#include "machines/MovePos.h"
#include "machines/MovePos2.h"
#include "machines/RotatePosA.h"
#include "machines/RotatePosB.h"
#include "machines/RotatePosC.h"
#include "machines/moveposyeni.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "scenarios/MachineSurveys.h"
#include "scenes/wheelloader/WheelLoaderParts.h"

namespace app {

namespace {
using Rule = MachineMotion::Rule;
// The axis given for all five joints: arm, bucket, clamp, ripper arm and ripper tine.
const eng::Vec3 kZ{0.f, 0.f, 1.f};
} // namespace

bool surveyWheelLoader(eng::Engine& engine, std::vector<MachineMotion>& motions,
                       std::vector<RamPair>& rams) {
    // RotatePosB supplies both the arm and the bucket, and RotatePosC both the ripper arm and its
    // tine, so six components yield eight motions.
    const auto* loader = engine.findObjectOfType<game::RotatePosB>();
    const auto* clamp = engine.findObjectOfType<game::RotatePosA>();
    const auto* telescope = engine.findObjectOfType<game::MovePos>();
    const auto* weight = engine.findObjectOfType<game::moveposyeni>();
    const auto* outriggers = engine.findObjectOfType<game::MovePos2>();
    const auto* ripper = engine.findObjectOfType<game::RotatePosC>();
    if (loader == nullptr || clamp == nullptr || telescope == nullptr || weight == nullptr ||
        outriggers == nullptr || ripper == nullptr) {
        return false;
    }
    namespace keys = scenes::wheelloader::keys;
    const auto f = keys::kForward;
    const auto b = keys::kBack;
    // The maximum angle goes in as the forward limit and the minimum as the back limit. Swapping
    // them would turn round the direction expected of the forward key.
    motions.push_back(
        withButton(jointMotion("loader arm", Rule::Refuse, keys::kArm, f, b, loader->arm.get(), kZ,
                               loader->maxArmAngle, loader->minArmAngle, loader->armSpeed),
                   "ArmButtonA", true));
    // parkedAt gets no angle here, so its declared default applies. It wraps the result of
    // withButton and leaves the button fields as they are.
    motions.push_back(parkedAt(withButton(
        jointMotion("loader bucket", Rule::Refuse, keys::kBucket, f, b, loader->plate.get(), kZ,
                    loader->maxPlateAngle, loader->minPlateAngle, loader->plateSpeed),
        "BucketButtonA", true)));
    // Differs from the other joints in using Rule::Clamp instead of Rule::Refuse. Its button is a
    // B one with forwardFirst false, where the other four buttons are A ones with true.
    motions.push_back(
        withButton(jointMotion("clamp", Rule::Clamp, keys::kClamp, f, b, clamp->target.get(), kZ,
                               clamp->maxValue, clamp->minValue, clamp->speed),
                   "ClampButtonB", false));
    motions.push_back(
        withButton(slideMotion("arm extension", keys::kTelescope, f, b, {telescope->target.get()},
                               {telescope->forwardPos}, {telescope->rearPos}),
                   "TelescopeButtonA", true));
    motions.push_back(
        withButton(slideMotion("counterweight", keys::kCounterweight, f, b, {weight->target.get()},
                               {weight->forwardPos}, {weight->rearPos}),
                   "CounterweightButtonA", true));
    // Two parts move under one key, so the lists must keep the same order: target with forwardPos
    // and rearPos, targetB with forwardPosB and rearPosB.
    motions.push_back(slideMotion("outriggers", keys::kOutriggers, f, b,
                                  {outriggers->target.get(), outriggers->targetB.get()},
                                  {outriggers->forwardPos, outriggers->forwardPosB},
                                  {outriggers->rearPos, outriggers->rearPosB}));
    motions.push_back(jointMotion("ripper arm", Rule::Refuse, keys::kRipper, f, b,
                                  ripper->arm.get(), kZ, ripper->maxArmAngle, ripper->minArmAngle,
                                  ripper->armSpeed));
    motions.push_back(parkedAt(jointMotion("ripper tine", Rule::Refuse, keys::kTine, f, b,
                                           ripper->plate.get(), kZ, ripper->maxPlateAngle,
                                           ripper->minPlateAngle, ripper->plateSpeed)));

    std::vector<game::KinematicP*> pairs;
    // The ram pairs are asked of the object that carries RotatePosB, not of the whole scene.
    loader->object().getComponents(pairs);
    for (const game::KinematicP* pair : pairs) {
        // Each pair takes its name from the object of its Stan_1 end.
        rams.push_back({pair->Stan_1->object().name(), pair->Stan_1.get(), pair->Stan_2.get()});
    }
    // Without a ram pair the survey fails, although the motions have been appended by then.
    return !rams.empty();
}

} // namespace app
