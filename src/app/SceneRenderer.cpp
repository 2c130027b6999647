/*
 * Draws a scene with OpenGL, from the engine's current camera through a list of instanced batches
 * to the window. A frame settles the quality level, draws opaque batches, sky, lines and
 * transparent batches, resolves multisampling, redraws the shadow map when needed and adds the
 * inset view last. One instance buffer serves both views and the shadow pass, so the order of
 * uploads and draws matters. Lit shader variants are linked when first asked for; the other
 * programs, the meshes and the pattern texture are made in the constructor. A current GL context
 * is needed throughout.
 */
#include "app/SceneRenderer.h"

#include "app/GlProgram.h"
#include "app/PartMeshes.h"
#include "app/SceneShaders.h"
#include "app/SurfacePatterns.h"
#include "app/ViewMath.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObjects.h"
#include "platform/ui/Camera.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Material.h"

#include <GL/glew.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

namespace app {

namespace {

// Stands in when the scene has no sun. It is not quite unit length, so its users normalise it.
constexpr eng::Vec3 kDefaultSunDirection{0.38f, -0.82f, 0.43f};
constexpr eng::Vec3 kDefaultSunColor{1.f, 0.95f, 0.85f};
constexpr eng::Vec3 kHorizonWhite{0.78f, 0.82f, 0.86f}; // linear
constexpr float kZenithBrightness = 0.5f; // linear, the brightest channel of the zenith
constexpr eng::Vec3 kGroundAmbient{0.1f, 0.09f, 0.075f}; // linear, light bounced off the ground
constexpr float kSunGain = 1.5f; // the sun against the ambient light
// Indexed by litProgram's tapIndex; the two must change together.
constexpr std::array<int, 4> kTapCounts{0, 1, 4, 9};
constexpr float kShadowReach = 120.f; // m above the shadow sphere that can still cast into it
// Degrees round the sun within which the sky's per-vertex grid is too coarse for its glow.
constexpr float kSunPeakDegrees = 20.f;
constexpr float kInsetDrawDistance = 90.f; // m: an inset camera sees only what is near it

// Negative channels are clamped first because squaring would turn them positive: -0.5 gives 0, not
// 0.25. Values above 1 are not limited.
eng::Vec3 linear(eng::Vec4 srgb) {
    const eng::Vec3 clamped = glm::max(eng::Vec3(srgb), eng::Vec3(0.f));
    return clamped * clamped; // gamma 2, as the shaders encode
}

// Sends the whole array in one call, which relies on its elements lying contiguously as three
// floats each.
template <class T> void vec3Array(int location, const T& values) {
    glUniform3fv(location, static_cast<GLsizei>(values.size()), glm::value_ptr(values[0]));
}

} // namespace

// Copies a shape into GL buffers and records its layout in a vertex array. Locations 0 to 2
// advance per vertex; 3 to 11 advance per instance and get their pointers in drawBatch, since
// these depend on where a batch starts.
SceneRenderer::Mesh SceneRenderer::upload(const ShapeMesh& shape) {
    Mesh mesh;
    glGenVertexArrays(1, &mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glGenBuffers(1, &mesh.ibo);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(shape.vertices.size() * sizeof(ShapeMesh::Vertex)),
                 shape.vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding is stored in the bound vertex array, so the array has to be bound
    // before this and unbound before any other index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(shape.indices.size() * sizeof(std::uint32_t)),
                 shape.indices.data(), GL_STATIC_DRAW);
    const auto attribute = [](GLuint location, GLint components, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(ShapeMesh::Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(ShapeMesh::Vertex, position));
    attribute(1, 3, offsetof(ShapeMesh::Vertex, normal));
    attribute(2, 4, offsetof(ShapeMesh::Vertex, trim));
    for (GLuint location = 3; location <= 11; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    mesh.indexCount = static_cast<int>(shape.indices.size());
    return mesh;
}

// Picks the cached variant for a filter size and three switches. Tap counts are rounded up to a
// supported one: 2 to 4 become 4, anything larger becomes 9, and zero or less means no shadow
// lookup.
SceneRenderer::LitProgram& SceneRenderer::litProgram(int taps, bool cheap, bool pointLights,
                                                     bool patterns) {
    const int tapIndex = taps <= 0 ? 0 : (taps == 1 ? 1 : (taps <= 4 ? 2 : 3));
    // Each combination has its own slot among 32. For example 4 taps with patterns and point
    // lights, not cheap, is 2 * 8 + 4 + 0 + 1 = 21.
    LitProgram& program = litPrograms_[static_cast<std::size_t>(
        tapIndex * 8 + (patterns ? 4 : 0) + (cheap ? 2 : 0) + (pointLights ? 1 : 0))];
    return linkLit(program, false, kTapCounts[static_cast<std::size_t>(tapIndex)], cheap,
                   pointLights, patterns);
}

// Two variants are enough here: shadows and patterns are off and the cheap path is on at this
// level, so point lights are the one remaining choice.
SceneRenderer::LitProgram& SceneRenderer::vertexLitProgram(bool pointLights) {
    return linkLit(vertexLitPrograms_[pointLights ? 1 : 0], true, 0, true, pointLights, false);
}

// Links the program on first use and returns it unchanged afterwards. A filled slot ignores the
// other arguments, so a caller has to give each combination a slot of its own.
SceneRenderer::LitProgram& SceneRenderer::linkLit(LitProgram& program, bool vertexLit, int taps,
                                                  bool cheap, bool pointLights, bool patterns) {
    if (program.id != 0) {
        return program;
    }
    // The #version line must come first in a GLSL source. Both stages get the same switches and
    // lighting code, so they agree on what passes between them.
    const std::string prelude =
        std::string("#version 330 core\n#define VERTEX_LIT ") + (vertexLit ? "1" : "0") +
        "\n#define SHADOW_TAPS " + std::to_string(taps) + "\n#define CHEAP " + (cheap ? "1" : "0") +
        "\n#define POINT_LIGHTS " + (pointLights ? "1" : "0") + "\n#define PATTERNS " +
        (patterns ? "1" : "0") + "\n" + shaders::kLitLighting;
    program.id = linkProgram((prelude + shaders::kLitVertex).c_str(),
                             (prelude + shaders::kLitFragment).c_str());
    // A uniform that a variant does not use yields -1, and GL ignores writes to that location.
    // This lets setLitUniforms set the same list for all variants.
    const auto at = [&](const char* name) { return glGetUniformLocation(program.id, name); };
    program.uViewProjection = at("uViewProjection");
    program.uShadowMatrix = at("uShadowMatrix");
    program.uNormalOffset = at("uNormalOffset");
    program.uPatterns = at("uPatterns");
    program.uShadowMap = at("uShadowMap");
    program.uShadowTexel = at("uShadowTexel");
    program.uSunDirection = at("uSunDirection");
    program.uSunColor = at("uSunColor");
    program.uSkyAmbient = at("uSkyAmbient");
    program.uGroundAmbient = at("uGroundAmbient");
    program.uFill = at("uFill");
    program.uPointPositionRange = at("uPointPositionRange");
    program.uPointColor = at("uPointColor");
    program.uSpotDirectionCos = at("uSpotDirectionCos");
    program.uEye = at("uEye");
    program.uHazeColor = at("uHazeColor");
    program.uHazeDensity = at("uHazeDensity");
    return program;
}

SceneRenderer::SkyProgram SceneRenderer::linkSky(bool perVertex) {
    // The grid size is handed to the shader from the constants drawSky uses for its vertex count,
    // so the two cannot drift apart.
    const std::string prelude = std::string("#version 330 core\n#define PER_VERTEX ") +
                                (perVertex ? "1" : "0") + "\n#define GRID_COLUMNS " +
                                std::to_string(kSkyGridColumns) + "\n#define GRID_ROWS " +
                                std::to_string(kSkyGridRows) + "\n" + shaders::kSkyColour;
    SkyProgram sky;
    sky.id = linkProgram((prelude + shaders::kSkyVertex).c_str(),
                         (prelude + shaders::kSkyFragment).c_str());
    const auto at = [&](const char* name) { return glGetUniformLocation(sky.id, name); };
    sky.uInverse = at("uInverseViewProjection");
    sky.uEye = at("uEye");
    sky.uZenith = at("uZenith");
    sky.uHaze = at("uHazeColor");
    sky.uSunDirection = at("uSunDirection");
    sky.uSunColor = at("uSunColor");
    return sky;
}

// Creates what does not depend on the quality level or the window size. The shadow map and the
// multisample target wait for applyQuality, and the lit programs for their first draw.
SceneRenderer::SceneRenderer() {
    shadowProgram_ = linkProgram(shaders::kShadowVertex, shaders::kShadowFragment);
    skyProgram_ = linkSky(false);
    skyGridProgram_ = linkSky(true);
    flatProgram_ = linkProgram(shaders::kFlatVertex, shaders::kFlatFragment);
    uLightViewProjection_ = glGetUniformLocation(shadowProgram_, "uLightViewProjection");
    uFlatViewProjection_ = glGetUniformLocation(flatProgram_, "uViewProjection");

    glGenBuffers(1, &instanceBuffer_);
    for (int shape = 0; shape < kShapeCount; ++shape) {
        meshes_[static_cast<std::size_t>(shape)] =
            upload(partMesh(static_cast<eng::Renderer::Shape>(shape)));
        lowDetailMeshes_[static_cast<std::size_t>(shape)] =
            upload(partMeshLowDetail(static_cast<eng::Renderer::Shape>(shape)));
    }

    const std::vector<std::uint8_t> patterns = SurfacePatterns::generate();
    glGenTextures(1, &patterns_);
    glBindTexture(GL_TEXTURE_2D_ARRAY, patterns_);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGB8, SurfacePatterns::kSize, SurfacePatterns::kSize,
                 SurfacePatterns::kLayers, 0, GL_RGB, GL_UNSIGNED_BYTE, patterns.data());
    // The smaller levels are computed from the level just uploaded, so this has to follow
    // glTexImage3D.
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    // One mip level per sample: about a tenth of the frame cheaper on a software rasteriser,
    // and the patterns are noise-like enough that the step between levels does not show.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples_);
    const auto* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString can return null, which a std::string must not be built from.
    const std::string name = rendererName != nullptr ? rendererName : "";
    softwareRasteriser_ =
        name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
    if (softwareRasteriser_) {
        // With a limit of 0, applyQuality turns multisampling off whatever the level asks for.
        maxSamples_ = 0;
    }

    // Stays without attributes: the sky is drawn from vertex counts alone, but a core profile
    // still needs a vertex array bound for a draw.
    glGenVertexArrays(1, &skyVao_);
    glGenVertexArrays(1, &lineVao_);
    glGenBuffers(1, &lineVbo_);
    glBindVertexArray(lineVao_);
    // Each attribute pointer remembers the buffer bound when it is set. drawLines can therefore
    // replace the buffer's contents without setting the pointers again.
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<const void*>(offsetof(LineVertex, color)));
    glBindVertexArray(0);
    objects_.reserve(1024);
    lineVertices_.reserve(4096);
    checkGlErrors("renderer set-up");
}

// Needs the GL context still current. GL ignores the name 0 in these calls, so a shadow map,
// multisample target or lit variant that was not created needs no check.
SceneRenderer::~SceneRenderer() {
    for (const auto* set : {&meshes_, &lowDetailMeshes_}) {
        for (const Mesh& mesh : *set) {
            glDeleteVertexArrays(1, &mesh.vao);
            glDeleteBuffers(1, &mesh.vbo);
            glDeleteBuffers(1, &mesh.ibo);
        }
    }
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteTextures(1, &patterns_);
    glDeleteTextures(1, &shadowTexture_);
    glDeleteFramebuffers(1, &shadowFramebuffer_);
    glDeleteFramebuffers(1, &msFramebuffer_);
    glDeleteRenderbuffers(1, &msColor_);
    glDeleteRenderbuffers(1, &msDepth_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteVertexArrays(1, &lineVao_);
    glDeleteBuffers(1, &lineVbo_);
    for (const LitProgram& program : litPrograms_) {
        glDeleteProgram(program.id);
    }
    for (const LitProgram& program : vertexLitPrograms_) {
        glDeleteProgram(program.id);
    }
    for (unsigned int program :
         {shadowProgram_, skyProgram_.id, skyGridProgram_.id, flatProgram_}) {
        glDeleteProgram(program);
    }
}

// Runs every frame, so a changed level or window size takes effect at the next render. The two
// ensure functions return early when nothing they depend on has changed.
void SceneRenderer::applyQuality(int level, int width, int height) {
    quality_ = RenderQuality::forLevel(level);
    // The driver's limit wins: a level asking for 4 samples gets 2 where the maximum is 2.
    samples_ = std::min(quality_.samples, maxSamples_);
    // One sample per pixel smooths nothing, so it counts as off and saves the extra target and its
    // resolve.
    if (samples_ < 2) {
        samples_ = 0;
    }
    ensureShadowMap(quality_.shadowMapSize);
    ensureMultisampleTarget(width, height, samples_);
}

// Gives the shadow map the wanted size, keeping the same texture and framebuffer names across
// sizes. Size 0 frees nothing; it just records that shadows are off, which stops render from
// drawing the map. Turning shadows on again then counts as a size change and allocates fresh
// storage.
void SceneRenderer::ensureShadowMap(int size) {
    if (size == shadowSize_ || size == 0) {
        shadowSize_ = size;
        return;
    }
    shadowSize_ = size;
    if (shadowTexture_ == 0) {
        glGenTextures(1, &shadowTexture_);
        glGenFramebuffers(1, &shadowFramebuffer_);
    }
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Outside the map is lit: the border is the farthest depth.
    const float border[4] = {1.f, 1.f, 1.f, 1.f};
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    // The sampler returns the result of a depth comparison instead of the depth. Linear filtering
    // then blends lit and shadowed results, which softens edges even with a single tap.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    // The framebuffer has no colour attachment; in GL 3.3 it would be incomplete if it still named
    // one to draw to or read from.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glClear(GL_DEPTH_BUFFER_BIT); // lit everywhere until the first shadow pass
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The record describes what the old storage held. If it were kept, a scene at rest could look
    // unchanged and leave the new map empty.
    shadowRecord_.forget();
}

// Reallocates the colour and depth storage when the size or sample count changes. With samples at
// 0 the old target and its recorded size stay, so switching multisampling back on at the same size
// costs nothing.
void SceneRenderer::ensureMultisampleTarget(int width, int height, int samples) {
    if (samples == 0 || (width == msWidth_ && height == msHeight_ && samples == msSamples_)) {
        return;
    }
    msWidth_ = width;
    msHeight_ = height;
    msSamples_ = samples;
    if (msFramebuffer_ == 0) {
        glGenFramebuffers(1, &msFramebuffer_);
        glGenRenderbuffers(1, &msColor_);
        glGenRenderbuffers(1, &msDepth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, msColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, msDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, msFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msDepth_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Builds the sun's orthographic view of a sphere round `centre`. The view is a pure rotation about
// the world origin, and the projection window carries the position, which is what makes snapping
// to texels possible.
eng::Mat4 SceneRenderer::shadowMatrix(eng::Vec3 centre, float radius) const {
    // The sun's view turns with the sun only; its window moves in whole texels, so shadow
    // edges stay put while the camera moves, and a camera at rest leaves the matrix as it was.
    const eng::Vec3 direction = drawList_.lights().hasSun ? drawList_.lights().sunDirection
                                                          : glm::normalize(kDefaultSunDirection);
    // lookAt needs an up vector that is not parallel to the view. With the sun almost straight
    // overhead the Y axis would be, so Z takes over.
    const eng::Vec3 up =
        std::abs(direction.y) > 0.99f ? eng::Vec3(0.f, 0.f, 1.f) : eng::Vec3(0.f, 1.f, 0.f);
    const eng::Mat4 rotation = glm::lookAt(eng::Vec3(0.f), direction, up);
    eng::Vec3 at = eng::Vec3(rotation * eng::Vec4(centre, 1.f));
    // The width of one shadow texel in metres: a radius of 45 on a map of 1024 gives 90 / 1024,
    // about 0.088. A centre at 10 then snaps to 114 texels, about 10.02. The lower bound of 1
    // avoids dividing by zero, because render asks for the matrix even with shadows off.
    const float texel = 2.f * radius / static_cast<float>(std::max(shadowSize_, 1));
    at.x = std::round(at.x / texel) * texel;
    at.y = std::round(at.y / texel) * texel;
    at.z = std::round(at.z / texel) * texel;
    // The view looks down negative Z, hence the negated depths. The near plane is pulled back
    // towards the sun to catch tall casters: at.z = -50 with a radius of 45 gives a near plane at
    // -115 and a far plane at 95.
    const eng::Mat4 projection =
        glm::ortho(at.x - radius, at.x + radius, at.y - radius, at.y + radius,
                   -at.z - radius - kShadowReach, -at.z + radius);
    return projection * rotation;
}

// Draws one frame to the window. Without a current camera it just clears the window to a dark grey
// and returns, with the counters at zero.
void SceneRenderer::render(eng::Engine& engine, int width, int height) {
    insetShapes_ = 0;
    drawnShapes_ = 0;
    drawCalls_ = 0;
    eng::Camera* camera = eng::Camera::current(engine);
    // Comes before the framebuffer is chosen: it decides samples_, and creating a shadow map or
    // multisample target leaves framebuffer 0 bound.
    applyQuality(engine.quality().level(), width, height);
    const bool multisampled = samples_ > 0 && camera != nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? msFramebuffer_ : 0);
    glViewport(0, 0, width, height);
    const eng::Vec4 background =
        camera != nullptr ? camera->backgroundColor : eng::Vec4(0.08f, 0.08f, 0.1f, 1.f);
    glClearColor(background.r, background.g, background.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera == nullptr) {
        return;
    }
    const eng::Node& eyeNode = camera->node();
    const eng::Vec3 eye = eyeNode.position();
    // A height of 0 would otherwise divide by zero.
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    const float farClip = std::min(camera->farClip, quality_.drawDistance);
    const eng::Mat4 viewProjection =
        projectionMatrix(camera->fieldOfView, aspect, camera->nearClip, farClip) *
        viewMatrix(eye, eyeNode.rotation());

    // Gathered once per frame and read again by buildLines and by the inset view.
    eng::collectSceneObjects(engine, objects_);
    DrawView view;
    view.viewProjection = viewProjection;
    view.eye = eye;
    view.drawDistance = farClip;
    view.shadowRadius = quality_.shadowRadius;
    // The covered sphere is pushed ahead of the eye, as little of it is needed behind. A radius of
    // 50 puts the centre 30 m ahead, reaching 20 m behind the eye and 80 m in front along the
    // view.
    view.shadowCentre = eye + eyeNode.forward() * (0.6f * quality_.shadowRadius);
    view.fullDetailDistance = quality_.fullDetailDistance;
    drawList_.build(objects_, view);
    drawView(drawList_, viewProjection, eye, background, PixelRect{0, 0, width, height});
    if (multisampled) {
        // The blit averages the samples into the window. It has to precede renderInset, which
        // draws straight into the window and would be overwritten.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msFramebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // The shadow map for the next frame: drawn after the view, so a software rasteriser works
    // on the view while the casters are sent. Shadows trail moving parts by one frame. While no
    // caster and not the sun's window moved, the map still holds and is not drawn again.
    const eng::Mat4 nextShadow = shadowMatrix(view.shadowCentre, view.shadowRadius);
    if (shadowSize_ > 0 && shadowRecord_.changed(nextShadow, drawList_)) {
        // Kept together with the map: later frames must look shadows up with the matrix the map
        // was drawn with, not with the one for their own camera position.
        shadowMapMatrix_ = nextShadow;
        shadowPass(shadowMapMatrix_);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        ++shadowPasses_;
    }
    renderInset(engine, width, height);
    checkGlErrors("scene render");
}

// Draws one view into the bound framebuffer; the caller sets the target, the GL viewport and the
// clear. Opaque batches come first, then sky and lines, then transparent batches, which must blend
// over all of these. It puts back the depth, cull, blend and winding state it changed.
void SceneRenderer::drawView(const DrawList& list, const eng::Mat4& viewProjection, eng::Vec3 eye,
                             eng::Vec4 background, PixelRect viewport) {
    // The batches refer to instances by index, so the buffer must hold this list before any of
    // them is drawn.
    uploadInstances(list);

    // The sky keeps the camera's background hue, at daylight brightness.
    const eng::Vec3 tint = linear(background);
    // Scales the tint until its brightest channel reaches kZenithBrightness. A background of (0.5,
    // 0.7, 0.8) is (0.25, 0.49, 0.64) in linear light and becomes about (0.20, 0.38, 0.5). The
    // small floor keeps a black background from dividing by zero; it stays black.
    const eng::Vec3 zenith = tint * (kZenithBrightness / std::max({tint.r, tint.g, tint.b, 1e-3f}));
    const eng::Vec3 hazeColor = glm::mix(zenith, kHorizonWhite, 0.65f);
    // Maps clip coordinates from -1..1 to the 0..1 of texture coordinates and depth: the scale
    // applies first, so -1 becomes -0.5 and then 0.
    const eng::Mat4 bias = glm::translate(eng::Mat4(1.f), eng::Vec3(0.5f)) *
                           glm::scale(eng::Mat4(1.f), eng::Vec3(0.5f));
    // Unit 0 holds the patterns and unit 1 the shadow map, matching the sampler numbers in
    // setLitUniforms.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, patterns_);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glActiveTexture(GL_TEXTURE0);
    // The four variants of this quality's filter: full or cheap, with or without point lights.
    std::array<const LitProgram*, 4> variants{};
    // Bit 0 of i stands for point lights and bit 1 for the cheap path, the same numbering the
    // lambda below uses. Uniform values belong to a program, so they are set once here and the
    // batches just switch programs. When lighting is per vertex, bit 1 makes no difference and two
    // programs fill the four places.
    for (int i = 0; i < 4; ++i) {
        variants[static_cast<std::size_t>(i)] =
            quality_.vertexLit
                ? &vertexLitProgram((i & 1) != 0)
                : &litProgram(quality_.shadowTaps, (i & 2) != 0, (i & 1) != 0, quality_.patterns);
        setLitUniforms(*variants[static_cast<std::size_t>(i)], list.lights(), viewProjection,
                       bias * shadowMapMatrix_, eye, hazeColor);
    }
    const auto variant = [&](const DrawBatch& batch) {
        return variants[static_cast<std::size_t>((batch.large ? 2 : 0) + (batch.pointLit ? 1 : 0))]
            ->id;
    };

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // the view's z flip turns outward faces clockwise
    // Must agree with the winding set just above, because drawBatch changes the GL state only when
    // a batch differs from this flag.
    mirroredFaces_ = false;
    glDisable(GL_BLEND);
    const auto& batches = list.viewBatches();
    std::size_t next = 0;
    // A software rasteriser starts on its queue only when flushed: halfway through the opaque
    // batches it works on the nearer half while the farther half is sent.
    const std::size_t opaqueCount = static_cast<std::size_t>(std::distance(
        batches.begin(), std::find_if(batches.begin(), batches.end(),
                                      [](const DrawBatch& batch) { return batch.transparent; })));
    for (; next < opaqueCount; ++next) {
        glUseProgram(variant(batches[next]));
        drawBatch(batches[next]);
        // With 9 opaque batches the flush follows the fourth. A single batch gives 0 here, which
        // next + 1 cannot equal, so nothing is flushed.
        if (softwareRasteriser_ && next + 1 == opaqueCount / 2) {
            glFlush();
        }
    }
    // Without a sun the cleared background colour stays visible instead of a sky.
    if (list.lights().hasSun) {
        drawSky(list.lights(), viewProjection, eye, zenith, hazeColor, viewport);
    }

    // The line quads are turned towards the eye, so they are rebuilt for each view. They are drawn
    // with blending off, which leaves the alpha of their colour without effect.
    buildLines(eye);
    drawLines(viewProjection);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent parts are still hidden by nearer opaque ones, but write no depth, so they do not
    // cut holes into each other.
    glDepthMask(GL_FALSE);
    for (; next < batches.size(); ++next) {
        glUseProgram(variant(batches[next]));
        drawBatch(batches[next]);
    }
    // glClear obeys the depth mask: left off, the next clear would keep the old depths.
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
}

// Draws the picture-in-picture camera over the finished main view. It runs after the shadow pass,
// so it uses the map as it stands at the end of the frame, and it replaces the contents of the
// shared instance buffer.
void SceneRenderer::renderInset(eng::Engine& engine, int width, int height) {
    const eng::Camera* camera = eng::Camera::inset(engine);
    if (camera == nullptr || !quality_.insetView) {
        return;
    }
    const eng::Vec4 rect = camera->viewportRect;
    // The rectangle holds fractions of the window. In a window of 1280 by 720, (0.7, 0.05, 0.25,
    // 0.3) becomes x 896, y 36, width 320 and height 216.
    const int x = static_cast<int>(std::lround(rect.x * static_cast<float>(width)));
    const int y = static_cast<int>(std::lround(rect.y * static_cast<float>(height)));
    const int w = static_cast<int>(std::lround(rect.z * static_cast<float>(width)));
    const int h = static_cast<int>(std::lround(rect.w * static_cast<float>(height)));
    // Covers a rectangle that rounds to nothing, which would make the aspect ratio below divide by
    // zero.
    if (w <= 0 || h <= 0) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(x, y, w, h);
    // glClear ignores the viewport but respects the scissor; without it the whole main view would
    // be wiped.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    const eng::Vec4 background = camera->backgroundColor;
    glClearColor(background.r, background.g, background.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    // Straight into the window, without multisampling and without shadow casters of its own:
    // it reads the sun's shadow map the main view made.
    const eng::Node& eyeNode = camera->node();
    const float farClip = std::min({camera->farClip, quality_.drawDistance, kInsetDrawDistance});
    DrawView view;
    view.eye = eyeNode.position();
    view.viewProjection =
        projectionMatrix(camera->fieldOfView, static_cast<float>(w) / static_cast<float>(h),
                         camera->nearClip, farClip) *
        viewMatrix(view.eye, eyeNode.rotation());
    view.drawDistance = farClip;
    view.shadowRadius = 0.f;
    view.fullDetailDistance = 0.f; // the lighter meshes throughout
    insetList_.build(objects_, view);
    // drawView adds to the shared counters. They are put back afterwards so that they describe the
    // main view, and the difference is reported apart: 300 shapes before and 340 after give an
    // inset count of 40.
    const int calls = drawCalls_;
    const int shapes = drawnShapes_;
    drawView(insetList_, view.viewProjection, view.eye, background, PixelRect{x, y, w, h});
    insetShapes_ = drawnShapes_ - shapes;
    drawCalls_ = calls;
    drawnShapes_ = shapes;
    glViewport(0, 0, width, height);
}

// Replaces the buffer's contents with this list's instances, which makes batches of any earlier
// list undrawable until that list is uploaded again.
void SceneRenderer::uploadInstances(const DrawList& list) {
    const auto& instances = list.instances();
    const std::size_t bytes = instances.size() * sizeof(DrawInstance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each frame (orphaning) spares waiting for the previous frame's draws.
    instanceCapacity_ = std::max(instanceCapacity_, bytes);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

// Draws one run of instances that share a shape. It uses the program and uniforms the caller has
// bound, which lets the views and the shadow pass share it. A shape without indices is skipped and
// not counted.
void SceneRenderer::drawBatch(const DrawBatch& batch) {
    const Mesh& mesh =
        (batch.lowDetail ? lowDetailMeshes_ : meshes_)[static_cast<std::size_t>(batch.shape)];
    if (mesh.indexCount == 0) {
        return;
    }
    // A mirroring transform reverses the triangles' winding, so the front face is switched to keep
    // culling the inner side.
    if (batch.mirrored != mirroredFaces_) {
        mirroredFaces_ = batch.mirrored;
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    }
    glBindVertexArray(mesh.vao);
    // The pointers below attach to whatever array buffer is bound, so this must be the instance
    // buffer and not the mesh's own.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Instanced draws in GL 3.3 start at instance 0, so the attributes are pointed at the batch's
    // first instance instead. With first at 12, the data begins 12 whole instances into the
    // buffer.
    const std::size_t base = static_cast<std::size_t>(batch.first) * sizeof(DrawInstance);
    const auto at = [base](std::size_t offset) {
        return reinterpret_cast<const void*>(base + offset);
    };
    constexpr GLsizei stride = sizeof(DrawInstance);
    // A matrix attribute takes one location per column: 3 to 6 read the model matrix at byte
    // offsets 0, 16, 32 and 48.
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              at(offsetof(DrawInstance, model) + column * sizeof(eng::Vec4)));
    }
    glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawInstance, color)));
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawInstance, emission)));
    glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawInstance, surface)));
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(DrawInstance, params)));
    glVertexAttribIPointer(11, 4, GL_INT, stride, at(offsetof(DrawInstance, lights)));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
    drawnShapes_ += batch.count;
    ++drawCalls_;
}

// Redraws the sun's depth map from the main view's casters. It reads the instance buffer as
// drawView(drawList_) left it, so it has to run before renderInset uploads its own list.
void SceneRenderer::shadowPass(const eng::Mat4& lightViewProjection) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, shadowSize_, shadowSize_);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Both sides of a face cast, so open shapes throw shadows too and the winding of mirrored
    // parts does not matter here.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, more on steep faces, so that lit surfaces do not
    // shade themselves in stripes.
    glPolygonOffset(1.5f, 2.f);
    glUseProgram(shadowProgram_);
    glUniformMatrix4fv(uLightViewProjection_, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    const int calls = drawCalls_;
    const int shapes = drawnShapes_;
    for (const DrawBatch& batch : drawList_.shadowBatches()) {
        drawBatch(batch);
    }
    // The counters go back to the view's own totals; casters are not counted as drawn shapes.
    drawCalls_ = calls;
    drawnShapes_ = shapes;
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Loads one program with the frame's values and leaves it bound. The shadow figures come from
// quality_ and shadowSize_ rather than from the view, as the inset reads the main view's map.
void SceneRenderer::setLitUniforms(const LitProgram& program, const SceneLights& lights,
                                   const eng::Mat4& viewProjection, const eng::Mat4& shadow,
                                   eng::Vec3 eye, eng::Vec3 hazeColor) {
    glUseProgram(program.id);
    glUniformMatrix4fv(program.uViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(program.uShadowMatrix, 1, GL_FALSE, glm::value_ptr(shadow));
    const float texels = static_cast<float>(std::max(shadowSize_, 1));
    // One and a half shadow texels in metres: at a radius of 50 on a map of 2048, 1.5 * 100 / 2048
    // is about 0.07. The texel size below is the same step in texture coordinates, 1 / 2048.
    glUniform1f(program.uNormalOffset, 1.5f * 2.f * quality_.shadowRadius / texels);
    glUniform1f(program.uShadowTexel, 1.f / texels);
    glUniform1i(program.uPatterns, 0);
    glUniform1i(program.uShadowMap, 1);
    // The same fallback as in shadowMatrix, so shading and shadows agree on the direction in a
    // scene without a sun.
    const eng::Vec3 sunDirection =
        lights.hasSun ? lights.sunDirection : glm::normalize(kDefaultSunDirection);
    const eng::Vec3 sunColor = kSunGain * (lights.hasSun ? lights.sunColor : kDefaultSunColor);
    glUniform3fv(program.uSunDirection, 1, glm::value_ptr(sunDirection));
    glUniform3fv(program.uSunColor, 1, glm::value_ptr(sunColor));
    // Taken from the haze colour, so the ambient light follows the camera's background hue.
    const eng::Vec3 skyAmbient = 0.55f * hazeColor;
    glUniform3fv(program.uSkyAmbient, 1, glm::value_ptr(skyAmbient));
    glUniform3fv(program.uGroundAmbient, 1, glm::value_ptr(kGroundAmbient));
    glUniform3fv(program.uFill, 1, glm::value_ptr(lights.fill));
    // All slots are sent whatever pointCount says; those not filled hold the zeros SceneLights
    // starts with.
    glUniform4fv(program.uPointPositionRange, SceneLights::kMaxPoint,
                 glm::value_ptr(lights.pointPositionRange[0]));
    vec3Array(program.uPointColor, lights.pointColor);
    glUniform4fv(program.uSpotDirectionCos, SceneLights::kMaxPoint,
                 glm::value_ptr(lights.spotDirectionCos[0]));
    glUniform3fv(program.uEye, 1, glm::value_ptr(eye));
    glUniform3fv(program.uHazeColor, 1, glm::value_ptr(hazeColor));
    glUniform1f(program.uHazeDensity, quality_.hazeDensity);
}

// Fills the background in up to two passes, with depth writes off so that the lines and
// transparent parts drawn later are not hidden behind it. The caller must have a sun, since its
// direction and colour are used without a fallback.
void SceneRenderer::drawSky(const SceneLights& lights, const eng::Mat4& viewProjection,
                            eng::Vec3 eye, eng::Vec3 zenith, eng::Vec3 hazeColor,
                            PixelRect viewport) {
    const eng::Mat4 inverse = glm::inverse(viewProjection);
    const auto use = [&](const SkyProgram& sky) {
        glUseProgram(sky.id);
        glUniformMatrix4fv(sky.uInverse, 1, GL_FALSE, glm::value_ptr(inverse));
        glUniform3fv(sky.uEye, 1, glm::value_ptr(eye));
        glUniform3fv(sky.uZenith, 1, glm::value_ptr(zenith));
        glUniform3fv(sky.uHaze, 1, glm::value_ptr(hazeColor));
        glUniform3fv(sky.uSunDirection, 1, glm::value_ptr(lights.sunDirection));
        glUniform3fv(sky.uSunColor, 1, glm::value_ptr(lights.sunColor));
    };
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(skyVao_);
    // The grid's colours are exact but for the sharp peak round the sun, which is drawn again
    // per pixel where it is on screen (not at the per-vertex levels).
    use(skyGridProgram_);
    // Six vertices per cell, two triangles each, with no vertex buffer behind them.
    glDrawArrays(GL_TRIANGLES, 0, 6 * kSkyGridColumns * kSkyGridRows);
    // The light's direction is negated because the sun is seen where the light comes from.
    const PixelRect sun =
        directionWindow(viewProjection, eye, -lights.sunDirection, glm::radians(kSunPeakDegrees),
                        viewport.width, viewport.height);
    if (!quality_.vertexLit && !sun.empty()) {
        glEnable(GL_SCISSOR_TEST);
        // The window is relative to the view, while the scissor counts from the corner of the
        // framebuffer, so the view's own offset is added. This matters for the inset.
        glScissor(viewport.x + sun.x, viewport.y + sun.y, sun.width, sun.height);
        use(skyProgram_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDisable(GL_SCISSOR_TEST);
    }
    // drawView relies on culling for the transparent batches that follow.
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

// Turns the active line components of the gathered objects into flat quads that face the eye, one
// per segment, and stores them in world space for drawLines.
void SceneRenderer::buildLines(eng::Vec3 eye) {
    lineVertices_.clear();
    for (eng::GameObject* object : objects_) {
        for (const auto& component : object->components()) {
            const auto* line = dynamic_cast<const eng::LineRenderer*>(component.get());
            // Fewer than two points form no segment, and `last` would become a zero divisor below.
            if (line == nullptr || !line->isActiveAndEnabled() || line->positionCount() < 2) {
                continue;
            }
            const eng::Vec4 color = line->material != nullptr ? line->material->color
                                                              : eng::Vec4(0.1f, 0.1f, 0.1f, 1.f);
            const auto points = line->positions();
            const eng::Node& node = line->node();
            const auto world = [&](int i) {
                return line->useWorldSpace ? points[i] : node.transformPoint(points[i]);
            };
            const int last = static_cast<int>(points.size()) - 1;
            for (int i = 0; i < last; ++i) {
                const eng::Vec3 a = world(i);
                const eng::Vec3 b = world(i + 1);
                // Width runs evenly over the point index, not over the distance. With 5 points,
                // segment 1 spans 0.25 to 0.5; a line going from 0.2 to 0.1 wide then has half
                // widths of 0.0875 and 0.075. Neighbouring segments get the same width at their
                // shared point.
                const float t0 = static_cast<float>(i) / last;
                const float t1 = static_cast<float>(i + 1) / last;
                const float w0 =
                    0.5f * line->widthMultiplier * glm::mix(line->startWidth, line->endWidth, t0);
                const float w1 =
                    0.5f * line->widthMultiplier * glm::mix(line->startWidth, line->endWidth, t1);
                // Perpendicular to both the segment and the line of sight, so the quad shows its
                // full width to the viewer.
                eng::Vec3 side = glm::cross(b - a, eye - a);
                const float length = glm::length(side);
                // Happens when two points coincide or the segment points straight at the eye;
                // normalising would then divide by almost zero.
                if (length < 1e-8f) {
                    continue;
                }
                side /= length;
                // Two triangles that share the diagonal from a - side to b + side; the corners are
                // repeated because lines are drawn without an index buffer.
                const LineVertex quad[6] = {{a - side * w0, color}, {b - side * w1, color},
                                            {b + side * w1, color}, {a - side * w0, color},
                                            {b + side * w1, color}, {a + side * w0, color}};
                lineVertices_.insert(lineVertices_.end(), std::begin(quad), std::end(quad));
            }
        }
    }
}

// Uploads and draws the quads of the last buildLines call in one draw. The store grows but does
// not shrink, and is replaced on each call like the instance buffer.
void SceneRenderer::drawLines(const eng::Mat4& viewProjection) {
    if (lineVertices_.empty()) {
        return;
    }
    glUseProgram(flatProgram_);
    glUniformMatrix4fv(uFlatViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    const std::size_t bytes = lineVertices_.size() * sizeof(LineVertex);
    lineBufferCapacity_ = std::max(lineBufferCapacity_, bytes);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineBufferCapacity_), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), lineVertices_.data());
    // A quad's winding is not matched to the front face set for the parts, so culling could remove
    // it. It goes back on for the transparent batches.
    glDisable(GL_CULL_FACE);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lineVertices_.size()));
    glEnable(GL_CULL_FACE);
}

} // namespace app
