/*
 * Builds the trailer as one rigid body with a deck, four wheels, stand legs and a king pin, held
 * by a joint. The king pin's and wheels' heights are derived from the truck's dimensions, so the
 * pin meets the coupling while the wheels meet the ground. The Trailer component gets references
 * to these pieces, and to truck parts, keys and icon that earlier builders must already have
 * stored in parts.
 */
#include "crane/ONOFFTruckCrane.h"
#include "keys/KeyController.h"
#include "platform/math/Rotation.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Image.h"
#include "scenes/SceneKit.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"
#include "scenes/truckcrane/TruckCraneDimensions.h"
#include "scenes/truckcrane/WheelSet.h"
#include "vehicles/Trailer.h"

#include <array>

namespace scenes {

namespace {

using eng::Vec3;

constexpr float kTrailerMass = 3000.f; // kg
constexpr float kWheelRadius = 0.45f;
const WheelSpec kTrailerWheel{kWheelRadius, 0.35f, 60.f, 80000.f, 8000.f};
const Vec3 kKingPin{0.f, -dims::kTrailerPinBelowNode, 0.f};
// Mounts sit on brackets under the deck's rear, resting half the travel up.
constexpr float kMountY =
    kWheelRadius + dims::kSuspensionTravel * (1.f - dims::kSuspensionRest) -
    (dims::kTruckRestHeight + dims::kTruckCoupling.y + dims::kTrailerPinBelowNode);
// kMountY is the mount's height above the ground minus the height of the trailer's node, which
// puts it in the trailer's own frame. With a travel of 0.2 m and a rest share of 0.5, say, the
// mount would stand 0.45 + 0.1 = 0.55 m above the ground.
const std::array<Vec3, 4> kWheelMounts{Vec3(-1.f, kMountY, -6.9f), Vec3(1.f, kMountY, -6.9f),
                                       Vec3(-1.f, kMountY, -8.1f), Vec3(1.f, kMountY, -8.1f)};
// The legs reach the ground while lowered.
const Vec3 kLegsDown{0.f, -0.8f, -0.6f};
// Raised, the legs sit 0.4 m higher: their 1.3 m posts end at y = -1.05 instead of -1.45.
const Vec3 kLegsUp{0.f, -0.4f, -0.6f};

} // namespace

// A flatbed semi-trailer parked straight behind the truck: its king pin (the trailer's local
// origin level, at the deck's underside) is level with the truck's fifth-wheel plate and
// `trailerGap` behind it, so the truck couples by reversing straight. While uncoupled its
// joint pins the king pin to the world; the rear wheels carry the rest.
void buildTrailer(LevelParts& parts) {
    eng::Engine& engine = parts.engine;
    const LevelLooks& looks = parts.looks;
    const eng::Node& truck = parts.truck->node();
    const Vec3 pin =
        truck.transformPoint(dims::kTruckCoupling - Vec3(0.f, 0.f, parts.layout.trailerGap));

    eng::GameObject& trailer = engine.createObject("Trailer");
    // kKingPin points straight down, so subtracting it lifts the node above the pin at any
    // heading, provided the truck stands upright.
    trailer.node().setPositionAndRotation(pin - kKingPin, truck.rotation());
    eng::Node* frame = &trailer.node();
    eng::RigidBody& rigid = body(trailer, kTrailerMass);
    rigid.angularDrag = 0.1f;

    const Vec3 deckSize(2.5f, 0.3f, 10.f);
    eng::GameObject& deck =
        shaped(box(engine, "Deck", frame, {0.f, 0.f, -3.8f}, deckSize, looks.trailerPaint),
               eng::Renderer::Shape::BevelBox);
    // Centres run from z = -8.4 to 0.4 in steps of 0.8; boards 0.78 long leave 2 cm gaps and lie
    // on the deck's top at y = 0.15.
    for (int i = 0; i < 12; ++i) { // the deck's timber floor
        part(engine, "DeckBoards", frame, {0.f, 0.155f, -8.4f + 0.8f * i},
             eng::Renderer::Shape::Box, {2.3f, 0.01f, 0.78f}, looks.crate);
    }
    for (float side : {-1.f, 1.f}) {
        part(engine, "SideGuard", frame, {side * 0.95f, -0.35f, -4.f}, eng::Renderer::Shape::Fence,
             {4.f, 0.35f, 0.06f}, looks.darkSteel)
            .node()
            .setLocalEulerAngles(Vec3(0.f, 90.f, 0.f));
    }
    boxCollider(deck, deckSize);
    box(engine, "RailLeft", frame, {-1.2f, 0.25f, -3.8f}, {0.1f, 0.2f, 10.f}, looks.steel);
    box(engine, "RailRight", frame, {1.2f, 0.25f, -3.8f}, {0.1f, 0.2f, 10.f}, looks.steel);
    part(engine, "KingPinMesh", frame, kKingPin - Vec3(0.f, 0.04f, 0.f),
         eng::Renderer::Shape::Cylinder, {0.12f, 0.08f, 0.12f}, looks.steel);
    eng::GameObject& kingPin = node(engine, "KingPin", frame, kKingPin);
    // Centre and height work out to a top at -0.15, the deck's underside, and a bottom at kMountY,
    // so kMountY must stay below -0.15.
    part(engine, "AxleBracket", frame, {0.f, (kMountY - 0.15f) / 2.f, -7.5f},
         eng::Renderer::Shape::BevelBox, {1.6f, -kMountY - 0.15f, 2.2f}, looks.darkSteel);

    auto& coupling = trailer.addComponent<game::Trailer>();
    for (std::size_t i = 0; i < kWheelMounts.size(); ++i) {
        const BuiltWheel wheel =
            addWheel(engine, trailer, "TrailerWheel" + std::to_string(i), kWheelMounts[i],
                     kTrailerWheel, WheelMeshStyle::LaidByChild, looks.tyre);
        // Pushed in pairs, so one index means the same wheel in wCol and wTransform.
        coupling.wCol.push_back(wheel.collider);
        coupling.wTransform.push_back(wheel.mesh);
    }

    eng::GameObject& legs = node(engine, "StandLegs", frame, kLegsDown);
    box(engine, "LegLeft", &legs.node(), {-0.9f, 0.f, 0.f}, {0.15f, 1.3f, 0.15f}, looks.darkSteel);
    box(engine, "LegRight", &legs.node(), {0.9f, 0.f, 0.f}, {0.15f, 1.3f, 0.15f}, looks.darkSteel);

    auto& joint = trailer.addComponent<eng::ConfigurableJoint>();
    joint.xMotion = eng::JointMotion::Locked;
    joint.yMotion = eng::JointMotion::Locked;
    joint.zMotion = eng::JointMotion::Locked;
    // The anchor is the point held in place, so the trailer pivots about its king pin, not its
    // node.
    joint.anchor = kKingPin;

    eng::GameObject& sound = node(engine, "CouplingSound", frame, kKingPin);
    auto& source = sound.addComponent<eng::AudioSource>();

    coupling.keyControllerScript = parts.keys;
    coupling.oNOFFTruckCraneScript = parts.engineSwitch;
    // This point lies 5.5 m behind the king pin and the axles' middle 7.5 m, so at rest the wheels
    // would carry 5.5 / 7.5, about 73 percent, of the weight.
    coupling.centerOfMass = &node(engine, "TrailerCenterOfMass", frame, {0.f, -0.2f, -5.5f}).node();
    coupling.iconPoint = parts.couplingIcon;
    coupling.pointTruck = parts.truckCoupling;
    coupling.pointTrailer = &kingPin;
    coupling.truck = parts.truckBody;
    coupling.trailerJoint = &joint;
    coupling.standTrailer = &legs;
    coupling.standTrailer_UP = kLegsUp;
    coupling.standTrailer_DOWN = kLegsDown;
    coupling.soundTrailer = &source;
    coupling.soundTrailer_Clip = parts.sounds.coupling;
    parts.trailer = &coupling;
}

} // namespace scenes
