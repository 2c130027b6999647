/*
 * Ties a scene object's lifetime, components and activity to its engine. Construction acquires a
 * life id and destruction releases it. Changes of the own flag or of the parent both end in
 * refreshActivity, which recomputes the effective state and passes it down the hierarchy.
 */
#include "platform/core/GameObject.h"

#include "platform/core/ChildWalk.h"
#include "platform/core/Engine.h"

namespace eng {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(engine), lifeId_(engine.lives().acquire()), name_(std::move(name)), node_(*this) {}

GameObject::~GameObject() {
    LifeRegistry& lives = engine_.lives();
    // Ids are released before the components are destroyed, so alive() is already false for them
    // while those destructors run.
    lives.release(lifeId_);
    for (auto& component : components_) {
        lives.release(component->lifeId_);
    }
    // Components go first: their destructors may still look at the node.
    components_.clear();
}

LifeRegistry* GameObject::lifeRegistry() const {
    return &engine_.lives();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    refreshActivity();
}

void GameObject::attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
    Component& added = *component;
    added.object_ = this;
    added.lifeId_ = engine_.lives().acquire();
    added.hooks_ = hooks;
    components_.push_back(std::move(component));
    // The component is fully linked and in components_ by now, so onAttached can reach its object
    // and siblings.
    added.onAttached();
    engine_.registerComponent(added);
}

void GameObject::onHierarchyChanged() {
    refreshActivity();
    const Node* parent = node_.parent();
    if (parent != nullptr && parent->object().destroyRequested_) {
        engine_.markForDestruction(*this); // a dying object takes its new children along
    }
}

void GameObject::refreshActivity() {
    const Node* parent = node_.parent();
    // With activeSelf_ true under an inactive parent this gives false. An unchanged result ends
    // the walk, as descendants depend only on this value.
    const bool active = activeSelf_ && (parent == nullptr || parent->object().activeInHierarchy_);
    if (active == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = active;
    // Handlers may add components (appended, so indices stay valid) and change the children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (!active) {
            engine_.routines().stopAll(component);
        }
        engine_.updateActivation(component);
    }
    visitChildren(node_, [](Node& child) { child.object().refreshActivity(); });
}

} // namespace eng
