/*
 * Builds the zones of a level from its layout, each with a trigger box, a painted marking, a load
 * indicator and one of two kinds of counter. The two finish panels are made first and stored in
 * the shared parts, because the counters take them from there. The zones also read the HUD hint,
 * the crates and the driving and crane controls from the same parts, so those must be filled in
 * before buildZones runs.
 */
#include "game/kargosistem.h"
#include "game/kargosistem1.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Material.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "scenes/hud/ZoneLoadIndicator.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"
#include "scenes/truckcrane/Widgets.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace scenes {

namespace {

using eng::Vec3;
using Kind = TruckCraneLayout::ZonePlacement::Kind;

// The trigger starts a little above the ground so the ground itself never touches it.
constexpr float kTriggerLift = 0.05f; // m
// The painted marking gives off this share of its colour, so its state reads from afar.
constexpr float kMarkingGlow = 0.5f;

eng::GameObject& finishPanel(LevelParts& parts, const std::string& name, const char* message) {
    eng::GameObject& root = widgets::group(parts.engine, name);
    widgets::image(parts.engine, name + "Back", root, {640.f, 400.f}, {520.f, 160.f},
                   {0.05f, 0.25f, 0.1f, 0.85f});
    widgets::text(parts.engine, name + "Text", root, {640.f, 400.f}, {500.f, 60.f}, message, 36);
    // The panel starts hidden; it is the root that is switched, so the backing and the text go
    // with it.
    root.setActive(false);
    return root;
}

void buildZone(LevelParts& parts, const TruckCraneLayout::ZonePlacement& place) {
    eng::Engine& engine = parts.engine;
    eng::GameObject& zone = node(engine, place.name, nullptr, place.center);
    // Half the height is added because the offset places the box's centre: a zone 2 m high gets
    // its centre at 1.05 and reaches from 0.05 to 2.05.
    eng::BoxCollider& trigger =
        boxCollider(zone, place.size, Vec3(0.f, kTriggerLift + place.size.y / 2.f, 0.f), true);
    // Each zone's marking has a material of its own: its colour says whether a load counts.
    auto marking = std::make_shared<eng::Material>(
        *(place.kind == Kind::Kargo ? parts.looks.kargoZone : parts.looks.cargoZone));
    marking->selfGlow = kMarkingGlow;
    part(engine, place.name + "Marking", &zone.node(), {0.f, 0.045f, 0.f},
         eng::Renderer::Shape::RoadMarking, {place.size.x, 0.02f, place.size.z}, marking)
        .getComponent<eng::Renderer>()
        ->castShadows = false;

    auto& indicator = zone.addComponent<ZoneLoadIndicator>();
    indicator.footprint = {place.size.x, place.size.z};
    // A load tagged "kargo2" is in both lists, so the indicator counts it in either kind of zone.
    indicator.countedTags =
        place.kind == Kind::Kargo
            ? std::vector<std::string>{"gorevtamam", "kargo", "kargoyoket", "gorevli", "kargo2"}
            : std::vector<std::string>{"Cargo", "kargo2"};
    indicator.trigger = &trigger;
    indicator.marking = marking;
    indicator.hint = parts.hud.hint;
    indicator.zoneWords = playerName(place.name);
    // A crate the engine cannot find still gets an entry, with a null node, so readers of the list
    // must check for it. The last value is half the longer horizontal side: a crate 2 m by 1.2 m
    // gives 1.0.
    for (const auto& crate : parts.layout.cargo) {
        indicator.cargo.push_back(
            {engine.find(crate.name) ? &engine.find(crate.name)->node() : nullptr, crate.tag,
             playerName(crate.name), 0.5f * std::max(crate.size.x, crate.size.z)});
    }

    // Both counters get the target and the level panel. Only the first kind also gets the mission
    // panel, and only the second gets the driving and crane controls.
    if (place.kind == Kind::Kargo) {
        auto& counter = zone.addComponent<game::kargosistem>();
        counter.kargosayisi = place.target;
        counter.finish = parts.levelComplete;
        counter.gorev = parts.missionComplete;
    } else {
        auto& counter = zone.addComponent<game::kargosistem1>();
        counter.kargosayisi = place.target;
        counter.finish = parts.levelComplete;
        counter.arackontrol = parts.drivingControls;
        counter.vinckontrol = parts.craneControls;
    }
}

} // namespace

void buildZones(LevelParts& parts) {
    parts.levelComplete = &finishPanel(parts, "LevelComplete", "Level complete");
    parts.missionComplete = &finishPanel(parts, "MissionComplete", "Mission complete");
    for (const auto& place : parts.layout.zones) {
        buildZone(parts, place);
    }
}

} // namespace scenes
