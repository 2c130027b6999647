#pragma once

#include "platform/math/Types.h"

#include <array>
#include <cstdint>
#include <vector>

namespace eng {
class Camera;
class Engine;
class GameObject;
} // namespace eng

namespace app {

// Draws the 3D scene with OpenGL 3.3 core (needs a current context and a GL loader): every
// active, enabled eng::Renderer as its shape at its node's world pose times its size, shaded
// in its material's colour (plus the emission colour while "_EMISSION" is on); lit by the
// enabled lights — directional suns and point and spot lights added up (a default sun when the
// scene has no light component at all); line renderers as camera-facing strips; a ground grid
// on y = 0. The view is eng::Camera::current; with no camera only the background is cleared.
// Main thread only; per frame it allocates only while the scene grows.
class SceneRenderer {
  public:
    static constexpr int kMaxDirectionalLights = 4;
    static constexpr int kMaxPointLights = 16; // point and spot lights together

    SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    // Renders into the bound framebuffer of `width` x `height` pixels.
    void render(eng::Engine& engine, int width, int height);

    // Shapes drawn in the last render call.
    int drawnShapes() const { return drawnShapes_; }

  private:
    struct Mesh {
        unsigned int vao = 0;
        unsigned int vbo = 0;
        unsigned int ibo = 0;
        int indexCount = 0;
    };
    struct LineVertex {
        eng::Vec3 position;
        eng::Vec4 color;
    };
    struct Lights {
        int directionalCount = 0;
        std::array<eng::Vec3, kMaxDirectionalLights> directionalDirection{};
        std::array<eng::Vec3, kMaxDirectionalLights> directionalColor{};
        int pointCount = 0;
        std::array<eng::Vec4, kMaxPointLights> pointPositionRange{};
        std::array<eng::Vec3, kMaxPointLights> pointColor{};
        std::array<eng::Vec4, kMaxPointLights> spotDirectionCos{};
    };

    void gatherLights();
    void drawShapes(bool transparentPass);
    void drawShape(const Mesh& mesh, const eng::Mat4& model, eng::Vec4 color, eng::Vec3 emission);
    void buildLines(eng::Vec3 eye);
    void buildGrid(eng::Vec3 eye);
    void drawLines(const eng::Mat4& viewProjection);
    static Mesh upload(const struct ShapeMesh& shape);

    unsigned int litProgram_ = 0;
    unsigned int flatProgram_ = 0;
    Mesh box_, cylinder_, sphere_, plane_;
    unsigned int lineVao_ = 0;
    unsigned int lineVbo_ = 0;
    std::vector<eng::GameObject*> objects_;
    std::vector<LineVertex> lineVertices_;
    std::size_t gridVertexCount_ = 0;
    std::size_t lineBufferCapacity_ = 0;
    Lights lights_;
    int drawnShapes_ = 0;
    bool mirroredFaces_ = false; // the front face is set for a mirrored model

    // Uniform locations of the lit program.
    int uModel_ = -1, uViewProjection_ = -1, uNormalMatrix_ = -1, uColor_ = -1, uEmission_ = -1,
        uAmbient_ = -1, uDirCount_ = -1, uDirDirection_ = -1, uDirColor_ = -1, uPointCount_ = -1,
        uPointPositionRange_ = -1, uPointColor_ = -1, uSpotDirectionCos_ = -1, uEye_ = -1;
    int uFlatViewProjection_ = -1;
};

} // namespace app
