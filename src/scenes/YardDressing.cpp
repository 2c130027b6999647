/*
 * Places the decoration of a yard: ground patches, painted lines, fences, containers, a cabin and
 * a distant skyline. Nearly everything goes through one helper that creates a root object, turns
 * it about the vertical axis and sets its shadow flag. Nothing made here has a collider, so
 * machines and loads pass straight through it. Flat layers rely on small height steps to stay
 * visible over one another: pavement at 0.02 m, dirt at 0.03 m and paint at 0.04 m.
 */
#include "scenes/YardDressing.h"

#include "platform/math/Rotation.h"
#include "platform/ui/Material.h"
#include "platform/ui/Renderer.h"
#include "scenes/SceneKit.h"

#include <cmath>
#include <memory>

namespace scenes::yard {

namespace {

using eng::Vec3;
using Shape = eng::Renderer::Shape;
using Surface = eng::Material::Surface;

constexpr float kPanelLength = 3.f; // m, one fence panel
constexpr float kFenceHeight = 2.f;

// Each call makes its own material, so the loops below that need just one colour create it once
// and share it between their parts.
std::shared_ptr<eng::Material> look(eng::Vec4 color, Surface surface, float shininess = 0.2f) {
    auto made = material(color);
    made->surface = surface;
    made->shininess = shininess;
    return made;
}

// A part that only shows: no collider, and no shadow of its own (the sun's shadow map is
// kept for the machines and their loads).
eng::GameObject& scenery(eng::Engine& engine, const char* name, Vec3 at, Shape shape, Vec3 size,
                         std::shared_ptr<eng::Material> surface, float headingDegrees = 0.f,
                         bool castShadows = false) {
    eng::GameObject& made = part(engine, name, nullptr, at, shape, size, std::move(surface));
    made.node().setRotation(eng::angleAxis(headingDegrees, Vec3(0.f, 1.f, 0.f)));
    // part() always adds a renderer, so the pointer is not null here.
    made.getComponent<eng::Renderer>()->castShadows = castShadows;
    return made;
}

// Heading in degrees about +y, measured from +z: a direction along +z gives 0 and one along +x
// gives 90. Only x and z count, so a slope does not change it.
float headingOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

} // namespace

void pavement(eng::Engine& engine, Vec3 centre, eng::Vec2 size) {
    scenery(engine, "Pavement", centre + Vec3(0.f, 0.02f, 0.f), Shape::Plane, {size.x, 1.f, size.y},
            look({0.36f, 0.36f, 0.37f, 1.f}, Surface::Asphalt, 0.1f), 0.f, false);
}

void dirtPatch(eng::Engine& engine, Vec3 centre, eng::Vec2 size, float headingDegrees) {
    scenery(engine, "DirtPatch", centre + Vec3(0.f, 0.03f, 0.f), Shape::Plane,
            {size.x, 1.f, size.y}, look({0.5f, 0.4f, 0.29f, 1.f}, Surface::Dirt, 0.05f),
            headingDegrees, false);
}

void parkingBays(eng::Engine& engine, Vec3 first, int count, float spacing) {
    const auto paint = look({0.92f, 0.92f, 0.88f, 1.f}, Surface::Plain, 0.1f);
    // One line more than there are bays, to close the last one: 4 bays at 3 m give 5 lines, at x
    // offsets 0, 3, 6, 9 and 12.
    for (int i = 0; i <= count; ++i) {
        scenery(engine, "BayLine", first + Vec3(i * spacing, 0.04f, 0.f), Shape::Box,
                {0.15f, 0.01f, 5.f}, paint, 0.f, false);
    }
    // The line across the -z end of the 5 m bay lines. The extra 0.15 m is one line width, so it
    // reaches the outer edges of the first and last lines: 4 bays at 3 m give a 12.15 m line
    // centred at 6 m.
    scenery(engine, "BayLine", first + Vec3(0.5f * count * spacing, 0.04f, -2.5f), Shape::Box,
            {count * spacing + 0.15f, 0.01f, 0.15f}, paint, 0.f, false);
}

void fenceLine(eng::Engine& engine, Vec3 from, Vec3 to) {
    const auto steel = look({0.55f, 0.6f, 0.6f, 1.f}, Surface::PaintedMetal, 0.6f);
    const Vec3 span = to - from;
    const float length = glm::length(span);
    // Rounds to the nearest whole number of panels, then stretches or squeezes them to fill the
    // run exactly. A 10 m run gives 3 panels of 3.33 m; a 1 m run would round to 0, so at least
    // one is kept and becomes 1 m long.
    const int panels = std::max(1, static_cast<int>(std::round(length / kPanelLength)));
    const float heading = headingOf(span) - 90.f; // the panel runs along its x
    for (int i = 0; i < panels; ++i) {
        // The half step puts each panel's centre in the middle of its share of the run, and half
        // the height lifts its foot to the ground.
        const Vec3 at = from + span * ((i + 0.5f) / panels) + Vec3(0.f, 0.5f * kFenceHeight, 0.f);
        scenery(engine, "FencePanel", at, Shape::Fence, {length / panels, kFenceHeight, 0.08f},
                steel, heading);
    }
}

// The corners run a, b, c, d round the rectangle, with the gate cut from side a to b. With a half
// width of 20 m and a 6 m gate, that side becomes two runs of 17 m. The gate must stay narrower
// than the side, or the two runs turn back past their corners.
void fenceRing(eng::Engine& engine, Vec3 centre, eng::Vec2 halfSize, float gateWidth) {
    const Vec3 a = centre + Vec3(-halfSize.x, 0.f, -halfSize.y);
    const Vec3 b = centre + Vec3(halfSize.x, 0.f, -halfSize.y);
    const Vec3 c = centre + Vec3(halfSize.x, 0.f, halfSize.y);
    const Vec3 d = centre + Vec3(-halfSize.x, 0.f, halfSize.y);
    const Vec3 gate(0.5f * gateWidth, 0.f, 0.f);
    fenceLine(engine, a, centre + Vec3(0.f, 0.f, -halfSize.y) - gate);
    fenceLine(engine, centre + Vec3(0.f, 0.f, -halfSize.y) + gate, b);
    fenceLine(engine, b, c);
    fenceLine(engine, c, d);
    fenceLine(engine, d, a);
}

void containerRow(eng::Engine& engine, Vec3 at, int count, float headingDegrees, bool stacked) {
    const eng::Vec4 paints[] = {{0.7f, 0.2f, 0.12f, 1.f},
                                {0.12f, 0.35f, 0.6f, 1.f},
                                {0.2f, 0.5f, 0.3f, 1.f},
                                {0.8f, 0.6f, 0.15f, 1.f}};
    const Vec3 size(2.44f, 2.59f, 6.06f);
    const eng::Quat turn = eng::angleAxis(headingDegrees, Vec3(0.f, 1.f, 0.f));
    for (int i = 0; i < count; ++i) {
        // In a stacked row every third column stays one high, so 5 columns get heights 2, 2, 1, 2,
        // 2.
        for (int level = 0; level < (stacked && i % 3 != 2 ? 2 : 1); ++level) {
            // The offset is turned with the heading, so the whole row swings round `at`, the
            // ground point under the first container's centre. Heights are centres: 1.295 m for
            // the lower level and 3.885 m for the upper. The 2.6 m step leaves a 0.16 m gap
            // between the 2.44 m wide boxes.
            const Vec3 offset = turn * Vec3(i * 2.6f, (level + 0.5f) * size.y, 0.f);
            // The colour index shifts by 2 per level, so neither the container above nor the one
            // beside has the same paint. Upper ones are turned 3 degrees more, so the stack looks
            // less regular.
            scenery(engine, "Container", at + offset, Shape::Container, size,
                    look(paints[(i + 2 * level) % 4], Surface::PaintedMetal, 0.4f),
                    headingDegrees + (level == 1 ? 3.f : 0.f));
        }
    }
}

void siteCabin(eng::Engine& engine, Vec3 at, float headingDegrees) {
    const eng::Quat turn = eng::angleAxis(headingDegrees, Vec3(0.f, 1.f, 0.f));
    // scenery() turns a part only about its own centre, so the offset from the cabin's origin has
    // to be turned here as well to keep the door and steps on the same wall.
    const auto place = [&](Vec3 local) { return at + turn * local; };
    scenery(engine, "SiteCabin", place({0.f, 1.35f, 0.f}), Shape::Building, {6.f, 2.6f, 2.5f},
            look({0.92f, 0.9f, 0.82f, 1.f}, Surface::PaintedMetal, 0.3f), headingDegrees);
    // The cabin's wall is at z = 1.25 and the door spans 1.24 to 1.30, so it stands slightly proud
    // instead of sharing the wall's plane.
    scenery(engine, "SiteCabinDoor", place({1.6f, 1.1f, 1.27f}), Shape::BevelBox,
            {0.9f, 2.f, 0.06f}, look({0.2f, 0.3f, 0.5f, 1.f}, Surface::PaintedMetal, 0.4f),
            headingDegrees);
    scenery(engine, "SiteCabinSteps", place({1.6f, 0.1f, 1.6f}), Shape::BevelBox,
            {1.2f, 0.2f, 0.6f}, look({0.5f, 0.5f, 0.5f, 1.f}, Surface::Concrete), headingDegrees);
    scenery(engine, "SiteCabinBase", place({0.f, 0.03f, 0.f}), Shape::Box, {6.4f, 0.06f, 2.9f},
            look({0.55f, 0.55f, 0.53f, 1.f}, Surface::Concrete), headingDegrees);
}

void surroundings(eng::Engine& engine, Vec3 centre, float radius, bool grassToHorizon) {
    const auto grass = look({0.3f, 0.42f, 0.2f, 1.f}, Surface::Grass, 0.05f);
    if (grassToHorizon) {
        // Reaches 3 radii from the centre along each axis, past the farthest hill centre at 1.6
        // radii.
        scenery(engine, "Grassland", centre + Vec3(0.f, -0.04f, 0.f), Shape::Plane,
                {6.f * radius, 1.f, 6.f * radius}, grass, 0.f, false);
    }
    for (int i = 0; i < 9; ++i) { // the hills
        const float angle = glm::radians(40.f * i + 13.f);
        // The remainder cycles through 0, 1, 2, putting the hills at 1.1, 1.35 and 1.6 radii in
        // turn so they don't form an even ring.
        const float distance = radius * (1.1f + 0.25f * static_cast<float>((i * 7) % 3));
        const Vec3 at = centre + distance * Vec3(std::sin(angle), 0.f, std::cos(angle));
        const float width = radius * (0.6f + 0.15f * static_cast<float>(i % 4));
        scenery(engine, "Hill", at, Shape::Sphere, Vec3(width, 0.f, 0.f), grass, 0.f, false)
            .node()
            .setLocalScale(Vec3(1.f, 0.12f + 0.04f * static_cast<float>(i % 3), 1.f));
    }
    const auto concrete = look({0.7f, 0.68f, 0.64f, 1.f}, Surface::Concrete, 0.2f);
    for (int i = 0; i < 6; ++i) { // a town on one side
        // Six buildings from 200 to 270 degrees, which keeps them all on the -x, -z side of the
        // centre.
        const float angle = glm::radians(200.f + 14.f * i);
        const float distance = radius * (0.8f + 0.07f * static_cast<float>(i % 3));
        const Vec3 at = centre + distance * Vec3(std::sin(angle), 0.f, std::cos(angle));
        // Heights run 12, 21, 30, 39, 12, 21 m. The part is placed by its centre, so half of this
        // is added to its y.
        const float height = 12.f + 9.f * static_cast<float>((i * 5) % 4);
        scenery(engine, "Building", at + Vec3(0.f, 0.5f * height, 0.f), Shape::Building,
                {18.f, height, 14.f}, concrete, glm::degrees(angle), false);
    }
}

} // namespace scenes::yard
