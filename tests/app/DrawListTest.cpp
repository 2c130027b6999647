#include "app/DrawList.h"
#include "app/ShadowCasterRecord.h"
#include "app/ViewMath.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObjects.h"
#include "platform/ui/Light.h"
#include "platform/ui/Material.h"
#include "platform/ui/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace app {
namespace {

using Shape = eng::Renderer::Shape;

// A camera at the origin looking along +z; parts placed ahead of it.
class DrawListTest : public ::testing::Test {
  protected:
    eng::Renderer& add(const char* name, eng::Vec3 at, Shape shape, eng::Vec3 size,
                       float alpha = 1.f) {
        eng::GameObject& object = engine.createObject(name);
        object.node().setPosition(at);
        auto& renderer = object.addComponent<eng::Renderer>();
        renderer.shape = shape;
        renderer.size = size;
        renderer.material = std::make_shared<eng::Material>();
        renderer.material->color.a = alpha;
        return renderer;
    }

    const DrawList& build(float drawDistance = 400.f, float fullDetailDistance = 40.f) {
        DrawView view;
        view.fullDetailDistance = fullDetailDistance;
        view.viewProjection = projectionMatrix(60.f, 16.f / 9.f, 0.1f, 1000.f) *
                              viewMatrix(eng::Vec3(0.f), eng::Quat(1.f, 0.f, 0.f, 0.f));
        view.drawDistance = drawDistance;
        view.shadowCentre = eng::Vec3(0.f, 0.f, 20.f);
        view.shadowRadius = 30.f;
        eng::collectSceneObjects(engine, objects);
        list.build(objects, view);
        return list;
    }

    eng::Engine engine;
    std::vector<eng::GameObject*> objects;
    DrawList list;
};

// Opaque batches run nearest first with the ground-sized parts after them, and transparent
// parts come last, farthest first; a part behind the camera or past the draw distance is left
// out of the view but still casts its shadow when inside the shadow sphere.
TEST_F(DrawListTest, OrdersBatchesForTheDepthTestAndCullsOutsideTheView) {
    add("FarBox", {0.f, 0.f, 40.f}, Shape::Box, eng::Vec3(1.f));
    add("NearTyre", {0.f, 0.f, 5.f}, Shape::Tyre, eng::Vec3(1.f));
    add("Ground", {0.f, -0.5f, 0.f}, Shape::Box, {400.f, 1.f, 400.f});
    add("NearGlass", {0.f, 0.f, 6.f}, Shape::Box, eng::Vec3(1.f), 0.5f);
    add("FarGlass", {0.f, 0.f, 30.f}, Shape::Sphere, eng::Vec3(1.f), 0.5f);
    add("Behind", {0.f, 0.f, -10.f}, Shape::Box, eng::Vec3(1.f));
    add("PastDrawDistance", {0.f, 0.f, 300.f}, Shape::Cylinder, eng::Vec3(1.f));

    const DrawList& built = build(200.f);
    const auto& batches = built.viewBatches();
    ASSERT_EQ(batches.size(), 5u);
    EXPECT_EQ(batches[0].shape, Shape::Tyre);
    EXPECT_EQ(batches[1].shape, Shape::Box);
    EXPECT_FALSE(batches[1].large);
    EXPECT_TRUE(batches[2].large) << "the ground after the small parts";
    EXPECT_TRUE(batches[3].transparent);
    EXPECT_EQ(batches[3].shape, Shape::Sphere) << "the farther transparent part first";
    EXPECT_EQ(batches[4].shape, Shape::Box);
    int drawn = 0;
    for (const DrawBatch& batch : batches) {
        drawn += batch.count;
    }
    EXPECT_EQ(drawn, 5);

    int casters = 0;
    for (const DrawBatch& batch : built.shadowBatches()) {
        casters += batch.count;
    }
    EXPECT_EQ(casters, 3) << "the tyre, the far box and the box behind; not the ground or glass";
}

// Boxes of one shape share one batch (one instanced draw), and a capsule is drawn as a
// cylinder between two spheres.
TEST_F(DrawListTest, InstancesRepeatedShapesAndSplitsCapsules) {
    for (int i = 0; i < 10; ++i) {
        add("Crate", {static_cast<float>(i) - 5.f, 0.f, 20.f}, Shape::Crate, eng::Vec3(1.f));
    }
    add("Capsule", {0.f, 2.f, 20.f}, Shape::Capsule, {0.5f, 2.f, 0.5f});
    const auto& batches = build().viewBatches();
    int crates = 0;
    int spheres = 0;
    int cylinders = 0;
    for (const DrawBatch& batch : batches) {
        (batch.shape == Shape::Crate    ? crates
         : batch.shape == Shape::Sphere ? spheres
                                        : cylinders) += batch.count;
    }
    EXPECT_EQ(batches.size(), 3u);
    EXPECT_EQ(crates, 10);
    EXPECT_EQ(spheres, 2);
    EXPECT_EQ(cylinders, 1);
}

// Parts beyond the full-detail distance and every shadow caster take the lighter meshes; at
// a distance of 0 every part does.
TEST_F(DrawListTest, FarPartsAndShadowCastersTakeTheLighterMeshes) {
    add("NearTyre", {0.f, 0.f, 10.f}, Shape::Tyre, eng::Vec3(1.f));
    add("FarTyre", {0.f, 0.f, 60.f}, Shape::Tyre, eng::Vec3(1.f));
    const auto lowDetailCount = [](const std::vector<DrawBatch>& batches) {
        int count = 0;
        for (const DrawBatch& batch : batches) {
            count += batch.lowDetail ? batch.count : 0;
        }
        return count;
    };
    const DrawList& built = build(400.f, 40.f);
    ASSERT_EQ(built.viewBatches().size(), 2u);
    EXPECT_FALSE(built.viewBatches()[0].lowDetail) << "the near tyre, drawn first";
    EXPECT_TRUE(built.viewBatches()[1].lowDetail);
    EXPECT_EQ(lowDetailCount(built.shadowBatches()), 1) << "the near tyre in the shadow sphere";
    EXPECT_EQ(lowDetailCount(build(400.f, 0.f).viewBatches()), 2);
}

// The shadow map is drawn again only when the light's window or a caster moved, a caster came
// or went, or the map was made anew.
TEST_F(DrawListTest, ShadowCasterRecordTellsWhenTheShadowMapMustBeDrawnAgain) {
    eng::Renderer& crate = add("Crate", {0.f, 0.f, 20.f}, Shape::Crate, eng::Vec3(1.f));
    add("Tyre", {2.f, 0.f, 20.f}, Shape::Tyre, eng::Vec3(1.f));
    const eng::Mat4 light(1.f);
    ShadowCasterRecord record;
    EXPECT_TRUE(record.changed(light, build())) << "nothing drawn yet";
    EXPECT_FALSE(record.changed(light, build()));
    crate.node().setPosition({0.f, 0.1f, 20.f});
    EXPECT_TRUE(record.changed(light, build())) << "a caster moved";
    EXPECT_FALSE(record.changed(light, build()));
    EXPECT_TRUE(record.changed(glm::translate(light, eng::Vec3(0.1f, 0.f, 0.f)), build()));
    crate.setEnabled(false);
    EXPECT_TRUE(record.changed(light, build())) << "a caster went";
    record.forget();
    EXPECT_TRUE(record.changed(light, build()));
}

// Point and spot lights light only the parts they reach, at most four each, and an object
// whose light is on glows; a light switched off lights nothing.
TEST_F(DrawListTest, LightsReachOnlyNearbyPartsAndLampsGlow) {
    eng::Renderer& lamp = add("Lamp", {0.f, 1.f, 10.f}, Shape::Box, eng::Vec3(0.2f));
    auto& light = lamp.object().addComponent<eng::Light>();
    light.type = eng::LightType::Point;
    light.range = 3.f;
    add("Near", {1.f, 0.f, 10.f}, Shape::Box, eng::Vec3(1.f));
    add("Far", {0.f, 0.f, 30.f}, Shape::Box, eng::Vec3(1.f));

    const auto lightsOf = [&](const DrawList& built, float z) {
        for (const DrawInstance& instance : built.instances()) {
            if (std::abs(instance.model[3].z - z) < 0.01f && instance.model[0].x > 0.5f) {
                return instance;
            }
        }
        return DrawInstance{};
    };
    const DrawList& lit = build();
    EXPECT_EQ(lit.lights().pointCount, 1);
    EXPECT_EQ(lightsOf(lit, 10.f).lights[0], 0) << "the near part is lit";
    EXPECT_EQ(lightsOf(lit, 10.f).params.w, 1.f);
    EXPECT_EQ(lightsOf(lit, 30.f).lights[0], -1) << "the far part is out of reach";
    bool lampGlows = false;
    for (const DrawInstance& instance : lit.instances()) {
        lampGlows = lampGlows || instance.emission.r > 0.5f;
    }
    EXPECT_TRUE(lampGlows);

    light.setEnabled(false);
    const DrawList& dark = build();
    EXPECT_EQ(dark.lights().pointCount, 0);
    EXPECT_EQ(lightsOf(dark, 10.f).lights[0], -1);
}

} // namespace
} // namespace app
