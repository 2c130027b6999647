#pragma once

#include "support/SceneFixture.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng::test {

// A scene with a physics world (fixed step 0.02 s, one step per 0.02 s frame) and builders
// for the usual bodies. The static ground's top is at y = 0.
class PhysicsTestScene : public SceneFixture {
  public:
    PhysicsTestScene() : world(PhysicsWorld::of(engine)) {}

    GameObject& ground(Vec3 size = Vec3(100.f, 1.f, 100.f)) {
        GameObject& floor = object("ground");
        floor.node().setPosition(Vec3(0.f, -size.y * 0.5f, 0.f));
        add<BoxCollider>(floor).size = size;
        engine.flushCreations();
        return floor;
    }
    // A dynamic box of the given size and mass.
    RigidBody& box(std::string_view name, Vec3 position, Vec3 size = Vec3(1.f), float mass = 1.f) {
        GameObject& made = object(name);
        made.node().setPosition(position);
        RigidBody& body = add<RigidBody>(made);
        body.mass = mass;
        add<BoxCollider>(made).size = size;
        engine.flushCreations();
        return body;
    }
    // A static box trigger.
    BoxCollider& zone(std::string_view name, Vec3 position, Vec3 size) {
        GameObject& made = object(name);
        made.node().setPosition(position);
        BoxCollider& trigger = add<BoxCollider>(made);
        trigger.size = size;
        trigger.isTrigger = true;
        engine.flushCreations();
        return trigger;
    }
    // Physics steps of 0.02 s, one per frame.
    void steps(int count) { frames(count, 0.02f); }

    PhysicsWorld& world;
};

// Records the trigger events its object receives as "enter Tag", "stay Tag", "leave Tag",
// with `Tag` the tag of the other collider's object, into a shared list.
class TriggerRecorder : public Component {
  public:
    explicit TriggerRecorder(std::vector<std::string>& log) : log_(log) {}
    void onTriggerEnter(Collider& other) override { record("enter", other); }
    void onTriggerStay(Collider& other) override { record("stay", other); }
    void onTriggerLeave(Collider& other) override { record("leave", other); }

  private:
    void record(const char* kind, Collider& other) {
        log_.push_back(object().name() + ": " + kind + " " + other.object().tag());
    }
    std::vector<std::string>& log_;
};

} // namespace eng::test
