/*
 * Turns each cargo placement of the layout into a crate with a physics body, a reach zone, four
 * sling points and its own pair of on-screen buttons. The crate's Props component ties these
 * together: it gets the keys, the hook's parts and the shared hook icon, and the buttons call its
 * operations. A follower component on the crate holds the same Props and both buttons. The
 * pointers are copied from the level parts while building, so the hook, icon, keys and cargo
 * button group must be there first.
 */
#include "crane/Props.h"
#include "keys/KeyController.h"
#include "platform/math/Rotation.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Image.h"
#include "scenes/SceneKit.h"
#include "scenes/hud/CargoButtonFollower.h"
#include "scenes/hud/KeyButton.h"
#include "scenes/truckcrane/ButtonBindings.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"
#include "scenes/truckcrane/Widgets.h"

#include <cctype>
#include <string>

namespace scenes {

namespace {

using eng::Vec3;

// The hook is "in reach" inside this margin around the crate, and up to this far above it.
constexpr float kReachAround = 0.15f; // m on every side
constexpr float kReachAbove = 0.8f; // m
constexpr float kCrateDrag = 0.3f; // 1/s: air and sway damping of a hanging crate
constexpr float kCrateAngularDrag = 0.5f;

// Builds one crate and appends its Props to the level's cargo list. Object names derive from the
// placement's name, so placements need distinct names to keep theirs apart.
void buildCrate(LevelParts& parts, const TruckCraneLayout::CargoPlacement& place) {
    eng::Engine& engine = parts.engine;
    const Vec3 size = place.size;
    eng::GameObject& crate =
        shaped(box(engine, place.name, nullptr, Vec3(0.f), size, parts.looks.crate),
               eng::Renderer::Shape::Crate);
    // The placement gives the point under the crate, while the node sits at its centre: a crate 2
    // m high placed at y 0 gets its node at y 1.
    crate.node().setPositionAndRotation(place.position + Vec3(0.f, size.y / 2.f, 0.f),
                                        eng::angleAxis(place.headingDegrees, Vec3(0.f, 1.f, 0.f)));
    crate.setTag(place.tag);
    eng::RigidBody& rigid = body(crate, place.mass);
    rigid.drag = kCrateDrag;
    rigid.angularDrag = kCrateAngularDrag;
    boxCollider(crate, size);
    // The reach zone grows by the margin on both sides, hence twice in x and z, but only upwards
    // in y: raising its centre by half the extra height keeps its bottom level with the crate's.
    boxCollider(crate, size + Vec3(2.f * kReachAround, kReachAbove, 2.f * kReachAround),
                Vec3(0.f, kReachAbove / 2.f, 0.f), true);

    auto& props = crate.addComponent<game::Props>();
    props.keyControllerScript = parts.keys;
    props.imageHook = parts.hookIcon;
    props.hookCraneR = parts.hookBody;
    props.pointHook = &node(engine, place.name + "Slings", &crate.node());
    props.pointHookCargo = parts.hookSlingPoint;
    // The sling points lie on the top face, 5 cm in from its edges, and are numbered around the
    // rim, so neighbouring numbers share an edge.
    const float x = size.x / 2.f - 0.05f;
    const float y = size.y / 2.f;
    const float z = size.z / 2.f - 0.05f;
    props.pointCargo1 = &node(engine, place.name + "Sling1", &crate.node(), {-x, y, -z}).node();
    props.pointCargo2 = &node(engine, place.name + "Sling2", &crate.node(), {x, y, -z}).node();
    props.pointCargo3 = &node(engine, place.name + "Sling3", &crate.node(), {x, y, z}).node();
    props.pointCargo4 = &node(engine, place.name + "Sling4", &crate.node(), {-x, y, z}).node();
    props.matLineRen = parts.looks.sling;

    // The attach button shows while the hook is in reach (the crate shows it), the release
    // button while the crate hangs; both follow the crate on screen.
    const std::string words = playerName(place.name);
    KeyButton& attach =
        widgets::keyButton(engine, "Attach" + place.name + "Button", *parts.cargoButtons,
                           {640.f, 150.f}, {190.f, 44.f}, "Attach " + words);
    attach.keys = parts.keys;
    // Both buttons carry the same key binding, as one key serves attaching and releasing; their
    // clicks differ, each calling its own operation.
    attach.bindings = {&game::KeyController::cargoCapture, nullptr};
    bindClick(*attach.button, props, &game::Props::bagla);
    // Starts hidden, since the hook is not yet known to be in reach. The start position is the
    // same for both buttons.
    attach.object().setActive(false);
    props.butonac = &attach.object();
    KeyButton& release =
        widgets::keyButton(engine, "Release" + place.name + "Button", *parts.cargoButtons,
                           {640.f, 150.f}, {190.f, 44.f}, "Release " + words);
    release.keys = parts.keys;
    release.bindings = {&game::KeyController::cargoCapture, nullptr};
    bindClick(*release.button, props, &game::Props::kes);
    release.object().setActive(false);
    auto& follower = crate.addComponent<CargoButtonFollower>();
    follower.props = &props;
    follower.attach = &attach.object();
    follower.release = &release.object();
    parts.cargo.push_back(&props);
}

} // namespace

// Makes the lower-case words for button labels, putting a space before a capital or before the
// first digit of a number, but never at the very start.
std::string playerName(std::string_view objectName) {
    // "Crate1" -> "crate 1", "DeliveryZone" -> "delivery zone"
    std::string words;
    for (const char c : objectName) {
        // The character functions accept only values of unsigned char or EOF, so a negative char
        // must be converted first.
        const auto code = static_cast<unsigned char>(c);
        // Looks at the last character written, so a number stays whole: "Crate12" becomes "crate
        // 12", not "crate 1 2".
        const bool digitAfterWord = std::isdigit(code) && !words.empty() &&
                                    !std::isdigit(static_cast<unsigned char>(words.back()));
        if (digitAfterWord || (std::isupper(code) && !words.empty())) {
            words += ' ';
        }
        words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return words;
}

// Keeps the layout's order, so the entries added to the cargo list follow the placements one for
// one.
void buildCargo(LevelParts& parts) {
    for (const auto& place : parts.layout.cargo) {
        buildCrate(parts, place);
    }
}

} // namespace scenes
