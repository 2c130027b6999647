/*
 * Turns the scene's objects into instance data and batches for drawing. build() first gathers the
 * active renderers and lights, then expands each renderer into entries with their world matrix,
 * colours and nearest lights. Entries that pass the distance and frustum tests are sorted and
 * merged into view batches, and a second selection gives the shadow batches. Both lists index the
 * same instances_ array, the shadow instances following the view's. The lights must be complete
 * before any entry is made, as entries store indices into them.
 */
#include "app/DrawList.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Light.h"
#include "platform/ui/Material.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

using Shape = eng::Renderer::Shape;

constexpr float kLargeRadius = 60.f; // m: parts this large are drawn last on the cheap path
constexpr float kLampGlow = 1.5f; // glow of a part whose light is on, times the light's colour
constexpr float kPointGain = 2.f; // point and spot lights against the sun
constexpr float kFillShare = 0.3f; // of a further directional light, lighting all sides

// Negative components are cut to 0 first, since squaring would turn them into light. A channel of
// 0.5 becomes 0.25.
eng::Vec3 linear(eng::Vec3 srgb) {
    const eng::Vec3 clamped = glm::max(srgb, eng::Vec3(0.f));
    return clamped * clamped; // gamma 2, as the shaders encode
}

// The six planes of the visible volume, taken from a view-projection matrix with OpenGL's clip
// range, -w to w on all three axes. Their normals point inwards.
struct Frustum {
    eng::Vec4 planes[6];

    explicit Frustum(const eng::Mat4& m) {
        // glm stores columns, so a row collects the same element of all four.
        const auto row = [&](int i) { return eng::Vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = row(3) + row(axis);
            planes[2 * axis + 1] = row(3) - row(axis);
        }
        for (eng::Vec4& plane : planes) {
            // With unit normals, the plane equation gives a distance in world units that touches()
            // can compare with a radius.
            plane /= glm::length(eng::Vec3(plane));
        }
    }

    // Rejects a sphere only when it lies wholly behind one plane. A sphere near a corner of the
    // volume may pass without being visible, which costs a draw but never loses a part.
    bool touches(eng::Vec3 centre, float radius) const {
        for (const eng::Vec4& plane : planes) {
            if (glm::dot(eng::Vec3(plane), centre) + plane.w < -radius) {
                return false;
            }
        }
        return true;
    }
};

float patternLayer(const eng::Material* material) {
    return material != nullptr ? static_cast<float>(material->surface) : 0.f;
}

} // namespace

void DrawList::build(const std::vector<eng::GameObject*>& objects, const DrawView& view) {
    gather(objects);
    entries_.clear();
    for (const Candidate& candidate : candidates_) {
        addEntries(candidate);
    }

    const Frustum frustum(view.viewProjection);
    order_.clear();
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        const Entry& entry = entries_[static_cast<std::size_t>(i)];
        const float distance = glm::length(entry.centre - view.eye);
        // Measured to the near side of the bounding sphere: with a draw distance of 500, a part
        // 510 away with radius 20 is still drawn.
        if (distance - entry.radius > view.drawDistance ||
            !frustum.touches(entry.centre, entry.radius)) {
            continue;
        }
        const bool large = entry.radius > kLargeRadius;
        const bool pointLit = entry.instance.params.w > 0.f;
        const bool lowDetail = distance - entry.radius > view.fullDetailDistance;
        // Smaller keys are drawn earlier: small opaque parts, then large ones (bit 11), then
        // transparent ones (bit 12). The lower bits bring parts with equal state together so
        // emit() can merge them; the shape has bits 1 to 8 and must stay below 256. Transparent
        // parts share a single key, leaving their order to depth alone.
        const unsigned key = entry.transparent
                                 ? 1u << 12
                                 : (large ? 1u << 11 : 0u) | (pointLit ? 1u << 10 : 0u) |
                                       (lowDetail ? 1u << 9 : 0u) |
                                       (static_cast<unsigned>(entry.shape) << 1) |
                                       (entry.mirrored ? 1u : 0u);
        // Negated distance sorts transparent parts farthest first, as blending needs: -30 comes
        // before -10. Opaque parts go nearest first.
        order_.push_back({key, entry.transparent ? -distance : distance, i, lowDetail});
    }
    instances_.clear();
    viewBatches_.clear();
    emit(order_, viewBatches_, true);

    order_.clear();
    shadowBatches_.clear();
    if (view.shadowRadius > 0.f) {
        for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
            const Entry& entry = entries_[static_cast<std::size_t>(i)];
            // Neither the frustum nor the draw distance is tested here, because a part outside the
            // view can still throw its shadow into it. It only has to overlap the sphere around
            // the shadow centre.
            if (entry.castsShadow && !entry.transparent && entry.radius <= kLargeRadius &&
                glm::length(entry.centre - view.shadowCentre) < view.shadowRadius + entry.radius) {
                // Keyed by shape alone, with equal depth and detail, so the shadow list ends up
                // with at most one batch per shape.
                order_.push_back({static_cast<unsigned>(entry.shape), 0.f, i, true});
            }
        }
        emit(order_, shadowBatches_, false);
    }
}

// Rebuilds the lights and candidates from nothing on every call. Disabled components are left out
// here, so later steps need not check again.
void DrawList::gather(const std::vector<eng::GameObject*>& objects) {
    lights_ = SceneLights{};
    candidates_.clear();
    for (eng::GameObject* object : objects) {
        eng::Vec3 glow(0.f);
        // A light may come after the renderers in an object's component list, so the glow is
        // summed first and written to this object's candidates once the list is done.
        const std::size_t firstCandidate = candidates_.size();
        for (const auto& component : object->components()) {
            if (const auto* renderer = dynamic_cast<const eng::Renderer*>(component.get())) {
                if (renderer->isActiveAndEnabled()) {
                    candidates_.push_back({renderer, eng::Vec3(0.f)});
                }
                continue;
            }
            const auto* light = dynamic_cast<const eng::Light*>(component.get());
            if (light == nullptr || !light->isActiveAndEnabled() || light->intensity <= 0.f) {
                continue;
            }
            const eng::Node& node = light->node();
            const eng::Vec3 color = linear(eng::Vec3(light->color)) * light->intensity;
            if (light->type == eng::LightType::Directional) {
                const eng::Vec3 direction = glm::normalize(node.forward());
                // The first directional light in object order becomes the sun; the others only add
                // 30% of their colour to the fill, without a direction.
                if (!lights_.hasSun) {
                    lights_.hasSun = true;
                    lights_.sunDirection = direction;
                    lights_.sunColor = color;
                } else {
                    lights_.fill += kFillShare * color;
                }
                continue;
            }
            // Added before the limit on point lights is checked, so a lamp beyond kMaxPoint still
            // looks lit. Intensity is left out: it affects what the lamp lights, not its own glow.
            glow += kLampGlow * linear(eng::Vec3(light->color));
            if (lights_.pointCount < SceneLights::kMaxPoint) {
                const int i = lights_.pointCount++;
                lights_.pointPositionRange[i] =
                    eng::Vec4(node.position(), std::max(light->range, 1e-3f));
                lights_.pointColor[i] = kPointGain * color;
                // Holds the cosine of half the cone angle: a 60 degree spot stores cos 30, about
                // 0.87. A point light stores -2, lower than any cosine, so no direction lies
                // outside its cone.
                lights_.spotDirectionCos[i] =
                    light->type == eng::LightType::Spot
                        ? eng::Vec4(glm::normalize(node.forward()),
                                    std::cos(glm::radians(0.5f * light->spotAngle)))
                        : eng::Vec4(0.f, 0.f, 1.f, -2.f);
            }
        }
        for (std::size_t i = firstCandidate; i < candidates_.size(); ++i) {
            candidates_[i].glow = glow;
        }
    }
}

// Sizes the unit shapes through the matrix. A capsule becomes three entries, every other shape at
// most one.
void DrawList::addEntries(const Candidate& candidate) {
    const eng::Renderer& renderer = *candidate.renderer;
    const eng::Mat4& world = renderer.node().localToWorld();
    const eng::Vec3 size = renderer.size;
    switch (renderer.shape) {
    case Shape::Sphere:
        addEntry(candidate, Shape::Sphere, glm::scale(world, eng::Vec3(size.x)));
        return;
    case Shape::Plane:
        // The plane's y scale stays 1 whatever its size says; a zero there would make the
        // determinant zero and addEntry() would drop the plane.
        addEntry(candidate, Shape::Plane, glm::scale(world, eng::Vec3(size.x, 1.f, size.z)));
        return;
    case Shape::Capsule: {
        // A cylinder between two half-buried spheres of the capsule's diameter.
        const float diameter = 0.5f * (size.x + size.z);
        // A capsule of size 1 x 3 x 1 gets a shaft of 2 with spheres centred at -1 and 1, 3 high
        // in total. One no taller than its diameter gets a shaft of 0, which addEntry() drops,
        // leaving the spheres.
        const float shaft = std::max(size.y - diameter, 0.f);
        addEntry(candidate, Shape::Cylinder, glm::scale(world, eng::Vec3(size.x, shaft, size.z)));
        for (float end : {-0.5f, 0.5f}) {
            const eng::Mat4 at = glm::translate(world, eng::Vec3(0.f, end * shaft, 0.f));
            addEntry(candidate, Shape::Sphere, glm::scale(at, eng::Vec3(size.x, diameter, size.z)));
        }
        return;
    }
    default:
        addEntry(candidate, renderer.shape, glm::scale(world, size));
    }
}

void DrawList::addEntry(const Candidate& candidate, Shape shape, const eng::Mat4& model) {
    const glm::mat3 linearPart(model);
    const float determinant = glm::determinant(linearPart);
    if (std::abs(determinant) < 1e-12f) {
        return; // a zero scale leaves nothing to see
    }
    // The length of each matrix column is the part's world size along that local axis, whatever
    // its rotation.
    const eng::Vec3 extent(glm::length(linearPart[0]), glm::length(linearPart[1]),
                           glm::length(linearPart[2]));
    const eng::Renderer& renderer = *candidate.renderer;
    const eng::Material* material = renderer.material.get();
    const eng::Vec4 color = material != nullptr ? material->color : eng::Vec4(0.8f);
    eng::Vec3 emission = candidate.glow;
    if (material != nullptr) {
        // The emission colour counts only while its keyword is on; selfGlow works without it, from
        // the base colour.
        if (material->isKeywordEnabled("_EMISSION")) {
            emission += linear(eng::Vec3(material->emissionColor));
        }
        emission += material->selfGlow * linear(eng::Vec3(color));
    }
    Entry entry;
    entry.shape = shape;
    entry.centre = eng::Vec3(model[3]);
    // Half the diagonal of a box with these sides, so turning the part does not change it: 3 x 4 x
    // 12 gives 6.5.
    entry.radius = 0.5f * glm::length(extent);
    // A negative determinant means an odd number of mirrored axes, which reverses the winding of
    // the triangles; such parts need batches of their own.
    entry.mirrored = determinant < 0.f;
    entry.transparent = color.a < 0.99f;
    entry.castsShadow = renderer.castShadows;
    entry.instance.model = model;
    entry.instance.color = eng::Vec4(linear(eng::Vec3(color)), color.a);
    entry.instance.emission = eng::Vec4(emission, 0.f);
    entry.instance.surface = eng::Vec4(extent, 0.f);
    entry.instance.params =
        eng::Vec4(material != nullptr ? material->shininess : 0.3f, patternLayer(material),
                  renderer.receiveShadows ? 1.f : 0.f, 0.f);
    entry.instance.lights = nearestLights(entry.centre, entry.radius);
    // The number of lights found goes into params.w, left at 0 above. build() and emit() read it
    // to tell point-lit parts from the rest.
    entry.instance.params.w =
        static_cast<float>(std::count_if(&entry.instance.lights[0], &entry.instance.lights[0] + 4,
                                         [](int light) { return light >= 0; }));
    entries_.push_back(entry);
}

// Picks up to four lights, as indices into the gathered lights, by how deep the part lies within
// their range. Range 10, radius 1 and distance 8 give a depth of 3; at 0 or less the light does
// not reach the part. Unused slots hold -1.
glm::ivec4 DrawList::nearestLights(eng::Vec3 centre, float radius) const {
    glm::ivec4 chosen(-1);
    eng::Vec4 reach(0.f); // how far inside each chosen light's range the part is
    for (int i = 0; i < lights_.pointCount; ++i) {
        const eng::Vec4 light = lights_.pointPositionRange[static_cast<std::size_t>(i)];
        const float inside = light.w + radius - glm::length(eng::Vec3(light) - centre);
        if (inside <= 0.f) {
            continue;
        }
        // Finds the slot with the least reach. Empty slots have 0 and accepted lights more, so all
        // four fill before one is replaced. With reaches 3, 5, 2 and 4, a fifth light at 2.5 takes
        // the place of the 2.
        int slot = 0;
        for (int s = 1; s < 4; ++s) {
            if (reach[s] < reach[slot]) {
                slot = s;
            }
        }
        if (chosen[slot] < 0 || inside > reach[slot]) {
            chosen[slot] = i;
            reach[slot] = inside;
        }
    }
    // Lights in the first slots, so the shader stops at the first empty one.
    std::sort(&chosen[0], &chosen[0] + 4, [](int a, int b) { return a > b; });
    return chosen;
}

// Sorts `order` in place, appends its instances to instances_ and describes them as batches.
// Without `viewList`, mirroring, size and point lights are ignored, so they do not split shadow
// batches.
void DrawList::emit(std::vector<Order>& order, std::vector<DrawBatch>& batches, bool viewList) {
    // The entry breaks ties, so an unchanged scene gives the same lists frame after frame.
    std::sort(order.begin(), order.end(), [](const Order& a, const Order& b) {
        if (a.key != b.key) {
            return a.key < b.key;
        }
        return a.depth != b.depth ? a.depth < b.depth : a.entry < b.entry;
    });
    for (const Order& item : order) {
        const Entry& entry = entries_[static_cast<std::size_t>(item.entry)];
        DrawBatch batch;
        batch.shape = entry.shape;
        batch.mirrored = viewList && entry.mirrored;
        batch.large = viewList && !entry.transparent && entry.radius > kLargeRadius;
        batch.transparent = entry.transparent;
        batch.pointLit = viewList && entry.instance.params.w > 0.f;
        batch.lowDetail = item.lowDetail;
        batch.first = static_cast<int>(instances_.size());
        batch.count = 1;
        batch.nearest = item.depth;
        // Appended before the merge test, in sorted order, so a batch's instances are contiguous
        // and raising its count is enough to include this one.
        instances_.push_back(entry.instance);
        if (!batches.empty()) {
            DrawBatch& last = batches.back();
            // Only the previous batch is considered. Transparent shapes in depth order A, B, A
            // therefore stay three batches, which keeps them back to front.
            if (last.shape == batch.shape && last.mirrored == batch.mirrored &&
                last.large == batch.large && last.transparent == batch.transparent &&
                last.pointLit == batch.pointLit && last.lowDetail == batch.lowDetail) {
                ++last.count;
                continue;
            }
        }
        batches.push_back(batch);
    }
    if (!viewList) {
        return;
    }
    // Opaque batches of small parts nearest first: their first instance is their nearest.
    const auto smallOpaqueEnd =
        std::find_if(batches.begin(), batches.end(),
                     [](const DrawBatch& batch) { return batch.large || batch.transparent; });
    // Moves only the batch records; each keeps its `first`, so the instances stay where they are.
    // Large and transparent batches already follow the small ones through their keys and keep
    // their order.
    std::sort(batches.begin(), smallOpaqueEnd,
              [](const DrawBatch& a, const DrawBatch& b) { return a.nearest < b.nearest; });
}

} // namespace app
