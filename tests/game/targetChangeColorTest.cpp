/*
 * Checks how the cargo trigger recolours the renderers listed in _rend: finishColor while cargo is
 * inside, baseColor once it leaves or ChangeColor runs. The first recolouring gives each renderer
 * its own material in place of the shared one, and later ones write to that same copy.
 */
#include "ForkliftLevel.h"

#include <gtest/gtest.h>

namespace {

using game::test::ForkliftLevel;

TEST(targetChangeColorTest, CargoInsideShowsFinishColourLeavingOrDeliveryBaseColour) {
    ForkliftLevel level;
    EXPECT_EQ(game::targetChangeColor::Instance.get(), &level.colour);
    EXPECT_EQ(level.colour.baseColor, eng::Vec4(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(level.colour.finishColor, eng::Vec4(0.f, 1.f, 0.f, 1.f));
    eng::Collider& cargo = level.colliderOf(*level.firstCargo());
    eng::Collider& fork = level.forkCollider;

    level.colour.onTriggerEnter(fork);
    // Pointers are compared instead of colours: a recolouring would already have replaced the
    // shared material.
    EXPECT_EQ(level.colour._rend[0]->material, level.sharedMaterial) << "the fork is ignored";

    level.colour.onTriggerEnter(cargo);
    for (const auto& renderer : level.colour._rend) {
        EXPECT_EQ(renderer->material->color, level.colour.finishColor);
    }
    level.colour.onTriggerLeave(cargo);
    for (const auto& renderer : level.colour._rend) {
        EXPECT_EQ(renderer->material->color, level.colour.baseColor);
    }
    // Enters again so that ChangeColor has a finish colour to undo.
    level.colour.onTriggerEnter(cargo);
    level.colour.ChangeColor();
    EXPECT_EQ(level.colour._rend[1]->material->color, level.colour.baseColor);
}

TEST(targetChangeColorTest, EachRendererGetsAMaterialOfItsOwn) {
    ForkliftLevel level;
    eng::GameObject& other = level.scene.object("elsewhere");
    auto& unrelated = level.scene.add<eng::Renderer>(other);
    unrelated.material = level.sharedMaterial;
    // White differs from both level colours, so a write through the shared material would show on
    // the unrelated renderer.
    level.sharedMaterial->color = eng::Vec4(1.f);
    auto& bare = level.scene.add<eng::Renderer>(level.scene.object("bare", &level.marker));
    level.colour._rend.push_back(&bare);
    level.colour._rend.push_back(nullptr); // a missing renderer is skipped

    level.colour.onTriggerEnter(level.colliderOf(*level.firstCargo()));
    EXPECT_EQ(unrelated.material->color, eng::Vec4(1.f))
        << "a renderer outside _rend keeps its colour";
    // Nothing assigned a material to bare, so the recolouring has to supply one.
    ASSERT_NE(bare.material, nullptr);
    EXPECT_EQ(bare.material->color, level.colour.finishColor);
    const auto first = level.colour._rend[0]->material;
    level.colour.ChangeColor();
    EXPECT_EQ(level.colour._rend[0]->material, first) << "copied once, then reused";
}

} // namespace
