/*
 * Lays the level's ground: a square slab with its top at height 0, a fenced yard sized to whatever
 * the layout places, walls along the slab's rim and one sun. buildGround is the entry point and
 * calls the other two builders in turn. The yard follows the layout's positions, while the slab
 * and walls are fixed about the world's origin, so a layout spread too far would push the yard
 * past the walls.
 */
#include "platform/ui/Light.h"
#include "scenes/SceneKit.h"
#include "scenes/YardDressing.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"

namespace scenes {

namespace {

using eng::Vec3;

constexpr float kGroundSize = 400.f; // m, square
constexpr float kGroundThickness = 1.f;
constexpr float kPavedMargin = 14.f; // m of pavement round the machines, zones and cargo
constexpr float kFenceMargin = 6.f; // m from the pavement's edge to the fence
constexpr float kGateWidth = 14.f;

// The pavement: the rectangle round everything the level places, with a margin.
void buildYard(LevelParts& parts) {
    eng::Engine& engine = parts.engine;
    const TruckCraneLayout& layout = parts.layout;
    // Starting from a placed object rather than from zero keeps the rectangle from being stretched
    // to the world's origin.
    Vec3 low = layout.crane.position;
    Vec3 high = low;
    const auto include = [&](Vec3 point, Vec3 size) {
        low = glm::min(low, point - 0.5f * size);
        high = glm::max(high, point + 0.5f * size);
    };
    // With zero size the truck, like the crane, counts as a point, so only the margin leaves room
    // for its body.
    include(layout.truck.position, Vec3(0.f));
    for (const auto& zone : layout.zones) {
        include(zone.center, zone.size);
    }
    for (const auto& cargo : layout.cargo) {
        include(cargo.position, cargo.size);
    }
    low -= Vec3(kPavedMargin, 0.f, kPavedMargin);
    high += Vec3(kPavedMargin, 0.f, kPavedMargin);
    const Vec3 centre(0.5f * (low.x + high.x), 0.f, 0.5f * (low.z + high.z));
    const eng::Vec2 size(high.x - low.x, high.z - low.z);
    yard::pavement(engine, centre, size);
    yard::parkingBays(engine, Vec3(low.x + 4.f, 0.f, high.z - 4.f), 4, 4.f);

    // Half extents from the centre, with y standing for the z direction: a 60 by 40 m pavement
    // gives 36 by 26.
    const eng::Vec2 fence = 0.5f * size + eng::Vec2(kFenceMargin);
    yard::fenceRing(engine, centre, fence, kGateWidth);
    yard::dirtPatch(engine, centre + Vec3(0.f, 0.f, -fence.y - 10.f), {kGateWidth + 6.f, 24.f},
                    0.f);
    yard::dirtPatch(engine, centre + Vec3(fence.x + 14.f, 0.f, 6.f), {22.f, 30.f}, 12.f);
    // low and high already hold the paved margin, so adding kFenceMargin gives the fence line;
    // this row is placed 5 m beyond it.
    yard::containerRow(engine, Vec3(high.x + kFenceMargin + 5.f, 0.f, low.z), 5, 90.f, true);
    yard::containerRow(engine, Vec3(low.x, 0.f, high.z + kFenceMargin + 5.f), 4, 0.f, false);
    yard::siteCabin(engine, Vec3(low.x - kFenceMargin - 6.f, 0.f, centre.z), 90.f);
    yard::siteCabin(engine, Vec3(low.x - kFenceMargin - 6.f, 0.f, centre.z + 8.f), 90.f);
    yard::surroundings(engine, centre, 0.6f * kGroundSize, false);
}

} // namespace

// Walls along the ground's edges, so no vehicle drives off the level and falls.
void buildEdgeBarriers(LevelParts& parts) {
    constexpr float kHeight = 2.f;
    constexpr float kThickness = 1.f;
    // 200 - 1 = 199, so each wall spans 198.5 to 199.5 and stands wholly on the slab.
    const float reach = 0.5f * kGroundSize - kThickness;
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;
        const float sign = side % 2 == 0 ? 1.f : -1.f;
        const Vec3 at = alongX ? Vec3(0.f, 0.5f * kHeight, sign * reach)
                               : Vec3(sign * reach, 0.5f * kHeight, 0.f);
        const Vec3 size = alongX ? Vec3(kGroundSize, kHeight, kThickness)
                                 : Vec3(kThickness, kHeight, kGroundSize);
        eng::GameObject& wall =
            box(parts.engine, "EdgeBarrier", nullptr, at, size, parts.looks.darkSteel);
        boxCollider(wall, size);
    }
}

void buildGround(LevelParts& parts) {
    const Vec3 size(kGroundSize, kGroundThickness, kGroundSize);
    eng::GameObject& ground =
        box(parts.engine, "Ground", nullptr, Vec3(0.f, -kGroundThickness / 2.f, 0.f), size,
            parts.looks.ground);
    boxCollider(ground, size);
    buildYard(parts);
    buildEdgeBarriers(parts);

    eng::GameObject& sun = node(parts.engine, "Sun", nullptr, Vec3(0.f, 50.f, 0.f));
    // A directional light shines by its rotation alone; the node's height doesn't affect it.
    sun.node().setEulerAngles(Vec3(50.f, 30.f, 0.f));
    auto& light = sun.addComponent<eng::Light>();
    light.type = eng::LightType::Directional;
    light.color = eng::Vec4(1.f, 0.97f, 0.9f, 1.f);
    light.intensity = 1.f;
    light.castShadows = true;
}

} // namespace scenes
