#pragma once

#include "platform/math/Types.h"

#include <cstdint>
#include <vector>

namespace app {

// Triangles of a unit shape centred on the origin, with outward normals and faces wound
// counter-clockwise seen from outside: a box of edge 1, a cylinder of diameter and height 1
// along y, a sphere of diameter 1, a 1 x 1 plane in x-z facing +y.
struct ShapeMesh {
    struct Vertex {
        eng::Vec3 position;
        eng::Vec3 normal;
    };
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    static ShapeMesh box();
    static ShapeMesh cylinder(int segments = 24);
    static ShapeMesh sphere(int segments = 24, int rings = 16);
    static ShapeMesh plane();

  private:
    std::uint32_t add(eng::Vec3 position, eng::Vec3 normal);
    // Adds the triangle, turned if needed so that it faces along its vertices' normals.
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
};

} // namespace app
