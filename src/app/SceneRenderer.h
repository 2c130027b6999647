#pragma once

#include "app/DrawList.h"
#include "app/RenderQuality.h"
#include "app/ShadowCasterRecord.h"
#include "app/ViewMath.h"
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

// Draws the 3D scene with OpenGL 3.3 core (needs a current context and a GL loader) through
// eng::Camera::current: the draw list's batches (see DrawList) as instanced meshes, lit by the
// sun with a filtered shadow map, sky and ground ambient and the point and spot lights, hazed
// with distance, under a gradient sky with the sun; then line renderers as camera-facing
// strips. The engine's quality level chooses the shadow map, multisampling (not on a software
// rasteriser), haze, draw distance and per-vertex lighting (see RenderQuality). An inset camera
// draws over its corner afterwards, from the same shadow map and without multisampling. Without a
// camera only the background is cleared. A scene with no light at all gets a default sun. Main
// thread only; per frame it allocates only while the scene grows.
class SceneRenderer {
  public:
    SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    // Renders into the bound framebuffer of `width` x `height` pixels.
    void render(eng::Engine& engine, int width, int height);

    // Instances drawn in the last render call (a capsule counts three).
    int drawnShapes() const { return drawnShapes_; }
    // Draw calls of the last render call's view pass.
    int drawCalls() const { return drawCalls_; }
    // Texels a side of the sun's shadow map the last frame used (0: none).
    int shadowMapSize() const { return shadowSize_; }
    // Shadow passes drawn so far: the map is drawn again only when a caster or the sun's window
    // moved.
    int shadowPasses() const { return shadowPasses_; }
    // Samples per pixel of the last frame (0: drawn straight into the window).
    int samples() const { return samples_; }
    // The driver rasterises on the processor (Mesa's llvmpipe or softpipe), where multisampling
    // costs about its sample count in time: it is not used there.
    bool softwareRasteriser() const { return softwareRasteriser_; }
    // Instances the last frame's inset camera drew (0: no inset drawn).
    int insetShapes() const { return insetShapes_; }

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
    // One variant of the lit program (shadow filter taps, cheap path, point lights, patterns)
    // and its uniform locations.
    struct LitProgram {
        unsigned int id = 0;
        int uViewProjection = -1, uShadowMatrix = -1, uNormalOffset = -1, uPatterns = -1,
            uShadowMap = -1, uShadowTexel = -1, uSunDirection = -1, uSunColor = -1,
            uSkyAmbient = -1, uGroundAmbient = -1, uFill = -1, uPointPositionRange = -1,
            uPointColor = -1, uSpotDirectionCos = -1, uEye = -1, uHazeColor = -1, uHazeDensity = -1;
    };
    // The sky, coloured per pixel or per vertex of a grid, and its uniform locations.
    struct SkyProgram {
        unsigned int id = 0;
        int uInverse = -1, uEye = -1, uZenith = -1, uHaze = -1, uSunDirection = -1, uSunColor = -1;
    };
    static constexpr int kShapeCount = static_cast<int>(eng::Renderer::Shape::OperatorCab) + 1;
    static constexpr int kSkyGridColumns = 24, kSkyGridRows = 16;

    LitProgram& litProgram(int taps, bool cheap, bool pointLights, bool patterns);
    LitProgram& vertexLitProgram(bool pointLights);
    LitProgram& linkLit(LitProgram& program, bool vertexLit, int taps, bool cheap, bool pointLights,
                        bool patterns);
    static SkyProgram linkSky(bool perVertex);

    void applyQuality(int level, int width, int height);
    void ensureShadowMap(int size);
    void ensureMultisampleTarget(int width, int height, int samples);
    eng::Mat4 shadowMatrix(eng::Vec3 centre, float radius) const;
    void uploadInstances(const DrawList& list);
    // The list's batches seen from `eye` into the bound framebuffer and viewport: opaque parts,
    // the sky, lines, then transparent parts.
    void drawView(const DrawList& list, const eng::Mat4& viewProjection, eng::Vec3 eye,
                  eng::Vec4 background, PixelRect viewport);
    // The inset camera (see eng::Camera::inset) over its corner of the window.
    void renderInset(eng::Engine& engine, int width, int height);
    void drawBatch(const DrawBatch& batch);
    void shadowPass(const eng::Mat4& lightViewProjection);
    void setLitUniforms(const LitProgram& program, const SceneLights& lights,
                        const eng::Mat4& viewProjection, const eng::Mat4& shadow, eng::Vec3 eye,
                        eng::Vec3 hazeColor);
    void drawSky(const SceneLights& lights, const eng::Mat4& viewProjection, eng::Vec3 eye,
                 eng::Vec3 zenith, eng::Vec3 hazeColor, PixelRect viewport);
    void buildLines(eng::Vec3 eye);
    void drawLines(const eng::Mat4& viewProjection);
    static Mesh upload(const struct ShapeMesh& shape);

    // By taps (0, 1, 4, 9), cheap path, point lights and patterns.
    std::array<LitProgram, 32> litPrograms_{};
    std::array<LitProgram, 2> vertexLitPrograms_{}; // without and with point lights
    unsigned int shadowProgram_ = 0;
    SkyProgram skyProgram_;
    SkyProgram skyGridProgram_;
    unsigned int flatProgram_ = 0;
    std::array<Mesh, kShapeCount> meshes_{};
    std::array<Mesh, kShapeCount> lowDetailMeshes_{};
    unsigned int instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0; // bytes
    unsigned int patterns_ = 0;
    unsigned int shadowTexture_ = 0;
    unsigned int shadowFramebuffer_ = 0;
    int shadowSize_ = 0;
    eng::Mat4 shadowMapMatrix_{1.f}; // the sun's view and projection the shadow map holds
    ShadowCasterRecord shadowRecord_;
    int shadowPasses_ = 0;
    unsigned int msFramebuffer_ = 0;
    unsigned int msColor_ = 0;
    unsigned int msDepth_ = 0;
    int msWidth_ = 0, msHeight_ = 0, msSamples_ = 0;
    int maxSamples_ = 0;
    bool softwareRasteriser_ = false;
    unsigned int skyVao_ = 0;
    unsigned int lineVao_ = 0;
    unsigned int lineVbo_ = 0;
    std::vector<eng::GameObject*> objects_;
    DrawList drawList_;
    DrawList insetList_;
    std::vector<LineVertex> lineVertices_;
    std::size_t lineBufferCapacity_ = 0;
    RenderQuality quality_;
    int samples_ = 0;
    int drawnShapes_ = 0;
    int drawCalls_ = 0;
    int insetShapes_ = 0;
    bool mirroredFaces_ = false; // the front face is set for a mirrored model

    int uLightViewProjection_ = -1;
    int uFlatViewProjection_ = -1;
};

} // namespace app
