#include "app/PartMeshes.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace app {
namespace {

using Shape = eng::Renderer::Shape;

// Every shape is drawn scaled from its unit box, so a vertex well outside it would draw the
// part bigger than its size (and off its collider; trim such as handles and braces may stand
// proud by a few percent); a triangle wound against its normals is culled from the side it
// faces. The same holds for the lighter meshes of far parts.
TEST(PartMeshesTest, EveryShapeStaysInItsUnitBoxWithTrianglesFacingTheirNormals) {
    for (int index = 0; index < 2 * (static_cast<int>(Shape::OperatorCab) + 1); ++index) {
        const auto shape = static_cast<Shape>(index / 2);
        const ShapeMesh mesh = index % 2 == 0 ? partMesh(shape) : partMeshLowDetail(shape);
        SCOPED_TRACE(index % 2 == 0 ? "full" : "lighter");
        SCOPED_TRACE(index / 2);
        if (shape == Shape::Capsule) {
            EXPECT_TRUE(mesh.indices.empty());
            continue;
        }
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        for (const ShapeMesh::Vertex& vertex : mesh.vertices) {
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_LE(std::abs(vertex.position[axis]), 0.56f);
            }
            EXPECT_NEAR(glm::length(vertex.normal), 1.f, 1e-3f);
        }
        int against = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
            const auto& a = mesh.vertices[mesh.indices[i]];
            const auto& b = mesh.vertices[mesh.indices[i + 1]];
            const auto& c = mesh.vertices[mesh.indices[i + 2]];
            const eng::Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            against += glm::dot(face, a.normal + b.normal + c.normal) < 0.f ? 1 : 0;
        }
        EXPECT_EQ(against, 0);
    }
}

} // namespace
} // namespace app
