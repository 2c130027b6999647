// One frame of the backhoe loader's yard (at 60 frames per second) with every motion of the
// machine running: all hold buttons and all key groups (every number key with both the front
// and the rear forward keys, or both back keys, the direction swapped every two seconds) while
// the machine reverses round a circle clear of the yard's loads. Reports the mean time of the whole
// frame, of the physics steps inside it, their ratio, and the heap allocations per frame after
// warm-up (operator new and Bullet's own allocator; the target is none).

#include "BulletAllocations.h"
#include "TimedPhysicsWorld.h"
#include "support/AllocationCounter.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/math/Rotation.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "scenes/backhoe/BackhoeParts.h"
#include "scenes/backhoe/BackhoeScene.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

namespace {

using bench::TimedPhysicsWorld;
using eng::KeyCode;

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr int kWarmUpFrames = 600;
constexpr int kSwapFrames = 120;
constexpr float kCruise = 2.f; // m/s

const std::array<KeyCode, 8> kModifiers{KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                                        KeyCode::Alpha4, KeyCode::Alpha5, KeyCode::Alpha6,
                                        KeyCode::Alpha7, KeyCode::Alpha8};

struct Yard {
    eng::Engine engine;
    eng::ScriptedInputSource input;
    TimedPhysicsWorld* world = nullptr;
    eng::RigidBody* machine = nullptr;
    std::vector<eng::Button*> firstButtons; // the "A" button of every pair
    std::vector<eng::Button*> secondButtons;
    int frame_ = 0;
    bool forward_ = false;

    Yard() {
        auto timed = std::make_unique<TimedPhysicsWorld>();
        world = timed.get();
        engine.setPhysics(std::move(timed));
        engine.setInputSource(&input);
        scenes::buildBackhoeScene(engine);
        engine.flushCreations();
        eng::GameObject& body = *engine.find(scenes::backhoe::kMachine);
        machine = body.getComponent<eng::RigidBody>();
        // Clear of the yard's beam and blocks, so that no new contact pairs come and go.
        body.node().setPositionAndRotation(body.node().position() + eng::Vec3(0.f, 0.f, -30.f),
                                           eng::fromEuler(eng::Vec3(0.f, 180.f, 0.f)));
        for (const char* pair :
             {"ArmButton", "BucketButton", "LegsButton", "ShiftButton", "SwingButton", "BoomButton",
              "BoomRootButton", "StickButton", "DiggerButton"}) {
            firstButtons.push_back(button(std::string(pair) + "A"));
            secondButtons.push_back(button(std::string(pair) + "B"));
        }
        for (KeyCode key : kModifiers) {
            input.press(key);
        }
        frames(kWarmUpFrames);
    }

    eng::Button* button(const std::string& name) {
        return engine.find(name)->getComponent<eng::Button>();
    }

    // Swaps every motion's direction every kSwapFrames frames; reverses round a tight circle.
    void frame() {
        if (frame_++ % kSwapFrames == 0) {
            forward_ = !forward_;
            for (std::size_t i = 0; i < firstButtons.size(); ++i) {
                (forward_ ? secondButtons[i] : firstButtons[i])->release();
                (forward_ ? firstButtons[i] : secondButtons[i])->press();
            }
            for (KeyCode key :
                 {scenes::backhoe::keys::kFrontForward, scenes::backhoe::keys::kRearForward}) {
                forward_ ? input.press(key) : input.release(key);
            }
            for (KeyCode key :
                 {scenes::backhoe::keys::kFrontBack, scenes::backhoe::keys::kRearBack}) {
                forward_ ? input.release(key) : input.press(key);
            }
        }
        input.setGamepad(1.f, machine->speed() < kCruise ? -0.6f : 0.f);
        engine.advanceFrame(kFrameSeconds);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
};

void BM_BackhoeFrame(benchmark::State& state) {
    bench::countBulletAllocations();
    Yard yard;
    bench::timeFramesAgainstPhysics(state, *yard.world, [&] { yard.frame(); });
    state.counters["machine_mps"] = yard.machine->speed();
}
BENCHMARK(BM_BackhoeFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace

BENCHMARK_MAIN();
