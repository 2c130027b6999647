/*
 * Builds triangle meshes for basic solids and for pieces that are joined into larger parts.
 * Vertices enter through add, which stamps them with the current trim, and indices through
 * triangle, which corrects the winding from the vertex normals, so the builders may list corners
 * in either direction. Flat quads mostly go through addFace, which finds the normal by looking
 * away from a point inside the solid; curved surfaces supply their own normals. The add functions
 * append to the same two lists, so earlier pieces stay valid.
 */
#include "app/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr float kPi = 3.14159265358979f;

// Two unit vectors square to `axis` and to each other.
void basis(eng::Vec3 axis, eng::Vec3& u, eng::Vec3& v) {
    // A helper nearly parallel to the axis would give a cross product close to zero, which cannot
    // be normalised reliably. A steep axis therefore uses x: for (0, 1, 0), u becomes (0, 0, -1)
    // and v (-1, 0, 0).
    const eng::Vec3 helper =
        std::abs(axis.y) < 0.9f ? eng::Vec3(0.f, 1.f, 0.f) : eng::Vec3(1.f, 0.f, 0.f);
    u = glm::normalize(glm::cross(axis, helper));
    // Already of unit length, because axis and u are unit vectors at right angles. This relies on
    // the caller passing a unit axis.
    v = glm::cross(axis, u);
}

} // namespace

std::uint32_t ShapeMesh::add(eng::Vec3 position, eng::Vec3 normal) {
    vertices.push_back({position, normal, trim});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void ShapeMesh::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const eng::Vec3 pa = vertices[a].position;
    const eng::Vec3 face = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
    // Only the sign of the dot product matters, so the sum of the normals need not be averaged.
    // For corners (0,0,0), (1,0,0), (0,1,0) the face points to +z: normals along +z keep the
    // order, normals along -z swap b and c.
    const eng::Vec3 outward = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    if (glm::dot(face, outward) < 0.f) {
        std::swap(b, c);
    }
    indices.insert(indices.end(), {a, b, c});
}

// The corners must follow the outline, as the quad is split along the diagonal from a to c; a
// zigzag order would give overlapping triangles.
void ShapeMesh::quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

void ShapeMesh::addFace(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, eng::Vec3 d, eng::Vec3 inside) {
    eng::Vec3 normal = glm::cross(b - a, c - a);
    // When a, b and c lie on one line or coincide, the other half of the quad may still have area.
    // If both halves are empty there is no normal and nothing is added. A tapered box with a far
    // size of zero drops its far face this way.
    if (glm::length(normal) < 1e-12f) {
        normal = glm::cross(c - a, d - a);
    }
    if (glm::length(normal) < 1e-12f) {
        return;
    }
    normal = glm::normalize(normal);
    // Compares the normal with the direction from `inside` to the middle of the face. `inside`
    // must lie off the plane of the face, or the sign means nothing.
    if (glm::dot(normal, 0.25f * (a + b + c + d) - inside) < 0.f) {
        normal = -normal;
    }
    // Four new vertices per face keep the edges sharp, since neighbours share no normals. C++
    // leaves the order of the add calls open, but each returns its own index, so the quad is right
    // either way.
    quad(add(a, normal), add(b, normal), add(c, normal), add(d, normal));
}

ShapeMesh ShapeMesh::box() {
    ShapeMesh mesh;
    mesh.addBox(eng::Vec3(0.f), eng::Vec3(1.f));
    return mesh;
}

void ShapeMesh::addBox(eng::Vec3 center, eng::Vec3 size) {
    addTaperedBox({size.x, size.y}, {size.x, size.y}, center.z - 0.5f * size.z,
                  center.z + 0.5f * size.z, {center.x, center.y});
}

void ShapeMesh::addTaperedBox(eng::Vec2 nearSize, eng::Vec2 farSize, float z0, float z1,
                              eng::Vec2 offset) {
    // The bits of i choose the side: 1 for +x, 2 for +y, 4 for the far end. Corner 5 (4 + 1) is at
    // +x, -y, z1.
    const auto corner = [&](int i) {
        const eng::Vec2 half = 0.5f * ((i & 4) != 0 ? farSize : nearSize);
        return eng::Vec3(offset.x + ((i & 1) != 0 ? half.x : -half.x),
                         offset.y + ((i & 2) != 0 ? half.y : -half.y), (i & 4) != 0 ? z1 : z0);
    };
    const eng::Vec3 inside(offset, 0.5f * (z0 + z1));
    // Each row walks round its face, hence 0, 1, 3, 2 rather than 0, 1, 2, 3.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        addFace(corner(f[0]), corner(f[1]), corner(f[2]), corner(f[3]), inside);
    }
}

void ShapeMesh::addBar(eng::Vec3 a, eng::Vec3 b, float thickness) {
    const float length = glm::length(b - a);
    // Too short to have a direction; dividing by the length would give useless numbers.
    if (length < 1e-6f) {
        return;
    }
    const eng::Vec3 axis = (b - a) / length;
    eng::Vec3 u;
    eng::Vec3 v;
    basis(axis, u, v);
    // Half the thickness, because the corners lie at plus and minus u and v.
    u *= 0.5f * thickness;
    v *= 0.5f * thickness;
    const auto corner = [&](int i) {
        return ((i & 4) != 0 ? b : a) + ((i & 1) != 0 ? u : -u) + ((i & 2) != 0 ? v : -v);
    };
    const eng::Vec3 inside = 0.5f * (a + b);
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        addFace(corner(f[0]), corner(f[1]), corner(f[2]), corner(f[3]), inside);
    }
}

void ShapeMesh::addCylinder(eng::Vec3 a, eng::Vec3 b, float radius, int segments, bool caps) {
    const float length = glm::length(b - a);
    if (length < 1e-6f || segments < 3) {
        return;
    }
    const eng::Vec3 axis = (b - a) / length;
    eng::Vec3 u;
    eng::Vec3 v;
    basis(axis, u, v);
    for (int i = 0; i < segments; ++i) {
        // Evaluated from the left in float, so the division by `segments` is not an integer one.
        const float a0 = 2.f * kPi * i / segments;
        const float a1 = 2.f * kPi * (i + 1) / segments;
        const eng::Vec3 n0 = std::cos(a0) * u + std::sin(a0) * v;
        const eng::Vec3 n1 = std::cos(a1) * u + std::sin(a1) * v;
        // The sides take radial normals and so shade as round. Segments share no vertices: with
        // caps each adds 10 vertices and 4 triangles, so 24 segments make 240 and 96.
        quad(add(a + radius * n0, n0), add(a + radius * n1, n1), add(b + radius * n1, n1),
             add(b + radius * n0, n0));
        if (caps) {
            // The caps need their own vertices, since their normals run along the axis and not
            // outwards.
            triangle(add(b, axis), add(b + radius * n0, axis), add(b + radius * n1, axis));
            triangle(add(a, -axis), add(a + radius * n0, -axis), add(a + radius * n1, -axis));
        }
    }
}

// Sweeps each profile edge round the axis as a band of quads. Neighbouring profile points must
// differ, because the normal of an edge comes from its direction.
void ShapeMesh::addLathe(const std::vector<LathePoint>& profile, int segments, float treadDepth) {
    float outermost = 0.f;
    for (const LathePoint& p : profile) {
        outermost = std::max(outermost, p.point.x);
    }
    // Both ends must lie at the largest radius. With radii 0.3, 0.5, 0.5, 0.3 only the middle edge
    // gets treads.
    const auto isTread = [&](std::size_t edge) {
        return treadDepth > 0.f && profile[edge].point.x > outermost - 1e-5f &&
               profile[edge + 1].point.x > outermost - 1e-5f;
    };
    const auto at = [](eng::Vec2 p, float angle) {
        return eng::Vec3(p.x * std::cos(angle), p.y, p.x * std::sin(angle));
    };
    // Written as edge + 1 because size() is unsigned and size() - 1 would wrap round for an empty
    // profile.
    for (std::size_t edge = 0; edge + 1 < profile.size(); ++edge) {
        trim = profile[edge].trim;
        const eng::Vec2 p0 = profile[edge].point;
        const eng::Vec2 p1 = profile[edge + 1].point;
        const eng::Vec2 along = p1 - p0;
        // The edge direction turned a quarter clockwise: going straight up, (0, 1), gives (1, 0),
        // away from the axis.
        const eng::Vec2 outward = glm::normalize(eng::Vec2(along.y, -along.x));
        for (int i = 0; i < segments; ++i) {
            const float a0 = 2.f * kPi * i / segments;
            const float a1 = 2.f * kPi * (i + 1) / segments;
            // Odd segments are sunk. An even segment count keeps the pattern regular; with 7,
            // segments 6 and 0 would be two raised neighbours.
            const bool cut = isTread(edge) && i % 2 == 1;
            const eng::Vec2 shift(cut ? -treadDepth : 0.f, 0.f);
            const auto normal = [&](float angle) {
                return eng::Vec3(outward.x * std::cos(angle), outward.y,
                                 outward.x * std::sin(angle));
            };
            quad(add(at(p0 + shift, a0), normal(a0)), add(at(p0 + shift, a1), normal(a1)),
                 add(at(p1 + shift, a1), normal(a1)), add(at(p1 + shift, a0), normal(a0)));
            if (cut) { // the walls of the groove
                const eng::Vec2 low = p0 + shift;
                const eng::Vec2 lowEnd = p1 + shift;
                for (float angle : {a0, a1}) {
                    const eng::Vec3 centre =
                        at(eng::Vec2(outermost, 0.5f * (p0.y + p1.y)), 0.5f * (a0 + a1));
                    addFace(at(low, angle), at(p0, angle), at(p1, angle), at(lowEnd, angle),
                            centre);
                }
            }
        }
    }
    // Goes back to kPaint and not to the trim set before the call, so a caller wanting another
    // trim must set it again.
    trim = kPaint;
}

void ShapeMesh::addBevelBox(eng::Vec3 center, eng::Vec3 size, float bevel) {
    const eng::Vec3 half = 0.5f * size;
    // Faces stop short of the edges by `bevel`, leaving room for 12 chamfers and 8 corner
    // triangles.
    const eng::Vec3 inner = half - eng::Vec3(bevel);
    // The point of the face across `axis` on side `s`, at signs (su, sv) of the other axes.
    const auto facePoint = [&](int axis, float s, float su, float sv) {
        eng::Vec3 p;
        p[axis] = s * half[axis];
        p[(axis + 1) % 3] = su * inner[(axis + 1) % 3];
        p[(axis + 2) % 3] = sv * inner[(axis + 2) % 3];
        return center + p;
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        for (float s : {-1.f, 1.f}) {
            addFace(facePoint(axis, s, -1, -1), facePoint(axis, s, 1, -1), facePoint(axis, s, 1, 1),
                    facePoint(axis, s, -1, 1), center);
            // The chamfer between this face and the face across u on side su, along v.
            for (float su : {-1.f, 1.f}) {
                // For half size 1 and bevel 0.1, with axis x and both signs positive, a and b lie
                // at x = 1, y = 0.9, and c and d at x = 0.9, y = 1. Pairing each axis only with
                // the next one makes every edge once.
                const eng::Vec3 a = facePoint(axis, s, su, -1);
                const eng::Vec3 b = facePoint(axis, s, su, 1);
                eng::Vec3 c = b;
                eng::Vec3 d = a;
                c[axis] = d[axis] = center[axis] + s * inner[axis];
                c[u] = d[u] = center[u] + su * half[u];
                addFace(a, b, c, d, center);
            }
        }
    }
    for (int corner = 0; corner < 8; ++corner) {
        const eng::Vec3 sign((corner & 1) != 0 ? 1.f : -1.f, (corner & 2) != 0 ? 1.f : -1.f,
                             (corner & 4) != 0 ? 1.f : -1.f);
        eng::Vec3 p[3];
        for (int axis = 0; axis < 3; ++axis) {
            // Each of the three points reaches the full half size on its own axis only. In the
            // example above, corner 7 has (1, 0.9, 0.9), (0.9, 1, 0.9) and (0.9, 0.9, 1).
            p[axis] = center + sign * inner;
            p[axis][axis] = center[axis] + sign[axis] * half[axis];
        }
        const eng::Vec3 normal = glm::normalize(sign);
        triangle(add(p[0], normal), add(p[1], normal), add(p[2], normal));
    }
}

void ShapeMesh::addPrism(const std::vector<eng::Vec2>& outline, float x0, float x1) {
    if (outline.size() < 3) {
        return;
    }
    // The average of the points lies inside a convex outline, so it can serve both as the centre
    // of the fans and as the inside point for the rim.
    eng::Vec2 middle(0.f);
    for (const eng::Vec2& p : outline) {
        middle += p / static_cast<float>(outline.size());
    }
    const auto at = [](eng::Vec2 p, float x) { return eng::Vec3(x, p.y, p.x); };
    const eng::Vec3 inside = at(middle, 0.5f * (x0 + x1));
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const eng::Vec2 a = outline[i];
        // The remainder joins the last point back to the first.
        const eng::Vec2 b = outline[(i + 1) % outline.size()];
        addFace(at(a, x0), at(b, x0), at(b, x1), at(a, x1), inside);
        for (float x : {x0, x1}) { // the two flat sides, as a fan round the middle
            // Chosen by position, so x0 may be larger than x1.
            const eng::Vec3 normal(x < inside.x ? -1.f : 1.f, 0.f, 0.f);
            triangle(add(at(middle, x), normal), add(at(a, x), normal), add(at(b, x), normal));
        }
    }
}

ShapeMesh ShapeMesh::cylinder(int segments) {
    ShapeMesh mesh;
    mesh.addCylinder({0.f, -0.5f, 0.f}, {0.f, 0.5f, 0.f}, 0.5f, segments);
    return mesh;
}

ShapeMesh ShapeMesh::sphere(int segments, int rings) {
    ShapeMesh mesh;
    const auto point = [&](int ring, int segment) {
        // Ring 0 is the pole at +y and ring `rings` the one at -y.
        const float polar = kPi * ring / rings;
        const float azimuth = 2.f * kPi * segment / segments;
        const eng::Vec3 n(std::sin(polar) * std::cos(azimuth), std::cos(polar),
                          std::sin(polar) * std::sin(azimuth));
        return mesh.add(0.5f * n, n);
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int segment = 0; segment < segments; ++segment) {
            const std::uint32_t a = point(ring, segment);
            const std::uint32_t b = point(ring, segment + 1);
            const std::uint32_t c = point(ring + 1, segment + 1);
            const std::uint32_t d = point(ring + 1, segment);
            // At the top pole a and b coincide, and at the bottom one c and d do, so the triangle
            // holding both would be empty and is left out. The defaults, 24 by 16, give 720
            // triangles.
            if (ring > 0) {
                mesh.triangle(a, b, c);
            }
            if (ring < rings - 1) {
                mesh.triangle(a, c, d);
            }
        }
    }
    return mesh;
}

ShapeMesh ShapeMesh::plane() {
    ShapeMesh mesh;
    const eng::Vec3 up(0.f, 1.f, 0.f);
    // Only the upper side gets triangles, so back-face culling would hide the plane from below.
    mesh.quad(mesh.add({-0.5f, 0.f, -0.5f}, up), mesh.add({0.5f, 0.f, -0.5f}, up),
              mesh.add({0.5f, 0.f, 0.5f}, up), mesh.add({-0.5f, 0.f, 0.5f}, up));
    return mesh;
}

} // namespace app
