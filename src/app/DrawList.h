#pragma once

#include "app/SceneLights.h"
#include "platform/math/Types.h"
#include "platform/ui/Renderer.h"

#include <glm/vec4.hpp>

#include <vector>

namespace eng {
class GameObject;
} // namespace eng

namespace app {

// One drawn shape as the GPU reads it (instance attributes), colours in linear RGB.
struct DrawInstance {
    eng::Mat4 model; // unit shape to world
    eng::Vec4 color; // rgb and alpha
    eng::Vec4 emission; // rgb glow; w unused
    eng::Vec4 surface; // xyz: the part's size in metres, so patterns are laid in metres
    eng::Vec4 params; // x shininess, y pattern layer (0 none), z 1 to receive shadows, w lights
    glm::ivec4 lights; // indices of up to four point or spot lights first; -1 for none
};

// A run of instances of one shape drawn in one call.
struct DrawBatch {
    eng::Renderer::Shape shape = eng::Renderer::Shape::Box;
    bool mirrored = false; // negative scale: the winding flips
    bool large = false; // the ground and other large parts: drawn last, on the cheap path
    bool transparent = false;
    bool pointLit = false; // some instance is lit by a point or spot light
    bool lowDetail = false; // drawn with the shape's lighter mesh (see partMeshLowDetail)
    int first = 0;
    int count = 0;
    float nearest = 0.f; // view batches: metres from the eye to the nearest instance
};

// What one frame needs to know about the view.
struct DrawView {
    eng::Mat4 viewProjection{1.f};
    eng::Vec3 eye{0.f};
    float drawDistance = 400.f; // parts entirely beyond it are left out
    eng::Vec3 shadowCentre{0.f}; // the sphere the shadow map covers
    float shadowRadius = 0.f; // 0: no shadow pass
    // Parts whose nearest point is farther from the eye take the lighter meshes (0: all do);
    // shadow casters always do.
    float fullDetailDistance = 40.f;
};

// Turns scene state into draw lists, the one place that does: the lights, then every active,
// enabled eng::Renderer inside the view (frustum and draw distance) as an instance, grouped in
// batches by shape; opaque batches nearest first with the large parts last, transparent
// instances farthest first; each instance lit by the nearest point and spot lights that reach
// it; far parts on the lighter meshes; and a second list of the shadow casters inside the
// shadow sphere. A part on an object
// whose light is on glows in the light's colour. Storage is kept between frames, so a frame
// allocates only while the scene grows.
class DrawList {
  public:
    void build(const std::vector<eng::GameObject*>& objects, const DrawView& view);

    const SceneLights& lights() const { return lights_; }
    // View instances first, shadow casters after them.
    const std::vector<DrawInstance>& instances() const { return instances_; }
    const std::vector<DrawBatch>& viewBatches() const { return viewBatches_; }
    const std::vector<DrawBatch>& shadowBatches() const { return shadowBatches_; }

  private:
    struct Candidate {
        const eng::Renderer* renderer;
        eng::Vec3 glow;
    };
    struct Entry {
        DrawInstance instance;
        eng::Renderer::Shape shape;
        eng::Vec3 centre;
        float radius;
        bool mirrored;
        bool transparent;
        bool castsShadow;
    };
    struct Order {
        unsigned key;
        float depth;
        int entry;
        bool lowDetail;
    };

    void gather(const std::vector<eng::GameObject*>& objects);
    void addEntries(const Candidate& candidate);
    void addEntry(const Candidate& candidate, eng::Renderer::Shape shape, const eng::Mat4& model);
    glm::ivec4 nearestLights(eng::Vec3 centre, float radius) const;
    void emit(std::vector<Order>& order, std::vector<DrawBatch>& batches, bool viewList);

    SceneLights lights_;
    std::vector<Candidate> candidates_;
    std::vector<Entry> entries_;
    std::vector<Order> order_;
    std::vector<DrawInstance> instances_;
    std::vector<DrawBatch> viewBatches_;
    std::vector<DrawBatch> shadowBatches_;
};

} // namespace app
