// One physics step of a scene the size of a truck-crane level: about 50 bodies (crates at
// rest and in stacks, two six-wheeled trucks with a cabin on a child node driving circles on
// ray-cast wheels, a hook swinging on its rope under a moving boom head with a cargo fixed to
// it), static buildings and a few triggers.
// Reports the median step time and the heap allocations per step after warm-up (operator
// new and Bullet's own allocator both counted; the target is 0), once with resting bodies
// asleep as in a level and once with every body kept awake.

#include "BulletAllocations.h"
#include "SixWheelTruck.h"
#include "support/AllocationCounter.h"

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/ConstantForce.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/PhysicsStepListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using eng::Vec3;

constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 300;

// Swings the boom head around a circle, as the crane's slewing would.
class BoomSlew : public eng::PhysicsStepListener {
  public:
    explicit BoomSlew(eng::RigidBody& head) : head_(head) {}
    void beforeWorldStep(float seconds) override {
        angle_ += 0.3f * seconds;
        head_.movePosition(Vec3(6.f * std::cos(angle_), 12.f, 6.f * std::sin(angle_)));
    }

  private:
    eng::RigidBody& head_;
    float angle_ = 0.f;
};

// Works the trucks' pedals at the start of each step, as their drivers would.
class Drivers : public eng::PhysicsStepListener {
  public:
    explicit Drivers(std::vector<bench::SixWheelTruck>& trucks) : trucks_(trucks) {}
    void beforeWorldStep(float /*seconds*/) override {
        for (bench::SixWheelTruck& truck : trucks_) {
            truck.drive();
        }
    }

  private:
    std::vector<bench::SixWheelTruck>& trucks_;
};

// Keeps every body awake: the worst case, with nothing asleep.
class KeepAwake : public eng::PhysicsStepListener {
  public:
    std::vector<eng::RigidBody*> bodies;
    void beforeWorldStep(float /*seconds*/) override {
        for (eng::RigidBody* body : bodies) {
            body->wakeUp();
        }
    }
};

struct Level {
    eng::Engine engine;
    eng::PhysicsWorld& world = eng::PhysicsWorld::of(engine);
    eng::RigidBody* head = nullptr;
    std::unique_ptr<BoomSlew> slew;
    KeepAwake keepAwake;
    std::vector<bench::SixWheelTruck> trucks;
    Drivers drivers{trucks};
    int bodies = 0;

    eng::GameObject& solid(const char* name, Vec3 position, Vec3 size, float mass) {
        eng::GameObject& made = engine.createObject(name);
        made.node().setPosition(position);
        if (mass > 0.f) {
            eng::RigidBody& body = made.addComponent<eng::RigidBody>();
            body.mass = mass;
            keepAwake.bodies.push_back(&body);
            ++bodies;
        }
        made.addComponent<eng::BoxCollider>().size = size;
        return made;
    }
    eng::BoxCollider& trigger(eng::GameObject& on, Vec3 center, Vec3 size) {
        auto& zone = on.addComponent<eng::BoxCollider>();
        zone.center = center;
        zone.size = size;
        zone.isTrigger = true;
        return zone;
    }

    explicit Level(bool allAwake) {
        solid("ground", Vec3(0.f, -0.5f, 0.f), Vec3(400.f, 1.f, 400.f), 0.f);
        for (int i = 0; i < 8; ++i) { // buildings
            solid("building", Vec3(-40.f + 11.f * i, 4.f, 30.f), Vec3(8.f, 8.f, 8.f), 0.f);
        }
        for (int i = 0; i < 24; ++i) { // crates resting in rows
            solid("crate", Vec3(-20.f + 2.f * (i % 12), 0.5f, -10.f - 3.f * (i / 12)), Vec3(1.f),
                  200.f)
                .setTag("kargo");
        }
        for (int stack = 0; stack < 3; ++stack) { // stacks of four
            for (int level = 0; level < 4; ++level) {
                solid("stacked", Vec3(10.f + 3.f * stack, 0.5f + 1.01f * level, -15.f), Vec3(1.f),
                      150.f);
            }
        }
        for (int i = 0; i < 6; ++i) { // barrels
            eng::GameObject& barrel = engine.createObject("barrel");
            barrel.node().setPosition(Vec3(-5.f + 1.2f * i, 0.4f, 8.f));
            eng::RigidBody& body = barrel.addComponent<eng::RigidBody>();
            body.mass = 80.f;
            keepAwake.bodies.push_back(&body);
            barrel.addComponent<eng::SphereCollider>().radius = 0.4f;
            ++bodies;
        }

        // Two trucks with a cabin on a child node, driving circles of about 28 m radius in the
        // open, turning away from each other.
        trucks.emplace_back(engine, Vec3(-60.f, 1.f, -60.f), -12.f);
        trucks.emplace_back(engine, Vec3(60.f, 1.f, -60.f), 12.f);
        for (bench::SixWheelTruck& truck : trucks) {
            eng::GameObject& cabin = engine.createObject("cabin", &truck.object().node());
            cabin.node().setLocalPosition(Vec3(0.f, 1.8f, 2.5f));
            cabin.addComponent<eng::BoxCollider>().size = Vec3(2.4f, 1.4f, 2.f);
            keepAwake.bodies.push_back(&truck.body());
            ++bodies;
        }
        world.addListener(drivers); // before the wheels join: they see this step's torques

        // The crane: a kinematic boom head, a hook on its rope and a cargo fixed to the hook.
        head = solid("boomHead", Vec3(6.f, 12.f, 0.f), Vec3(0.5f), 100.f)
                   .getComponent<eng::RigidBody>();
        head->setKinematic(true);
        eng::GameObject& hook = solid("hook", Vec3(6.f, 10.f, 0.f), Vec3(0.5f), 100.f);
        hook.setTag("Hook");
        auto& hookBody = *hook.getComponent<eng::RigidBody>();
        hookBody.drag = 2.f;
        auto& rope = hook.addComponent<eng::ConfigurableJoint>();
        rope.xMotion = rope.zMotion = eng::JointMotion::Locked;
        rope.yMotion = eng::JointMotion::Limited;
        rope.angularYMotion = eng::JointMotion::Locked;
        rope.anchor = Vec3(0.f, 0.62f, 0.f);
        rope.connectedBody = head;
        rope.linearLimit.limit = 4.f;
        hook.addComponent<eng::ConstantForce>().force = Vec3(0.f, 0.01f, 0.f);
        eng::GameObject& cargo = solid("cargo", Vec3(6.f, 8.5f, 0.f), Vec3(2.f), 1500.f);
        cargo.setTag("Cargo");
        trigger(cargo, Vec3(0.f, 1.2f, 0.f), Vec3(2.5f, 1.f, 2.5f));
        cargo.addComponent<eng::FixedJoint>().connectedBody = &hookBody;

        // Delivery zones: one holding a row of crates, two empty ones.
        trigger(engine.createObject("zoneFull"), Vec3(-9.f, 1.f, -11.5f), Vec3(24.f, 2.f, 5.f));
        trigger(engine.createObject("zoneA"), Vec3(20.f, 1.f, 10.f), Vec3(6.f, 2.f, 6.f));
        trigger(engine.createObject("zoneB"), Vec3(-20.f, 1.f, 10.f), Vec3(6.f, 2.f, 6.f));

        engine.flushCreations();
        slew = std::make_unique<BoomSlew>(*head);
        world.addListener(*slew);
        if (allAwake) {
            world.addListener(keepAwake);
        }
    }
    ~Level() {
        world.removeListener(drivers);
        world.removeListener(*slew);
        world.removeListener(keepAwake);
    }
};

double microseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

void BM_PhysicsStep(benchmark::State& state) {
    bench::countBulletAllocations();
    Level level(state.range(0) != 0);
    // The first step makes Bullet's contact caches: proof that the counter sees its heap use.
    const long long firstStep = eng::test::countAllocations([&] { level.world.step(kStep); });
    for (int i = 1; i < kWarmUpSteps; ++i) {
        level.world.step(kStep);
    }
    int awake = 0; // dynamic bodies still moving after the warm-up
    const btCollisionObjectArray& objects = level.world.bullet().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        awake += !objects[i]->isStaticOrKinematicObject() && objects[i]->isActive() ? 1 : 0;
    }
    std::vector<double> times;
    times.reserve(100000);
    long long allocationsSeen = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        allocationsSeen += eng::test::countAllocations([&] { level.world.step(kStep); });
        times.push_back(microseconds(std::chrono::steady_clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    const double steps = static_cast<double>(state.iterations());
    state.counters["bodies"] = level.bodies;
    state.counters["awake_bodies"] = awake;
    state.counters["median_step_us"] = times[times.size() / 2];
    state.counters["allocs_per_step"] = static_cast<double>(allocationsSeen) / steps;
    state.counters["first_step_allocs"] = static_cast<double>(firstStep);
    int grounded = 0;
    for (const bench::SixWheelTruck& truck : level.trucks) {
        grounded += truck.groundedWheels();
    }
    state.counters["grounded_wheels"] = grounded;
    state.counters["truck_speed_mps"] = level.trucks.front().body().speed();
}
// Argument 0: bodies at rest fall asleep, as in a level; 1: every body kept awake.
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
