#include "app/ShapeMesh.h"

#include <cmath>

namespace app {

namespace {
constexpr float kPi = 3.14159265358979f;
} // namespace

std::uint32_t ShapeMesh::add(eng::Vec3 position, eng::Vec3 normal) {
    vertices.push_back({position, normal});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void ShapeMesh::triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const eng::Vec3 pa = vertices[a].position;
    const eng::Vec3 face = glm::cross(vertices[b].position - pa, vertices[c].position - pa);
    const eng::Vec3 outward = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    if (glm::dot(face, outward) < 0.f) {
        std::swap(b, c);
    }
    indices.insert(indices.end(), {a, b, c});
}

void ShapeMesh::quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

ShapeMesh ShapeMesh::box() {
    ShapeMesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.f, 1.f}) {
            eng::Vec3 normal(0.f);
            normal[axis] = side;
            const int u = (axis + 1) % 3;
            const int v = (axis + 2) % 3;
            std::uint32_t corner[4];
            const float su[4] = {-1.f, 1.f, 1.f, -1.f};
            const float sv[4] = {-1.f, -1.f, 1.f, 1.f};
            for (int i = 0; i < 4; ++i) {
                eng::Vec3 p = 0.5f * normal;
                p[u] = 0.5f * su[i];
                p[v] = 0.5f * sv[i];
                corner[i] = mesh.add(p, normal);
            }
            mesh.quad(corner[0], corner[1], corner[2], corner[3]);
        }
    }
    return mesh;
}

ShapeMesh ShapeMesh::cylinder(int segments) {
    ShapeMesh mesh;
    const std::uint32_t top = mesh.add({0.f, 0.5f, 0.f}, {0.f, 1.f, 0.f});
    const std::uint32_t bottom = mesh.add({0.f, -0.5f, 0.f}, {0.f, -1.f, 0.f});
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.f * kPi * i / segments;
        const float a1 = 2.f * kPi * (i + 1) / segments;
        const eng::Vec3 n0(std::cos(a0), 0.f, std::sin(a0));
        const eng::Vec3 n1(std::cos(a1), 0.f, std::sin(a1));
        const eng::Vec3 r0 = 0.5f * n0;
        const eng::Vec3 r1 = 0.5f * n1;
        const eng::Vec3 up(0.f, 0.5f, 0.f);
        mesh.quad(mesh.add(r0 - up, n0), mesh.add(r1 - up, n1), mesh.add(r1 + up, n1),
                  mesh.add(r0 + up, n0));
        mesh.triangle(top, mesh.add(r0 + up, {0.f, 1.f, 0.f}), mesh.add(r1 + up, {0.f, 1.f, 0.f}));
        mesh.triangle(bottom, mesh.add(r0 - up, {0.f, -1.f, 0.f}),
                      mesh.add(r1 - up, {0.f, -1.f, 0.f}));
    }
    return mesh;
}

ShapeMesh ShapeMesh::sphere(int segments, int rings) {
    ShapeMesh mesh;
    const auto point = [&](int ring, int segment) {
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
    mesh.quad(mesh.add({-0.5f, 0.f, -0.5f}, up), mesh.add({0.5f, 0.f, -0.5f}, up),
              mesh.add({0.5f, 0.f, 0.5f}, up), mesh.add({-0.5f, 0.f, 0.5f}, up));
    return mesh;
}

} // namespace app
