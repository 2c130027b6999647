// One frame of the truck-crane level (at 60 frames per second, so five frames in six run a
// physics step) with both vehicles driving circles and the crane slewing with its hook out on
// the rope. Reports the mean time of the whole frame, of the physics steps inside it, their
// ratio, and the heap allocations per frame after warm-up (operator new and Bullet's own
// allocator; the target is none).
//
// The level runs one engine at a time; the bench starts the crane vehicle's engine with its
// button and enables the truck's wheeled controller directly, so that both take the throttle
// and steering axes (a gamepad stick here). The crane's pad shows in crane mode only, which
// stops the crane vehicle; the bench gives the crane the pad's hold commands directly.

#include "BulletAllocations.h"
#include "TimedPhysicsWorld.h"
#include "support/AllocationCounter.h"

#include "crane/CraneController.h"
#include "platform/core/Engine.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "scenes/truckcrane/TruckCraneLevel.h"
#include "vehicles/CarControllerTruck.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using bench::TimedPhysicsWorld;

constexpr float kFrameSeconds = 1.f / 60.f;
constexpr int kWarmUpFrames = 600;
constexpr float kSteer = 0.3f; // circles of 25 m (truck) and 40 m (crane vehicle)
constexpr float kCruise = 5.f; // m/s

struct Level {
    eng::Engine engine;
    eng::ScriptedInputSource input;
    TimedPhysicsWorld* world = nullptr;
    eng::RigidBody* truck = nullptr;
    eng::RigidBody* crane = nullptr;

    Level() {
        auto timed = std::make_unique<TimedPhysicsWorld>();
        world = timed.get();
        engine.setPhysics(std::move(timed));
        engine.setInputSource(&input);
        scenes::buildTruckCraneLevel(engine, scenes::defaultTruckCraneLayout());
        engine.flushCreations();
        truck = engine.find("Truck")->getComponent<eng::RigidBody>();
        crane = engine.find("CraneTruck")->getComponent<eng::RigidBody>();

        frames(30);
        button("StartCraneButton").click();
        engine.find("Truck")->getComponent<game::CarControllerTruck>()->setEnabled(true);
        game::CraneController& boom = *engine.findObjectOfType<game::CraneController>();
        boom.hokac(); // release the hook
        boom.kabinsagac(); // slew right, held throughout
        boom.halatindirac(); // pay out rope
        boom.kolukaldir(); // raise the boom
        frames(120);
        boom.halatindiracdur();
        boom.kolkaldirdur();
        frames(kWarmUpFrames);
    }

    eng::Button& button(const char* name) {
        eng::GameObject* object = engine.find(name);
        if (object == nullptr) {
            throw std::runtime_error(std::string("no button ") + name);
        }
        return *object->getComponent<eng::Button>();
    }

    // Throttle towards the cruising speed, the wheel turned a little to the right.
    void frame() {
        const float speed = std::max(truck->speed(), crane->speed());
        input.setGamepad(kSteer, speed < kCruise ? 0.5f : 0.f);
        engine.advanceFrame(kFrameSeconds);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
};

void BM_TruckCraneFrame(benchmark::State& state) {
    bench::countBulletAllocations();
    Level level;
    bench::timeFramesAgainstPhysics(state, *level.world, [&] { level.frame(); });
    state.counters["truck_mps"] = level.truck->speed();
    state.counters["crane_mps"] = level.crane->speed();
}
BENCHMARK(BM_TruckCraneFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace

BENCHMARK_MAIN();
