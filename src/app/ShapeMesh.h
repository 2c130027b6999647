#pragma once

#include "platform/math/Types.h"

#include <cstdint>
#include <vector>

namespace app {

// Triangles of a shape in its unit box, with outward normals and faces wound counter-clockwise
// seen from outside. Each vertex carries a trim: an sRGB colour and a paint weight, 1 taking the
// material's colour and 0 the trim colour. The factories give the basic solids (a box of edge 1,
// a cylinder of diameter and height 1 along y, a sphere of diameter 1, a 1 x 1 plane in x-z
// facing +y); the add functions let the procedural parts be assembled from pieces.
struct ShapeMesh {
    struct Vertex {
        eng::Vec3 position;
        eng::Vec3 normal;
        eng::Vec4 trim;
    };
    static constexpr eng::Vec4 kPaint{1.f, 1.f, 1.f, 1.f};

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    eng::Vec4 trim = kPaint; // the trim of the vertices added next

    static ShapeMesh box();
    static ShapeMesh cylinder(int segments = 24);
    static ShapeMesh sphere(int segments = 24, int rings = 16);
    static ShapeMesh plane();

    std::uint32_t add(eng::Vec3 position, eng::Vec3 normal);
    // Adds the triangle, turned if needed so that it faces along its vertices' normals.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    // An axis-aligned box of `size` around `center`.
    void addBox(eng::Vec3 center, eng::Vec3 size);
    // A box of square section `thickness` from `a` to `b` (bars, braces, rails).
    void addBar(eng::Vec3 a, eng::Vec3 b, float thickness);
    // A cylinder of `radius` from `a` to `b`, closed by flat caps when `caps`.
    void addCylinder(eng::Vec3 a, eng::Vec3 b, float radius, int segments, bool caps = true);
    // One point of a lathe profile: (radius, height) and the trim of the edge to the next.
    struct LathePoint {
        eng::Vec2 point;
        eng::Vec4 trim = kPaint;
    };
    // A solid of revolution round the y axis through `profile`, whose outside lies to the
    // right of its direction in (radius, height). A `treadDepth` above 0 cuts every second
    // segment of the outermost edges that deep (tyre treads).
    void addLathe(const std::vector<LathePoint>& profile, int segments, float treadDepth = 0.f);
    // A quad facing away from `inside`.
    void addFace(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, eng::Vec3 d, eng::Vec3 inside);
    // A box with chamfered edges of `bevel` (absolute, less than half the smallest edge).
    void addBevelBox(eng::Vec3 center, eng::Vec3 size, float bevel);
    // A box tapering along z from `nearSize` (x, y at z = z0) to `farSize` (at z = z1).
    void addTaperedBox(eng::Vec2 nearSize, eng::Vec2 farSize, float z0, float z1,
                       eng::Vec2 offset = eng::Vec2(0.f));
    // A plate across x from x0 to x1 whose side outline is the convex polygon `outline` of
    // (z, y) points (side plates, bent shell pieces).
    void addPrism(const std::vector<eng::Vec2>& outline, float x0, float x1);
};

} // namespace app
