/*
 * Builds the meshes for the renderer's shapes out of boxes, bars, cylinders, prisms and lathed
 * profiles, in coordinates centred on the origin with a nominal extent of -0.5 to 0.5 on each
 * axis. partMesh() picks the builder for a shape, and partMeshLowDetail() calls some of the same
 * builders with fewer segments or without small parts, falling back to the full mesh. The trim
 * colour is state on the mesh that builders change between adds, so moving an add call across such
 * a change alters its colour.
 */
#include "app/PartMeshes.h"

#include <cmath>
#include <iterator>

namespace app {

namespace {

using eng::Vec3;
using eng::Vec4;
using Point = ShapeMesh::LathePoint;

constexpr float kPi = 3.14159265358979f;
constexpr Vec4 kPaint = ShapeMesh::kPaint;
constexpr Vec4 kRim{0.72f, 0.73f, 0.75f, 0.f};
constexpr Vec4 kHub{0.38f, 0.39f, 0.41f, 0.f};
constexpr Vec4 kDarkSteel{0.2f, 0.21f, 0.23f, 0.f};
constexpr Vec4 kGlazing{0.1f, 0.14f, 0.18f, 0.f};
constexpr Vec4 kDarkWood{0.33f, 0.21f, 0.1f, 0.f};
constexpr Vec4 kConcrete{0.62f, 0.61f, 0.58f, 0.f};

// Segments round the full meshes' curves and round their lighter forms'.
constexpr int kRoundSegments = 24;
constexpr int kLowRoundSegments = 12;

// The profile is a list of (radius, height) points turned round the y axis. It runs round the
// wall's cross-section, from radius 0.4 to 0.5, and the last point repeats the first; without it
// the inner wall would be missing.
ShapeMesh tube(int segments) {
    ShapeMesh mesh;
    mesh.addLathe(
        {{{0.4f, -0.5f}}, {{0.5f, -0.5f}}, {{0.5f, 0.5f}}, {{0.4f, 0.5f}}, {{0.4f, -0.5f}}},
        segments);
    return mesh;
}

// The profile starts on the axis at one side, runs out over the tread at radius 0.5 and comes back
// to the axis at the other side, which closes the wheel. The two sides' colours mirror each other
// when each colour is taken to cover the stretch from its point to the next, so the return half
// carries them one point earlier.
ShapeMesh tyre(int segments, bool bolts) {
    ShapeMesh mesh;
    mesh.addLathe({{{0.f, -0.4f}, kHub},
                   {{0.2f, -0.4f}, kRim},
                   {{0.31f, -0.46f}, kRim},
                   {{0.33f, -0.5f}},
                   {{0.45f, -0.5f}},
                   {{0.5f, -0.4f}},
                   {{0.5f, 0.4f}},
                   {{0.45f, 0.5f}},
                   {{0.33f, 0.5f}, kRim},
                   {{0.31f, 0.46f}, kRim},
                   {{0.2f, 0.4f}, kHub},
                   {{0.f, 0.4f}}},
                  segments, 0.03f);
    mesh.trim = kDarkSteel;
    // With `bolts` false the condition fails at once and the loop adds nothing.
    for (int i = 0; bolts && i < 6; ++i) {
        // Six bolts stand 60 degrees apart on a circle of radius 0.12; for i = 1 the place is
        // about (0.06, 0, 0.104).
        const float angle = 2.f * kPi * i / 6.f;
        const Vec3 at(0.12f * std::cos(angle), 0.f, 0.12f * std::sin(angle));
        for (float side : {-1.f, 1.f}) {
            // The hub face lies at 0.4, so a bolt 0.03 high centred on 0.415 stands exactly on it,
            // from 0.4 to 0.43.
            mesh.addBox(at + Vec3(0.f, side * 0.415f, 0.f), Vec3(0.05f, 0.03f, 0.05f));
        }
    }
    // The axle stub ends at 0.44, proud of the hub and the bolts but still inside the tyre's 0.5.
    mesh.addCylinder({0.f, -0.44f, 0.f}, {0.f, 0.44f, 0.f}, 0.06f, segments / 2);
    return mesh;
}

// The section runs along z and narrows towards +z. The collar at the far end, 0.92 by 0.96, is
// larger than the narrowed box of 0.78 by 0.82, so it stands out as a lip.
ShapeMesh boomSection() {
    ShapeMesh mesh;
    mesh.addTaperedBox({0.86f, 0.9f}, {0.78f, 0.82f}, -0.5f, 0.44f);
    for (float side : {-1.f, 1.f}) { // the flange plates
        mesh.addTaperedBox({1.f, 0.07f}, {0.9f, 0.07f}, -0.5f, 0.44f, {0.f, side * 0.45f});
    }
    mesh.trim = kDarkSteel;
    for (float side : {-1.f, 1.f}) { // the side plates' weld line
        mesh.addTaperedBox({0.03f, 0.05f}, {0.03f, 0.05f}, -0.45f, 0.4f, {side * 0.43f, 0.f});
    }
    mesh.addTaperedBox({0.92f, 0.96f}, {0.92f, 0.96f}, 0.44f, 0.5f); // the end collar
    return mesh;
}

ShapeMesh lattice() {
    ShapeMesh mesh;
    // Bars 0.1 thick centred on 0.45 end at 0.5, the edge of the unit box.
    const float c = 0.45f;
    const Vec3 corners[4] = {{-c, 0.f, -c}, {c, 0.f, -c}, {c, 0.f, c}, {-c, 0.f, c}};
    for (const Vec3& at : corners) {
        mesh.addBar(at + Vec3(0.f, -0.5f, 0.f), at + Vec3(0.f, 0.5f, 0.f), 0.1f);
    }
    // Each side gets a cross bar at the bottom and one zigzag: from corner a at -0.45 to corner b
    // at half height and back to a at 0.45. The corners are listed in order round the square and
    // the index wraps, so side 3 joins corner 3 to corner 0.
    for (int side = 0; side < 4; ++side) {
        const Vec3 a = corners[side];
        const Vec3 b = corners[(side + 1) % 4];
        mesh.addBar(a + Vec3(0.f, -0.45f, 0.f), b + Vec3(0.f, -0.45f, 0.f), 0.06f);
        mesh.addBar(a + Vec3(0.f, -0.45f, 0.f), b + Vec3(0.f, 0.f, 0.f), 0.06f);
        mesh.addBar(b + Vec3(0.f, 0.f, 0.f), a + Vec3(0.f, 0.45f, 0.f), 0.06f);
    }
    return mesh;
}

ShapeMesh cabin() {
    ShapeMesh mesh;
    mesh.addBevelBox({0.f, -0.05f, -0.05f}, {1.f, 0.9f, 0.9f}, 0.05f);
    mesh.addBox({0.f, 0.45f, -0.05f}, {0.96f, 0.1f, 0.92f}); // the roof
    mesh.trim = kGlazing;
    // The body's front face is at z = 0.4 and the glass reaches from 0.395 to 0.415, so it stands
    // a little proud. Glass in the same plane as the body would flicker.
    mesh.addBox({0.f, 0.14f, 0.405f}, {0.84f, 0.44f, 0.02f}); // the windscreen
    for (float side : {-1.f, 1.f}) {
        mesh.addBox({side * 0.5f, 0.14f, 0.02f}, {0.02f, 0.4f, 0.58f});
        mesh.addBox({side * 0.5f, 0.14f, -0.38f}, {0.02f, 0.4f, 0.16f});
    }
    mesh.addBox({0.f, 0.14f, -0.5f}, {0.6f, 0.3f, 0.02f}); // the rear window
    mesh.trim = kDarkSteel;
    mesh.addBox({0.f, -0.37f, 0.43f}, {0.8f, 0.22f, 0.06f}); // the grille
    for (float side : {-1.f, 1.f}) {
        mesh.addBox({side * 0.505f, -0.2f, -0.12f}, {0.01f, 0.5f, 0.015f}); // the door seam
        mesh.addBox({side * 0.48f, -0.2f, 0.2f}, {0.03f, 0.03f, 0.12f}); // the door handle
    }
    return mesh;
}

ShapeMesh crate() {
    ShapeMesh mesh;
    mesh.addBox(Vec3(0.f), Vec3(0.96f));
    mesh.trim = kDarkWood;
    const float e = 0.45f;
    // Each of the four sign pairs places one post along y, one bar along x and one along z, which
    // makes the cube's twelve edges. They reach 0.5 while the inner box stops at 0.48, so the
    // panels look set back.
    for (float a : {-e, e}) {
        for (float b : {-e, e}) {
            mesh.addBox({a, 0.f, b}, {0.1f, 1.f, 0.1f});
            mesh.addBox({0.f, a, b}, {1.f, 0.1f, 0.1f});
            mesh.addBox({a, b, 0.f}, {0.1f, 0.1f, 1.f});
        }
    }
    // The braces go on the four upright sides; top and bottom get none.
    for (float side : {-1.f, 1.f}) { // the diagonal braces
        mesh.addBar({-e, -e, side * 0.49f}, {e, e, side * 0.49f}, 0.08f);
        mesh.addBar({side * 0.49f, -e, -e}, {side * 0.49f, e, e}, 0.08f);
    }
    return mesh;
}

// Three layers fill the height without overlap: bottom boards from -0.5 to -0.28, runners up to
// 0.28 and deck boards up to 0.5. Change one thickness and the neighbours' centres must move with
// it.
ShapeMesh pallet() {
    ShapeMesh mesh;
    for (int i = 0; i < 5; ++i) { // the deck boards
        // Boards 0.16 wide at steps of 0.21 leave gaps of 0.05, and the outer two end at 0.5.
        mesh.addBox({0.f, 0.39f, -0.42f + 0.21f * i}, {1.f, 0.22f, 0.16f});
    }
    for (float z : {-0.42f, 0.f, 0.42f}) { // the runners
        mesh.addBox({0.f, 0.f, z}, {0.98f, 0.56f, 0.16f});
    }
    mesh.trim = kDarkWood;
    for (float x : {-0.42f, 0.f, 0.42f}) { // the bottom boards
        mesh.addBox({x, -0.39f, 0.f}, {0.16f, 0.22f, 1.f});
    }
    return mesh;
}

ShapeMesh hookBlock(int segments) {
    ShapeMesh mesh;
    for (float side : {-1.f, 1.f}) {
        mesh.addBevelBox({side * 0.3f, 0.2f, 0.f}, {0.12f, 0.58f, 0.9f}, 0.03f);
    }
    mesh.trim = kRim;
    for (float x : {-0.12f, 0.12f}) { // the sheaves
        // The sheaves span 0.04 to 0.2 on either side of the middle, clear of the cheek plates
        // that begin at 0.24.
        mesh.addCylinder({x - 0.08f, 0.25f, 0.f}, {x + 0.08f, 0.25f, 0.f}, 0.3f, segments);
    }
    mesh.addCylinder({-0.38f, 0.25f, 0.f}, {0.38f, 0.25f, 0.f}, 0.06f, segments / 2); // the axle
    mesh.trim = kDarkSteel;
    mesh.addCylinder({0.f, -0.1f, 0.f}, {0.f, -0.24f, 0.f}, 0.07f, segments / 2); // the shank
    const Vec3 centre(0.f, -0.36f, 0.04f);
    const float radius = 0.12f;
    Vec3 previous(0.f, -0.24f, 0.f);
    for (int i = 0; i <= 8; ++i) { // the hook, round from its shank to its tip
        // The angle goes from 90 to 324 degrees. The first point is (0, -0.24, 0.04), so the first
        // bar is a short link from the shank; the arc then swings out to +z, under the centre and
        // up to the tip on the -z side.
        const float angle = kPi * (0.5f + 1.3f * i / 8.f);
        const Vec3 point = centre + radius * Vec3(0.f, std::sin(angle), -std::cos(angle));
        mesh.addBar(previous, point, 0.08f);
        previous = point;
    }
    return mesh;
}

// `gaps` between the mesh bars; fewer gaps draw wider bars, so that from afar the mesh covers
// as much.
ShapeMesh fence(int gaps) {
    ShapeMesh mesh;
    for (float x : {-0.485f, 0.485f}) {
        mesh.addBox({x, 0.f, 0.f}, {0.03f, 1.f, 1.f});
    }
    for (float y : {-0.42f, 0.45f}) {
        mesh.addBox({0.f, y, 0.f}, {1.f, 0.03f, 0.5f});
    }
    // The total bar width stays about the same: 12 gaps give 11 bars of 0.008, or 0.088, and 6
    // gaps give 5 bars of 0.016, or 0.08.
    const float width = 0.096f / static_cast<float>(gaps);
    // The count leaves out both ends, where the posts already stand.
    for (int i = 1; i < gaps; ++i) { // the mesh bars
        mesh.addBox({-0.5f + static_cast<float>(i) / static_cast<float>(gaps), 0.f, 0.f},
                    {width, 0.86f, 0.25f});
    }
    return mesh;
}

ShapeMesh container(bool ribs) {
    ShapeMesh mesh;
    mesh.addBox(Vec3(0.f), {0.95f, 0.94f, 0.98f});
    for (int i = 0; ribs && i < 14; ++i) { // the corrugation
        // Fourteen ribs need thirteen steps, so dividing by 13 puts the first at -0.47 and the
        // last at 0.47.
        const float z = -0.47f + 0.94f * i / 13.f;
        for (float side : {-1.f, 1.f}) {
            mesh.addBox({side * 0.48f, 0.f, z}, {0.02f, 0.88f, 0.018f});
        }
    }
    mesh.trim = kDarkSteel;
    for (float x : {-0.47f, 0.47f}) {
        for (float z : {-0.485f, 0.485f}) {
            mesh.addBox({x, 0.f, z}, {0.06f, 1.f, 0.03f}); // the corner posts
        }
        for (float y : {-0.47f, 0.47f}) {
            mesh.addBox({x, y, 0.f}, {0.06f, 0.06f, 1.f}); // the rails
        }
    }
    mesh.trim = kRim;
    // The bars sit on the -z end alone, which makes that end the door end.
    for (float x : {-0.32f, -0.12f, 0.12f, 0.32f}) { // the door bars
        mesh.addBox({x, 0.f, -0.495f}, {0.015f, 0.86f, 0.02f});
    }
    return mesh;
}

ShapeMesh building() {
    ShapeMesh mesh;
    mesh.addBox(Vec3(0.f), {0.96f, 1.f, 0.96f});
    mesh.trim = kGlazing;
    for (int floor = 0; floor < 4; ++floor) {
        // One slab through the whole building, 0.01 wider than the walls, shows as a window band
        // on all four sides at once. The bands are centred at -0.32, -0.1, 0.12 and 0.34.
        mesh.addBox({0.f, -0.32f + 0.22f * floor, 0.f}, {0.97f, 0.09f, 0.97f});
    }
    mesh.trim = kConcrete;
    mesh.addBox({0.f, 0.48f, 0.f}, {1.f, 0.04f, 1.f});
    return mesh;
}

ShapeMesh roadMarking() {
    ShapeMesh mesh;
    const float w = 0.05f;
    for (float side : {-1.f, 1.f}) {
        mesh.addBox({0.f, 0.f, side * (0.5f - w / 2.f)}, {1.f, 1.f, w});
        // These two strips are shortened by a strip width at each end, to 0.9, so they meet the
        // other two without overlapping in the corners.
        mesh.addBox({side * (0.5f - w / 2.f), 0.f, 0.f}, {w, 1.f, 1.f - 2.f * w});
    }
    for (float x : {-1.f, 1.f}) { // the corner marks
        for (float z : {-1.f, 1.f}) {
            mesh.addBar({x * 0.38f, 0.f, z * 0.26f}, {x * 0.26f, 0.f, z * 0.38f}, w);
        }
    }
    return mesh;
}

// Open at +z and +y: a shell bent from the top of the back down round the heel to the cutting
// edge, side plates, and teeth along the edge.
ShapeMesh bucket() {
    ShapeMesh mesh;
    using eng::Vec2;
    const float wall = 0.07f;
    const Vec2 shell[] = {
        {0.4f, -0.5f}, {-0.28f, -0.5f}, {-0.44f, -0.42f}, {-0.5f, -0.24f}, {-0.5f, 0.5f}};
    for (std::size_t i = 0; i + 1 < std::size(shell); ++i) { // (z, y), the inside up and forward
        // The inward side is `along` turned a quarter: the floor runs towards -z, (-1, 0), which
        // gives (0, 1), up; the back runs up, (0, 1), which gives (1, 0), forward. Listing the
        // points in the opposite order would put the wall outside. Two equal neighbouring points
        // have no direction to normalize.
        const Vec2 along = glm::normalize(shell[i + 1] - shell[i]);
        const Vec2 in = wall * Vec2(along.y, -along.x);
        mesh.addPrism({shell[i], shell[i + 1], shell[i + 1] + in, shell[i] + in}, -0.47f, 0.47f);
    }
    const std::vector<Vec2> side{{-0.5f, 0.5f},  {-0.5f, -0.24f}, {-0.44f, -0.42f}, {-0.28f, -0.5f},
                                 {0.42f, -0.5f}, {0.42f, -0.4f},  {-0.12f, 0.5f}};
    // The shell stops at 0.47 on both sides, which leaves exactly the 0.03 each side plate takes.
    for (float x : {-0.5f, 0.47f}) {
        mesh.addPrism(side, x, x + 0.03f);
    }
    mesh.trim = kDarkSteel;
    mesh.addBox({0.f, -0.47f, 0.4f}, {0.94f, 0.06f, 0.06f}); // the cutting edge
    mesh.addBox({0.f, 0.47f, -0.47f}, {0.94f, 0.06f, 0.06f}); // the top lip
    for (int i = 0; i < 7; ++i) { // the teeth
        const float x = -0.42f + 0.84f * static_cast<float>(i) / 6.f;
        // Each tooth starts at z = 0.38, inside the cutting edge that spans 0.37 to 0.43, so no
        // gap shows at its root, and tapers to the front at 0.5.
        mesh.addTaperedBox({0.07f, 0.06f}, {0.035f, 0.02f}, 0.38f, 0.5f, {x, -0.47f});
    }
    return mesh;
}

// An operator's cab facing +z, glazed all round: a panelled base, four corner pillars, a
// window on each side and a roof with an overhang.
ShapeMesh operatorCab() {
    ShapeMesh mesh;
    mesh.addBevelBox({0.f, -0.33f, 0.f}, {0.94f, 0.34f, 0.94f}, 0.03f); // the base panels
    mesh.addBevelBox({0.f, 0.45f, 0.f}, {1.f, 0.1f, 1.f}, 0.03f); // the roof
    for (float x : {-0.44f, 0.44f}) {
        for (float z : {-0.44f, 0.44f}) {
            // The pillars run from -0.3, inside the base that ends at -0.16, up to the underside
            // of the roof at 0.4.
            mesh.addBox({x, 0.05f, z}, {0.06f, 0.7f, 0.06f}); // the pillars
        }
    }
    mesh.trim = kGlazing;
    mesh.addBox({0.f, 0.06f, 0.45f}, {0.84f, 0.72f, 0.02f}); // the windscreen
    mesh.addBox({0.f, 0.06f, -0.45f}, {0.84f, 0.72f, 0.02f}); // the rear window
    for (float x : {-0.45f, 0.45f}) {
        mesh.addBox({x, 0.06f, 0.f}, {0.02f, 0.72f, 0.84f});
    }
    mesh.trim = kDarkSteel;
    for (float x : {-0.47f, 0.47f}) {
        mesh.addBox({x, 0.05f, 0.f}, {0.02f, 0.03f, 0.86f}); // the side window rail
        mesh.addBox({x, -0.22f, 0.1f}, {0.03f, 0.03f, 0.1f}); // the door handle
    }
    mesh.addBar({-0.2f, -0.12f, 0.47f}, {0.05f, 0.28f, 0.47f}, 0.015f); // the wiper
    return mesh;
}

} // namespace

ShapeMesh partMesh(eng::Renderer::Shape shape) {
    using Shape = eng::Renderer::Shape;
    // There is no default case, so a compiler can warn about a shape left out here. The return
    // after the switch answers a value that matches no case with an empty mesh.
    switch (shape) {
    case Shape::Box:
        return ShapeMesh::box();
    case Shape::Cylinder:
        return ShapeMesh::cylinder(kRoundSegments);
    case Shape::Sphere:
        return ShapeMesh::sphere(kRoundSegments, 16);
    case Shape::Plane:
        return ShapeMesh::plane();
    case Shape::Capsule:
        return {};
    case Shape::BevelBox: {
        ShapeMesh mesh;
        mesh.addBevelBox(Vec3(0.f), Vec3(1.f), 0.06f);
        return mesh;
    }
    case Shape::Tube:
        return tube(kRoundSegments);
    case Shape::Tyre:
        return tyre(kRoundSegments, true);
    case Shape::BoomSection:
        return boomSection();
    case Shape::Lattice:
        return lattice();
    case Shape::Cabin:
        return cabin();
    case Shape::Crate:
        return crate();
    case Shape::Pallet:
        return pallet();
    case Shape::HookBlock:
        return hookBlock(20);
    case Shape::Fence:
        return fence(12);
    case Shape::Container:
        return container(true);
    case Shape::Building:
        return building();
    case Shape::RoadMarking:
        return roadMarking();
    case Shape::Bucket:
        return bucket();
    case Shape::OperatorCab:
        return operatorCab();
    }
    return {};
}

ShapeMesh partMeshLowDetail(eng::Renderer::Shape shape) {
    using Shape = eng::Renderer::Shape;
    // A new shape works here without a case of its own, since the default hands out its full mesh;
    // the capsule's empty mesh comes the same way.
    switch (shape) {
    case Shape::Cylinder:
        return ShapeMesh::cylinder(kLowRoundSegments);
    case Shape::Sphere:
        return ShapeMesh::sphere(kLowRoundSegments, 8);
    case Shape::Tube:
        return tube(kLowRoundSegments);
    case Shape::Tyre:
        return tyre(kLowRoundSegments, false);
    case Shape::HookBlock:
        return hookBlock(10);
    case Shape::Container:
        return container(false);
    case Shape::Fence:
        return fence(6);
    default:
        return partMesh(shape);
    }
}

} // namespace app
