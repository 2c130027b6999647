#include "platform/input/KeyCode.h"
#include "platform/ui/AudioSource.h"
#include "scenes/SceneKit.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"
#include "vehicles/Cabin.h"

#include <string>

namespace scenes {

namespace {

using eng::KeyCode;
using eng::Vec3;

// A driver's cab seen from its vehicle's frame: its side faces at +-halfWidth, the doors'
// front hinges at frontZ, doors doorLength long from bottomY up doorHeight.
struct CabShape {
    const char* prefix;
    eng::Node* vehicle;
    float halfWidth;
    float frontZ;
    float bottomY;
    float doorHeight;
    float doorLength;
    KeyCode leftDoor, rightDoor, leftWindow, rightWindow;
};

constexpr float kDoorAngle = 70.f; // degrees the doors swing out
constexpr float kWindowAngle = 35.f; // the vent windows

// A hinged panel: the node sits on the hinge (a vertical front edge), the panel reaches back.
eng::Node& hinged(LevelParts& parts, const std::string& name, eng::Node& parent, Vec3 hinge,
                  Vec3 size, const std::shared_ptr<eng::Material>& look) {
    eng::GameObject& made = node(parts.engine, name, &parent, hinge);
    box(parts.engine, name + "Panel", &made.node(), Vec3(0.f, 0.f, -size.z / 2.f), size, look);
    return made.node();
}

void addCabin(LevelParts& parts, const CabShape& cab, const std::shared_ptr<eng::Material>& paint) {
    const std::string prefix = cab.prefix;
    eng::GameObject& holder = node(parts.engine, prefix + "Cabin", cab.vehicle,
                                   Vec3(0.f, cab.bottomY + cab.doorHeight / 2.f, cab.frontZ));
    holder.addComponent<eng::AudioSource>();
    auto& cabin = holder.addComponent<game::Cabin>();
    cabin.doorS = parts.sounds.door;

    const float centreY = cab.bottomY + cab.doorHeight / 2.f;
    const Vec3 doorSize(0.05f, cab.doorHeight, cab.doorLength);
    const Vec3 windowSize(0.03f, cab.doorHeight * 0.35f, cab.doorLength * 0.4f);
    const Vec3 windowHinge(0.f, cab.doorHeight * 0.25f, -0.05f); // on the door, upper front
    const float out = 0.03f; // the doors stand just outside the cab's faces
    eng::Node& left = hinged(parts, prefix + "DoorLeft", *cab.vehicle,
                             Vec3(-cab.halfWidth - out, centreY, cab.frontZ), doorSize, paint);
    eng::Node& right = hinged(parts, prefix + "DoorRight", *cab.vehicle,
                              Vec3(cab.halfWidth + out, centreY, cab.frontZ), doorSize, paint);
    cabin.Door_Left = &left;
    cabin.Door_Right = &right;
    cabin.Window_Left =
        &hinged(parts, prefix + "WindowLeft", left, windowHinge + Vec3(-0.03f, 0.f, 0.f),
                windowSize, parts.looks.glass);
    cabin.Window_Right =
        &hinged(parts, prefix + "WindowRight", right, windowHinge + Vec3(0.03f, 0.f, 0.f),
                windowSize, parts.looks.glass);
    // Positive angles turn a rearward panel towards -x: out on the left, in on the right.
    cabin.angelFB_LeftDoor = kDoorAngle;
    cabin.angelFB_RightDoor = -kDoorAngle;
    cabin.angelFB_LeftWindow = kWindowAngle;
    cabin.angelFB_RightWindow = -kWindowAngle;
    cabin.keyLeftDoor = cab.leftDoor;
    cabin.keyRightDoor = cab.rightDoor;
    cabin.keyLeftWindow = cab.leftWindow;
    cabin.keyRightWindow = cab.rightWindow;
}

} // namespace

// The doors and vent windows of the truck's and the crane vehicle's cabs, each on a key of its
// own that no binding of the level uses (truck: Y I O P; crane vehicle: B N , .).
void buildCabins(LevelParts& parts) {
    addCabin(parts,
             {"Truck", &parts.truck->node(), 1.2f, 3.55f, 0.35f, 1.6f, 1.2f, KeyCode::Y, KeyCode::I,
              KeyCode::O, KeyCode::P},
             parts.looks.truckPaint);
    addCabin(parts,
             {"Crane", &parts.craneVehicle->node(), 1.25f, 4.85f, 0.65f, 1.15f, 1.1f, KeyCode::B,
              KeyCode::N, KeyCode::Comma, KeyCode::Period},
             parts.looks.cranePaint);
}

} // namespace scenes
