/*
 * Makes the materials that the level's builders share. makeLevelLooks fills a LevelLooks through
 * two helpers: named sets colour, name, surface and shininess, and lamp adds an emission colour on
 * top. Because the pointers are shared, a later change to a material reaches whatever holds it.
 */
#include "scenes/truckcrane/LevelLooks.h"

#include "platform/ui/Material.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using Surface = eng::Material::Surface;

// The hook, rope, sling, zones, drop line and lamps rely on both defaults, so changing one alters
// all those looks.
std::shared_ptr<eng::Material> named(const char* name, eng::Vec4 color,
                                     Surface surface = Surface::Plain, float shininess = 0.3f) {
    auto look = material(color);
    look->name = name;
    look->surface = surface;
    look->shininess = shininess;
    return look;
}

std::shared_ptr<eng::Material> lamp(const char* name, eng::Vec4 color, eng::Vec4 glow) {
    auto look = named(name, color);
    look->emissionColor = glow;
    return look;
}

} // namespace

// A field without a line here would stay a null pointer, so a material added to the struct must be
// made here too.
LevelLooks makeLevelLooks() {
    LevelLooks looks;
    looks.ground = named("ground", {0.45f, 0.42f, 0.33f, 1.f}, Surface::Dirt, 0.05f);
    looks.truckPaint = named("truckPaint", {0.1f, 0.3f, 0.75f, 1.f}, Surface::PaintedMetal, 0.7f);
    looks.cranePaint = named("cranePaint", {0.95f, 0.75f, 0.1f, 1.f}, Surface::PaintedMetal, 0.7f);
    looks.boomPaint = named("boomPaint", {0.98f, 0.82f, 0.2f, 1.f}, Surface::PaintedMetal, 0.7f);
    looks.steel = named("steel", {0.6f, 0.62f, 0.65f, 1.f}, Surface::Plain, 0.85f);
    looks.darkSteel = named("darkSteel", {0.22f, 0.23f, 0.25f, 1.f}, Surface::PaintedMetal, 0.5f);
    looks.tyre = named("tyre", {0.09f, 0.09f, 0.09f, 1.f}, Surface::Plain, 0.15f);
    looks.glass = named("glass", {0.3f, 0.42f, 0.5f, 0.55f}, Surface::Plain, 1.f);
    // Same values as craneHeadlight but an entry of its own, so one vehicle's lamps can light
    // without the other's.
    looks.truckHeadlight = lamp("truckHeadlight", {0.9f, 0.9f, 0.85f, 1.f}, {1.f, 1.f, 0.9f, 1.f});
    looks.craneHeadlight = lamp("craneHeadlight", {0.9f, 0.9f, 0.85f, 1.f}, {1.f, 1.f, 0.9f, 1.f});
    looks.indicator = lamp("indicator", {0.95f, 0.55f, 0.05f, 1.f}, {1.f, 0.6f, 0.f, 1.f});
    looks.hookPaint = named("hookPaint", {0.85f, 0.15f, 0.1f, 1.f});
    looks.rope = named("rope", {0.12f, 0.12f, 0.12f, 1.f});
    looks.sling = named("sling", {0.2f, 0.45f, 0.15f, 1.f});
    looks.crate = named("crate", {0.66f, 0.48f, 0.28f, 1.f}, Surface::WoodPlanks, 0.1f);
    looks.kargoZone = named("kargoZone", {0.1f, 0.8f, 0.2f, 0.5f});
    looks.cargoZone = named("cargoZone", {0.1f, 0.5f, 0.95f, 0.5f});
    looks.trailerPaint =
        named("trailerPaint", {0.7f, 0.12f, 0.12f, 1.f}, Surface::PaintedMetal, 0.6f);
    looks.counterweight =
        named("counterweight", {0.3f, 0.3f, 0.32f, 1.f}, Surface::PaintedMetal, 0.3f);
    looks.dropLine = named("dropLine", {1.f, 0.45f, 0.1f, 1.f});
    // Set afterwards because named takes no glow.
    looks.dropLine->selfGlow = 0.7f;
    return looks;
}

} // namespace scenes
