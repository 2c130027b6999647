/*
 * Runs the player loop and decides when components are created, enabled, first run, called and
 * freed. A new component waits in pendingCreation_ until flushCreations, then updateActivation
 * delivers its creation and enable handlers and queues its first run. Destruction has two stages:
 * marking stops handlers and routines at once, while processDestruction later delivers onDestroy
 * and frees the memory. Between the two, the lists still hold raw pointers to doomed components,
 * and they are walked by index because handlers can append to them.
 */
#include "platform/core/Engine.h"

#include "platform/core/ChildWalk.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

Engine::Engine(std::filesystem::path settingsFile)
    : settings_(std::make_unique<StoredSettings>(std::move(settingsFile))) {
    web_.limits().userAgent = "cranesim/" + application_.version;
}

Engine::~Engine() {
    // Disable and destroy handlers run here while the engine's members still exist; the physics
    // goes only after these objects.
    destroyAllObjects(false);
    physics_.reset();
}

// --- objects -----------------------------------------------------------------------------

GameObject& Engine::createObject(std::string_view name, Node* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::string(name)));
    GameObject& object = *objects_.back();
    if (parent != nullptr) {
        object.node().setParent(parent, false);
    }
    return object;
}

GameObject& Engine::instantiate(const Prefab& prefab, Vec3 position, Quat rotation, Node* parent) {
    GameObject& root = createObject(prefab.name.empty() ? "GameObject" : prefab.name, parent);
    // The pose is set before the builder and the creation handlers run, so they already see it.
    // The flush below delivers the creation handlers before the caller gets the root.
    root.node().setPositionAndRotation(position, rotation);
    if (prefab.build) {
        prefab.build(root);
    }
    flushCreations();
    return root;
}

void Engine::destroy(GameObject* object, float delaySeconds) {
    if (object == nullptr || object->destroyRequested()) {
        return;
    }
    if (delaySeconds > 0.f) {
        // A Ref is stored because the object may be gone before its time, in which case
        // processDestruction drops the entry. Called at game time 10 with a delay of 2, this marks
        // the object in the first destruction pass at time 12 or later.
        delayedDestruction_.push_back({Ref<GameObject>(object), time_.time() + delaySeconds});
        return;
    }
    markForDestruction(*object);
}

void Engine::destroy(Component* component) {
    if (component == nullptr || component->destroyRequested_) {
        return;
    }
    // The flag must be set first: updateActivation reads it, and so sends onDisable to a running
    // component and no onCreate to one that was not created yet.
    component->destroyRequested_ = true;
    updateActivation(*component); // disable handlers run now
    routines_.stopAll(*component);
    doomedComponents_.push_back(component);
    destructionPending_ = true;
}

void Engine::markForDestruction(GameObject& object) {
    if (object.destroyRequested_) {
        return;
    }
    object.destroyRequested_ = true;
    destructionPending_ = true;
    // Disable handlers may add components (appended) and change the children.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        updateActivation(component);
        routines_.stopAll(component);
    }
    // visitChildren may start over and meet a child twice; the early return at the top of this
    // method makes the second visit harmless.
    visitChildren(object.node(), [this](Node& child) { markForDestruction(child.object()); });
}

void Engine::keepAcrossLoads(GameObject& object) {
    // Only the root carries the flag, and a scene load looks up each object's root at that moment.
    // An object moved under another root therefore follows that root's flag.
    object.node().root().object().keptAcrossLoads_ = true;
}

GameObject* Engine::find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->activeInHierarchy() && !object->destroyRequested() && object->name() == name) {
            return object.get();
        }
    }
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (object->activeInHierarchy() && !object->destroyRequested() && object->compareTag(tag)) {
            return object.get();
        }
    }
    return nullptr;
}

// Matches are appended in creation order and `out` is not cleared, so a caller that reuses the
// vector must empty it first.
void Engine::findAllWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (const auto& object : objects_) {
        if (object->activeInHierarchy() && !object->destroyRequested() && object->compareTag(tag)) {
            out.push_back(object.get());
        }
    }
}

// --- component life cycle ----------------------------------------------------------------

void Engine::registerComponent(Component& component) {
    if (component.hooks_ & kHookFrame) {
        frameHandlers_.push_back(&component);
    }
    if (component.hooks_ & kHookPhysicsStep) {
        physicsHandlers_.push_back(&component);
    }
    if (component.hooks_ & kHookAfterFrame) {
        afterFrameHandlers_.push_back(&component);
    }
    component.creationQueued_ = true;
    pendingCreation_.push_back(&component);
}

void Engine::flushCreations() {
    // Creation handlers may add components; those are appended and handled in this pass.
    for (std::size_t i = 0; i < pendingCreation_.size(); ++i) {
        Component& component = *pendingCreation_[i];
        component.creationQueued_ = false;
        updateActivation(component);
    }
    pendingCreation_.clear();
}

void Engine::updateActivation(Component& component) {
    if (component.creationQueued_) {
        return; // the flush decides once the builder is done
    }
    const GameObject& object = *component.object_;
    const bool alive = !component.destroyRequested_ && !object.destroyRequested();
    // Creation depends on the object being active, not on the component being enabled. A component
    // disabled by its builder on an active object still gets onCreate, while onEnable and
    // onFirstRun wait for setEnabled(true).
    if (!component.created_ && object.activeInHierarchy() && alive) {
        component.created_ = true;
        component.onCreate();
    }
    // Worked out after onCreate, so a component that disables itself there gets no onEnable.
    const bool shouldRun = component.created_ && component.isActiveAndEnabled();
    if (shouldRun && !component.activeAndEnabledNotified_) {
        component.activeAndEnabledNotified_ = true;
        component.onEnable();
        if (!component.started_) {
            queueFirstRun(component);
        }
    } else if (!shouldRun && component.activeAndEnabledNotified_) {
        component.activeAndEnabledNotified_ = false;
        component.onDisable();
    }
}

void Engine::queueFirstRun(Component& component) {
    if (!component.firstRunQueued_) {
        component.firstRunQueued_ = true;
        pendingFirstRun_.push_back(&component);
    }
}

namespace {

// A stable insertion sort: the lists are short and nearly sorted, and it needs no memory.
void sortByExecutionOrder(std::vector<Component*>& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        Component* moving = list[i];
        std::size_t j = i;
        // The strict comparison keeps creation order among equals: orders 0, 5, 0, -1 become -1,
        // 0, 0, 5, with the two zeros in their former sequence.
        for (; j > 0 && list[j - 1]->executionOrder() > moving->executionOrder(); --j) {
            list[j] = list[j - 1];
        }
        list[j] = moving;
    }
}

} // namespace

void Engine::runPendingFirstRuns() {
    flushCreations();
    if (pendingFirstRun_.empty()) {
        return;
    }
    sortByExecutionOrder(pendingFirstRun_);
    // First-run handlers may queue more; they are appended and run in this pass. Components
    // that are not running yet stay queued until they are enabled.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < pendingFirstRun_.size(); ++i) {
        Component* component = pendingFirstRun_[i];
        if (component->destroyRequested_ || component->object_->destroyRequested()) {
            component->firstRunQueued_ = false;
            continue;
        }
        if (!component->isActiveAndEnabled()) {
            // kept never exceeds i, so compacting in place overwrites only entries already looked
            // at.
            pendingFirstRun_[kept++] = component;
            continue;
        }
        component->firstRunQueued_ = false;
        component->started_ = true;
        component->onFirstRun();
        // Components built by the handler are enabled now, which appends their first runs to the
        // list this loop is still walking. They run in order of arrival, since the sort is not
        // repeated.
        flushCreations();
    }
    pendingFirstRun_.resize(kept);
}

// --- the player loop ---------------------------------------------------------------------

void Engine::advanceFrame(float wallSeconds) {
    // The negated comparison also catches NaN, which would otherwise spread into every clock;
    // negative and infinite times count as zero too.
    if (!(wallSeconds >= 0.f) || !std::isfinite(wallSeconds)) {
        wallSeconds = 0.f;
    }
    applyPendingSceneLoad();

    // Clocks.
    const float capped = std::min(wallSeconds, time_.maximumDeltaTime_);
    time_.unscaledDeltaTime_ = wallSeconds;
    time_.unscaledTime_ += wallSeconds;
    // Only game time is capped and scaled. With a cap of 1/3 s, a 0.5 s hitch at scale 1 adds 0.5
    // to the unscaled clock but about 0.333 to game time.
    time_.deltaTime_ = time_.held() ? 0.f : capped * time_.timeScale_;
    time_.time_ += time_.deltaTime_;
    time_.frameCount_ += 1;

    input_.beginFrame(inputSource_, wallSeconds);
    runPendingFirstRuns();
    runPhysicsSteps();

    // Physics handlers may have built objects; running their first runs here lets them join this
    // frame's onFrame pass.
    runPendingFirstRuns();
    runHook(frameHandlers_, &Component::onFrame);

    web_.poll();
    dispatcher_->runQueued();
    routines_.resumeDue();
    flushCreations();

    // Objects built by web replies, queued actions or routines get their first run here, so they
    // receive onAfterFrame this frame but onFrame only from the next.
    runPendingFirstRuns();
    runHook(afterFrameHandlers_, &Component::onAfterFrame);

    if (render_) {
        render_();
    }
    processDestruction();
}

void Engine::runPhysicsSteps() {
    const double step = time_.fixedDeltaTime_;
    // Unspent time carries over: with a step of 0.02 s and 0.05 s owed, two steps run and 0.01 s
    // waits for the next frame.
    time_.physicsOwed_ += time_.deltaTime_;
    // A small tolerance keeps frames of exactly one step from missing it to rounding.
    while (time_.physicsOwed_ + 1e-9 >= step) {
        time_.physicsOwed_ -= step;
        time_.fixedTime_ += step;
        time_.inPhysicsStep_ = true;
        runPendingFirstRuns();
        runHook(physicsHandlers_, &Component::onPhysicsStep);
        if (physics_) {
            physics_->step(time_.fixedDeltaTime_);
        }
        time_.inPhysicsStep_ = false;
    }
    // The tolerance can let a step run slightly early and leave a tiny negative remainder, which
    // is cleared here.
    time_.physicsOwed_ = std::max(0.0, time_.physicsOwed_);
}

void Engine::runHook(std::vector<Component*>& list, void (Component::*handler)()) {
    // Components added during the pass are appended and wait for their first run.
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        // Enable and disable handlers keep this flag equal to isActiveAndEnabled(), so the
        // check stays inside the component.
        if (component->started_ && component->activeAndEnabledNotified_) {
            (component->*handler)();
        }
    }
}

template <class Call> void Engine::callRunningComponents(Call call) {
    // Handlers may add objects and components; both lists only grow meanwhile. What they add
    // has not run its creation handler yet, so it is skipped.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        // This reference survives growth of objects_, because that vector holds pointers and the
        // objects themselves do not move.
        const auto& components = objects_[i]->components_;
        for (std::size_t j = 0; j < components.size(); ++j) {
            Component& component = *components[j];
            if (component.created_ && component.isActiveAndEnabled()) {
                call(component);
            }
        }
    }
}

void Engine::notifyApplicationPause(bool paused) {
    application_.paused_ = paused;
    callRunningComponents([paused](Component& component) { component.onApplicationPause(paused); });
    // Saving comes after the handlers so that settings they write on pause are included.
    if (paused) {
        settings_->save();
        settings_->waitForSaves();
    }
}

void Engine::shutdown() {
    if (shutDown_) {
        return;
    }
    // Set before the handlers run, so a quit handler that calls shutdown again returns at once.
    shutDown_ = true;
    callRunningComponents([](Component& component) { component.onApplicationQuit(); });
    settings_->save();
    settings_->waitForSaves();
}

// --- scenes and destruction --------------------------------------------------------------

void Engine::applyPendingSceneLoad() {
    if (!scenes_.pending_) {
        return;
    }
    const int index = *scenes_.pending_;
    // Cleared before any handler or builder runs, so a load requested by one of them stays pending
    // for the next frame.
    scenes_.pending_.reset();
    settings_->save();
    // The old scene is freed at once, not at the end of the frame, and its destroy handlers still
    // see the previous active index.
    destroyAllObjects(true);
    scenes_.activeIndex_ = index;
    const SceneBuilder builder = scenes_.scenes_[static_cast<std::size_t>(index)].builder;
    if (builder) {
        builder(*this);
    }
    flushCreations();
}

void Engine::destroyAllObjects(bool keepSurvivors) {
    // Disable handlers may create objects: indexed, so those are met (and doomed) too.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject& object = *objects_[i];
        if (!(keepSurvivors && object.node().root().object().keptAcrossLoads_)) {
            markForDestruction(object);
        }
    }
    processDestruction();
}

void Engine::runDestroyHandler(Component& component) {
    if (component.destroyHandled_) {
        return;
    }
    // Set before the call because processDestruction may pass over the same component several
    // times; onDestroy must arrive once.
    component.destroyHandled_ = true;
    if (component.created_) {
        component.onDestroy();
    }
    routines_.stopAll(component);
    // Component::invoke, unlike startRoutine, does not check for a dying component, so delayed
    // calls added during onDestroy are cancelled here.
    routines_.cancelAllInvokes(component);
}

void Engine::processDestruction() {
    for (std::size_t i = 0; i < delayedDestruction_.size();) {
        GameObject* object = delayedDestruction_[i].object.get();
        if (object == nullptr) {
            delayedDestruction_.erase(delayedDestruction_.begin() + static_cast<long>(i));
        } else if (time_.time() >= delayedDestruction_[i].dueTime) {
            // Disable handlers run inside this call and may append delayed destructions; index i
            // still names the same entry afterwards.
            markForDestruction(*object);
            delayedDestruction_.erase(delayedDestruction_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    if (!destructionPending_) {
        return;
    }
    // Destruction handlers first, while every object is still in place. They may doom more
    // objects and components, which get their handlers in this pass as well.
    while (destructionPending_) {
        destructionPending_ = false;
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            GameObject& object = *objects_[i];
            if (!object.destroyRequested_) {
                continue;
            }
            for (std::size_t j = 0; j < object.components_.size(); ++j) {
                Component& component = *object.components_[j];
                // Components of a doomed object were not flagged individually until now; the list
                // clean-up below relies on this flag.
                component.destroyRequested_ = true;
                runDestroyHandler(component);
            }
        }
        for (std::size_t i = 0; i < doomedComponents_.size(); ++i) {
            runDestroyHandler(*doomedComponents_[i]);
        }
    }

    auto doomed = [](const Component* component) { return component->destroyRequested_; };
    // These lists hold raw pointers, so doomed components must leave them before their memory is
    // freed.
    std::erase_if(frameHandlers_, doomed);
    std::erase_if(physicsHandlers_, doomed);
    std::erase_if(afterFrameHandlers_, doomed);
    std::erase_if(pendingCreation_, doomed);
    std::erase_if(pendingFirstRun_, doomed);

    for (Component* component : doomedComponents_) {
        GameObject& object = *component->object_;
        if (object.destroyRequested_) {
            continue; // goes with its object below
        }
        auto& list = object.components_;
        const auto found = std::find_if(
            list.begin(), list.end(), [&](const auto& owned) { return owned.get() == component; });
        if (found != list.end()) {
            // The id is released while the component still exists; erasing the owning pointer then
            // frees it.
            lives_->release(component->lifeId_);
            list.erase(found);
        }
    }
    doomedComponents_.clear();

    // Doomed objects are moved aside and the gaps closed first, so their destructors run with
    // objects_ already free of empty entries. The survivors keep their creation order.
    for (auto& object : objects_) {
        if (object->destroyRequested_) {
            doomedObjects_.push_back(std::move(object));
        }
    }
    std::erase(objects_, nullptr);
    doomedObjects_.clear();
}

} // namespace eng
