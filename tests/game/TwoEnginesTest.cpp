// Two engines alive in one process: objects, finds, Refs, cameras, the level manager and the
// game's static instances each stay with their own engine.

#include "game/TimerScript.h"
#include "platform/core/Engine.h"
#include "platform/levels/LevelManager.h"
#include "platform/ui/Camera.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {
namespace {

// One engine with a tagged crane, a camera, a level manager and a clock. The engine owns these
// objects, so the raw pointers must not be used after the object is destroyed or the World is
// gone.
struct World {
    eng::Engine engine;
    eng::GameObject* crane = nullptr;
    eng::Camera* camera = nullptr;
    TimerScript* clock = nullptr;

    World(int cameraDepth, const char* level) {
        crane = &engine.createObject("Crane");
        crane->setTag("Player");
        camera = &engine.createObject("Camera").addComponent<eng::Camera>();
        camera->depth = cameraDepth;
        engine.createObject("Levels").addComponent<eng::LevelManager>().levels = {{level, "Yard"}};
        clock = &engine.createObject("Clock").addComponent<TimerScript>();
        // Runs one frame so that the new components are started before a test looks them up.
        engine.advanceFrame(0.02f);
    }
};

TEST(TwoEnginesTest, EnginesAliveAtOnceNeverSeeEachOthersObjects) {
    World first(0, "First");
    // Held by pointer so that this engine can be destroyed in the middle of the test while the
    // first lives on. Its camera has depth 5 against 0, so a search across both engines would
    // choose differently for the first.
    auto second = std::make_unique<World>(5, "Second");
    // Both worlds create their objects in the same order and so get equal ids. The checks on the
    // Refs below mean something only if an id alone cannot tell the cranes apart.
    ASSERT_EQ(first.crane->lifeId(), second->crane->lifeId()) << "the same ids in each engine";

    EXPECT_EQ(first.engine.find("Crane"), first.crane);
    EXPECT_EQ(second->engine.findWithTag("Player"), second->crane);
    EXPECT_EQ(first.engine.findObjectOfType<eng::Camera>(), first.camera);
    EXPECT_EQ(eng::Camera::current(first.engine), first.camera) << "the deeper camera is not ours";
    EXPECT_EQ(eng::Camera::current(second->engine), second->camera);
    ASSERT_NE(eng::LevelManager::of(first.engine), nullptr);
    ASSERT_NE(eng::LevelManager::of(second->engine), nullptr) << "the first one did not claim it";
    EXPECT_NE(eng::LevelManager::of(second->engine)->findLevel("Second"), nullptr);
    EXPECT_NE(eng::LevelManager::of(first.engine)->findLevel("First"), nullptr);
    EXPECT_EQ(TimerScript::Instance.get(), second->clock) << "a later instance replaces an earlier";

    const eng::Ref<eng::GameObject> firstCrane(first.crane);
    const eng::Ref<eng::GameObject> secondCrane(second->crane);
    second->engine.destroy(second->crane);
    // The destruction is carried out by the time this frame ends, and only then are the Refs read.
    second->engine.advanceFrame(0.02f);
    EXPECT_EQ(firstCrane.get(), first.crane) << "destroying the same id elsewhere leaves it alone";
    EXPECT_FALSE(secondCrane);

    const eng::Ref<eng::Camera> secondCamera(second->camera);
    // Takes the whole engine away. The first world's clock is still alive, but Instance does not
    // fall back to it.
    second.reset();
    EXPECT_FALSE(TimerScript::Instance) << "a static instance reads null once its engine is gone";
    EXPECT_FALSE(secondCamera);
    // The first engine must still run a frame and find its own objects after the other has gone.
    first.engine.advanceFrame(0.02f);
    EXPECT_EQ(eng::Camera::current(first.engine), first.camera);
    EXPECT_EQ(first.engine.find("Crane"), first.crane);
    EXPECT_NE(eng::LevelManager::of(first.engine), nullptr);
}

} // namespace
} // namespace game
