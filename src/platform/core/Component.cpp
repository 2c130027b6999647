/*
 * Forwards a component's requests to the engine it reaches through its object. Apart from
 * lifeRegistry, the accessors dereference object_ unchecked, so the component must already be
 * attached when they are used. Routines and delayed calls are kept by the engine's scheduler, with
 * this component passed as their owner.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace eng {

Component::~Component() = default;

Node& Component::node() const {
    return object_->node();
}
Engine& Component::engine() const {
    return object_->engine();
}
LifeRegistry* Component::lifeRegistry() const {
    return object_ != nullptr ? object_->lifeRegistry() : nullptr;
}
Time& Component::time() const {
    return engine().time();
}
Input& Component::input() const {
    return engine().input();
}
StoredSettings& Component::settings() const {
    return engine().settings();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // The flag changes first because updateActivation reads it to choose between onEnable and
    // onDisable; both can run before this call returns.
    enabled_ = enabled;
    engine().updateActivation(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyRequested_ && object_->activeInHierarchy() &&
           !object_->destroyRequested();
}

RoutineId Component::startRoutine(Routine routine, std::string_view name) {
    // The component's own enabled flag is not tested, so a disabled component on an active object
    // can still start a routine.
    if (!object_->activeInHierarchy() || destroyRequested_ || object_->destroyRequested()) {
        return 0; // routines never start on an inactive or dying object
    }
    return engine().routines().start(*this, std::move(routine), name);
}

void Component::stopRoutine(std::string_view name) {
    engine().routines().stop(*this, name);
}

void Component::stopRoutine(RoutineId id) {
    engine().routines().stop(id);
}

void Component::stopAllRoutines() {
    engine().routines().stopAll(*this);
}

bool Component::isRoutineRunning(std::string_view name) const {
    return engine().routines().isRunning(*this, name);
}

void Component::invoke(std::string_view name, float seconds, std::function<void()> call) {
    engine().routines().invoke(*this, name, seconds, std::move(call));
}

void Component::cancelInvoke(std::string_view name) {
    engine().routines().cancelInvoke(*this, name);
}

void Component::cancelInvoke() {
    engine().routines().cancelAllInvokes(*this);
}

bool Component::isInvoking(std::string_view name) const {
    return engine().routines().isInvoking(*this, name);
}

} // namespace eng
