#pragma once

#include "platform/core/LifeRegistry.h"
#include "platform/core/PointerEvent.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace eng {

class Collider;
class Engine;
class GameObject;
class Input;
class Node;
class Routine;
class StoredSettings;
class Time;

// Identifies one started waiting routine; 0 is no routine.
using RoutineId = std::uint64_t;

// A behaviour attached to a scene object. The player loop calls its handlers at fixed moments
// (see Engine): creation, enable and disable, first run, each frame, each physics step, after
// each frame, trigger contacts, pointer events, application pause and destruction. A handler
// runs only while the component is enabled and its object active in the hierarchy, and never
// after destruction was requested. Components are created with GameObject::addComponent and
// owned by their object. Main thread only.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& object() const { return *object_; }
    Node& node() const;
    Engine& engine() const;
    Time& time() const;
    Input& input() const;
    StoredSettings& settings() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled, on an active object, not being destroyed.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    // Components with a lower order run their first-run handler before those with a higher one
    // when both are due in the same frame (0 by default; ties keep creation order).
    virtual int executionOrder() const { return 0; }
    LifeId lifeId() const { return lifeId_; }
    LifeRegistry* lifeRegistry() const; // null until the component is on an object

    // Handlers. Frame time inside onPhysicsStep is the fixed step length.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onFirstRun() {}
    virtual void onFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onAfterFrame() {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerLeave(Collider& /*other*/) {}
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    virtual void onBeginDrag(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onEndDrag(const PointerEvent& /*event*/) {}
    virtual void onPointerClick(const PointerEvent& /*event*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    virtual void onDestroy() {}

    // Waiting routines run until they finish, are stopped, or their object is deactivated or
    // destroyed. A routine runs at once up to its first wait. The name is for stopRoutine.
    RoutineId startRoutine(Routine routine, std::string_view name = {});
    void stopRoutine(std::string_view name); // stops every routine of this component so named
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    bool isRoutineRunning(std::string_view name) const;

    // Delayed calls: `call` runs once after `seconds` of game time (standing still while the
    // time scale is 0), unless cancelled or the component is destroyed first.
    void invoke(std::string_view name, float seconds, std::function<void()> call);
    void cancelInvoke(std::string_view name);
    void cancelInvoke();
    bool isInvoking(std::string_view name) const;

  protected:
    // Called once when the component is put on its object, before any handler: for
    // engine-layer components that join a list of their engine's (cameras).
    virtual void onAttached() {}

  private:
    friend class GameObject;
    friend class Engine;

    GameObject* object_ = nullptr;
    LifeId lifeId_{};
    std::uint8_t hooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool firstRunQueued_ = false;
    bool creationQueued_ = false;
    bool destroyRequested_ = false;
    bool destroyHandled_ = false; // onDestroy delivered (or owed to nobody), routines ended
    bool activeAndEnabledNotified_ = false; // onEnable delivered, onDisable owed
};

} // namespace eng
