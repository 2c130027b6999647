#include "app/SceneRenderer.h"

#include "app/ShapeMesh.h"
#include "app/ViewMath.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObjects.h"
#include "platform/log/Log.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Light.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Material.h"
#include "platform/ui/Renderer.h"

#include <GL/glew.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <string>

namespace app {

namespace {

constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProjection * world;
}
)";

constexpr const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform int uDirCount;
uniform vec3 uDirDirection[4];
uniform vec3 uDirColor[4];
uniform int uPointCount;
uniform vec4 uPointPositionRange[16];
uniform vec3 uPointColor[16];
uniform vec4 uSpotDirectionCos[16];
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    // Sky above, ground bounce below.
    vec3 light = uAmbient * (0.75 + 0.25 * n.y);
    for (int i = 0; i < uDirCount; ++i) {
        light += uDirColor[i] * max(dot(n, -uDirDirection[i]), 0.0);
    }
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPositionRange[i].xyz - vWorld;
        float distance = length(toLight);
        vec3 l = toLight / max(distance, 1e-4);
        float fall = clamp(1.0 - distance / uPointPositionRange[i].w, 0.0, 1.0);
        float gain = fall * fall * max(dot(n, l), 0.0);
        vec4 spot = uSpotDirectionCos[i];
        if (spot.w > -1.5) {
            float c = dot(-l, spot.xyz);
            gain *= smoothstep(spot.w, mix(spot.w, 1.0, 0.2), c);
        }
        light += uPointColor[i] * gain;
    }
    vec3 v = normalize(uEye - vWorld);
    float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0) * 0.08;
    fragColor = vec4(uColor.rgb * light + uEmission + rim, uColor.a);
}
)";

constexpr const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFlatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

constexpr int kGridHalfLines = 50; // lines each side of the camera
constexpr float kGridSpacing = 1.f; // metres

unsigned int compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        eng::logLine(std::string("renderer: shader does not compile: ") + log);
    }
    return shader;
}

unsigned int link(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        eng::logLine(std::string("renderer: shader program does not link: ") + log);
    }
    return program;
}

eng::Vec3 rgb(eng::Vec4 color, float intensity) {
    return eng::Vec3(color) * intensity;
}

} // namespace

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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(shape.indices.size() * sizeof(std::uint32_t)),
                 shape.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeMesh::Vertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeMesh::Vertex),
                          reinterpret_cast<const void*>(offsetof(ShapeMesh::Vertex, normal)));
    glBindVertexArray(0);
    mesh.indexCount = static_cast<int>(shape.indices.size());
    return mesh;
}

SceneRenderer::SceneRenderer() {
    litProgram_ = link(kLitVertex, kLitFragment);
    flatProgram_ = link(kFlatVertex, kFlatFragment);
    const auto at = [this](const char* name) { return glGetUniformLocation(litProgram_, name); };
    uModel_ = at("uModel");
    uViewProjection_ = at("uViewProjection");
    uNormalMatrix_ = at("uNormalMatrix");
    uColor_ = at("uColor");
    uEmission_ = at("uEmission");
    uAmbient_ = at("uAmbient");
    uEye_ = at("uEye");
    uDirCount_ = at("uDirCount");
    uDirDirection_ = at("uDirDirection");
    uDirColor_ = at("uDirColor");
    uPointCount_ = at("uPointCount");
    uPointPositionRange_ = at("uPointPositionRange");
    uPointColor_ = at("uPointColor");
    uSpotDirectionCos_ = at("uSpotDirectionCos");
    uFlatViewProjection_ = glGetUniformLocation(flatProgram_, "uViewProjection");

    box_ = upload(ShapeMesh::box());
    cylinder_ = upload(ShapeMesh::cylinder());
    sphere_ = upload(ShapeMesh::sphere());
    plane_ = upload(ShapeMesh::plane());

    glGenVertexArrays(1, &lineVao_);
    glGenBuffers(1, &lineVbo_);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                          reinterpret_cast<const void*>(offsetof(LineVertex, color)));
    glBindVertexArray(0);
    objects_.reserve(1024);
    lineVertices_.reserve(8 * kGridHalfLines + 4096);
}

SceneRenderer::~SceneRenderer() {
    for (Mesh* mesh : {&box_, &cylinder_, &sphere_, &plane_}) {
        glDeleteVertexArrays(1, &mesh->vao);
        glDeleteBuffers(1, &mesh->vbo);
        glDeleteBuffers(1, &mesh->ibo);
    }
    glDeleteVertexArrays(1, &lineVao_);
    glDeleteBuffers(1, &lineVbo_);
    glDeleteProgram(litProgram_);
    glDeleteProgram(flatProgram_);
}

void SceneRenderer::render(eng::Engine& engine, int width, int height) {
    drawnShapes_ = 0;
    glViewport(0, 0, width, height);
    eng::Camera* camera = eng::Camera::current(engine);
    const eng::Vec4 background =
        camera != nullptr ? camera->backgroundColor : eng::Vec4(0.08f, 0.08f, 0.1f, 1.f);
    glClearColor(background.r, background.g, background.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera == nullptr) {
        return;
    }
    const eng::Node& eyeNode = camera->node();
    const eng::Vec3 eye = eyeNode.position();
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    const eng::Mat4 viewProjection =
        projectionMatrix(camera->fieldOfView, aspect, camera->nearClip, camera->farClip) *
        viewMatrix(eye, eyeNode.rotation());

    eng::collectSceneObjects(engine, objects_);
    gatherLights();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW); // the view's z flip turns outward faces clockwise
    mirroredFaces_ = false;
    glDisable(GL_BLEND);

    glUseProgram(litProgram_);
    glUniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(uAmbient_, 0.38f, 0.40f, 0.45f);
    glUniform3fv(uEye_, 1, glm::value_ptr(eye));
    glUniform1i(uDirCount_, lights_.directionalCount);
    glUniform3fv(uDirDirection_, kMaxDirectionalLights,
                 glm::value_ptr(lights_.directionalDirection[0]));
    glUniform3fv(uDirColor_, kMaxDirectionalLights, glm::value_ptr(lights_.directionalColor[0]));
    glUniform1i(uPointCount_, lights_.pointCount);
    glUniform4fv(uPointPositionRange_, kMaxPointLights,
                 glm::value_ptr(lights_.pointPositionRange[0]));
    glUniform3fv(uPointColor_, kMaxPointLights, glm::value_ptr(lights_.pointColor[0]));
    glUniform4fv(uSpotDirectionCos_, kMaxPointLights, glm::value_ptr(lights_.spotDirectionCos[0]));
    drawShapes(false);

    buildGrid(eye);
    buildLines(eye);
    drawLines(viewProjection);

    glUseProgram(litProgram_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawShapes(true);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
}

void SceneRenderer::gatherLights() {
    lights_.directionalCount = 0;
    lights_.pointCount = 0;
    bool anyLight = false;
    for (eng::GameObject* object : objects_) {
        for (const auto& component : object->components()) {
            const auto* light = dynamic_cast<const eng::Light*>(component.get());
            if (light == nullptr) {
                continue;
            }
            anyLight = true;
            if (!light->isActiveAndEnabled() || light->intensity <= 0.f) {
                continue;
            }
            const eng::Node& node = light->node();
            if (light->type == eng::LightType::Directional) {
                if (lights_.directionalCount < kMaxDirectionalLights) {
                    const int i = lights_.directionalCount++;
                    lights_.directionalDirection[i] = glm::normalize(node.forward());
                    lights_.directionalColor[i] = rgb(light->color, light->intensity);
                }
            } else if (lights_.pointCount < kMaxPointLights) {
                const int i = lights_.pointCount++;
                lights_.pointPositionRange[i] =
                    eng::Vec4(node.position(), std::max(light->range, 1e-3f));
                // Point and spot lights reach further than their range suggests on a dim
                // unshadowed scene; a gain of 2 keeps headlights visible in daylight.
                lights_.pointColor[i] = rgb(light->color, 2.f * light->intensity);
                lights_.spotDirectionCos[i] =
                    light->type == eng::LightType::Spot
                        ? eng::Vec4(glm::normalize(node.forward()),
                                    std::cos(glm::radians(0.5f * light->spotAngle)))
                        : eng::Vec4(0.f, 0.f, 1.f, -2.f);
            }
        }
    }
    if (!anyLight) {
        lights_.directionalCount = 1;
        lights_.directionalDirection[0] = glm::normalize(eng::Vec3(0.4f, -1.f, 0.6f));
        lights_.directionalColor[0] = eng::Vec3(0.85f, 0.82f, 0.75f);
    }
}

void SceneRenderer::drawShapes(bool transparentPass) {
    for (eng::GameObject* object : objects_) {
        for (const auto& component : object->components()) {
            const auto* renderer = dynamic_cast<const eng::Renderer*>(component.get());
            if (renderer == nullptr || !renderer->isActiveAndEnabled()) {
                continue;
            }
            const eng::Material* material = renderer->material.get();
            const eng::Vec4 color = material != nullptr ? material->color : eng::Vec4(0.8f);
            const bool transparent = color.a < 0.99f;
            if (transparent != transparentPass) {
                continue;
            }
            const eng::Vec3 emission =
                material != nullptr && material->isKeywordEnabled("_EMISSION")
                    ? eng::Vec3(material->emissionColor)
                    : eng::Vec3(0.f);
            const eng::Mat4& world = renderer->node().localToWorld();
            const eng::Vec3 size = renderer->size;
            switch (renderer->shape) {
            case eng::Renderer::Shape::Box:
                drawShape(box_, glm::scale(world, size), color, emission);
                break;
            case eng::Renderer::Shape::Cylinder:
                drawShape(cylinder_, glm::scale(world, size), color, emission);
                break;
            case eng::Renderer::Shape::Sphere:
                drawShape(sphere_, glm::scale(world, eng::Vec3(size.x)), color, emission);
                break;
            case eng::Renderer::Shape::Plane:
                drawShape(plane_, glm::scale(world, eng::Vec3(size.x, 1.f, size.z)), color,
                          emission);
                break;
            case eng::Renderer::Shape::Capsule: {
                // A cylinder between two half-buried spheres of the capsule's diameter.
                const float diameter = 0.5f * (size.x + size.z);
                const float shaft = std::max(size.y - diameter, 0.f);
                const eng::Vec3 cap(size.x, diameter, size.z);
                drawShape(cylinder_, glm::scale(world, eng::Vec3(size.x, shaft, size.z)), color,
                          emission);
                for (float end : {-0.5f, 0.5f}) {
                    const eng::Mat4 at = glm::translate(world, eng::Vec3(0.f, end * shaft, 0.f));
                    drawShape(sphere_, glm::scale(at, cap), color, emission);
                }
                break;
            }
            }
        }
    }
}

void SceneRenderer::drawShape(const Mesh& mesh, const eng::Mat4& model, eng::Vec4 color,
                              eng::Vec3 emission) {
    const glm::mat3 linear(model);
    if (std::abs(glm::determinant(linear)) < 1e-12f) {
        return; // a zero scale leaves nothing to see
    }
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(uNormalMatrix_, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4fv(uColor_, 1, glm::value_ptr(color));
    glUniform3fv(uEmission_, 1, glm::value_ptr(emission));
    // A mirrored model (negative scale) flips its winding.
    const bool mirrored = glm::determinant(linear) < 0.f;
    if (mirrored != mirroredFaces_) {
        mirroredFaces_ = mirrored;
        glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
    glBindVertexArray(mesh.vao);
    glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawnShapes_;
}

void SceneRenderer::buildGrid(eng::Vec3 eye) {
    lineVertices_.clear();
    const float cx = std::round(eye.x / kGridSpacing) * kGridSpacing;
    const float cz = std::round(eye.z / kGridSpacing) * kGridSpacing;
    const float extent = kGridHalfLines * kGridSpacing;
    for (int i = -kGridHalfLines; i <= kGridHalfLines; ++i) {
        const float offset = i * kGridSpacing;
        const bool major = std::fmod(std::abs(cx + offset), 10.f) < 0.01f;
        const bool majorZ = std::fmod(std::abs(cz + offset), 10.f) < 0.01f;
        const eng::Vec4 minor(0.55f, 0.58f, 0.6f, 0.35f);
        const eng::Vec4 strong(0.75f, 0.78f, 0.8f, 0.6f);
        lineVertices_.push_back({{cx + offset, 0.f, cz - extent}, major ? strong : minor});
        lineVertices_.push_back({{cx + offset, 0.f, cz + extent}, major ? strong : minor});
        lineVertices_.push_back({{cx - extent, 0.f, cz + offset}, majorZ ? strong : minor});
        lineVertices_.push_back({{cx + extent, 0.f, cz + offset}, majorZ ? strong : minor});
    }
    gridVertexCount_ = lineVertices_.size();
}

void SceneRenderer::buildLines(eng::Vec3 eye) {
    for (eng::GameObject* object : objects_) {
        for (const auto& component : object->components()) {
            const auto* line = dynamic_cast<const eng::LineRenderer*>(component.get());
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
                const float t0 = static_cast<float>(i) / last;
                const float t1 = static_cast<float>(i + 1) / last;
                const float w0 =
                    0.5f * line->widthMultiplier * glm::mix(line->startWidth, line->endWidth, t0);
                const float w1 =
                    0.5f * line->widthMultiplier * glm::mix(line->startWidth, line->endWidth, t1);
                eng::Vec3 side = glm::cross(b - a, eye - a);
                const float length = glm::length(side);
                if (length < 1e-8f) {
                    continue;
                }
                side /= length;
                const LineVertex quad[6] = {{a - side * w0, color}, {b - side * w1, color},
                                            {b + side * w1, color}, {a - side * w0, color},
                                            {b + side * w1, color}, {a + side * w0, color}};
                lineVertices_.insert(lineVertices_.end(), std::begin(quad), std::end(quad));
            }
        }
    }
}

void SceneRenderer::drawLines(const eng::Mat4& viewProjection) {
    glUseProgram(flatProgram_);
    glUniformMatrix4fv(uFlatViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    const std::size_t bytes = lineVertices_.size() * sizeof(LineVertex);
    // A fresh store each frame (orphaning) spares waiting for the previous frame's draws.
    lineBufferCapacity_ = std::max(lineBufferCapacity_, bytes);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineBufferCapacity_), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), lineVertices_.data());
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(gridVertexCount_));
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, static_cast<GLsizei>(gridVertexCount_),
                 static_cast<GLsizei>(lineVertices_.size() - gridVertexCount_));
    glEnable(GL_CULL_FACE);
}

} // namespace app
