#pragma once

#include "platform/core/Component.h"
#include "platform/core/HookSet.h"
#include "platform/core/LifeRegistry.h"
#include "platform/core/Node.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Engine;

// A scene object: name, tag, active flag, a node in the hierarchy and its components.
// Created by Engine::createObject (or a prefab), destroyed by Engine::destroy, owned by the
// Engine. Activity in the hierarchy is its own flag and every ancestor's. Main thread only.
class GameObject {
  public:
    GameObject(Engine& engine, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    Engine& engine() const { return engine_; }
    Node& node() { return node_; }
    const Node& node() const { return node_; }
    LifeId lifeId() const { return lifeId_; }
    LifeRegistry* lifeRegistry() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs the pending creation and enable handlers of the subtree; deactivating
    // runs disable handlers and stops the subtree's waiting routines.
    void setActive(bool active);
    bool destroyRequested() const { return destroyRequested_; }

    // Adds a component of type T constructed from args. Its creation and enable handlers run
    // once the object is active, when the engine next flushes creations (at the end of the
    // builder or prefab that made it, or before the next handler phase).
    template <class T, class... Args> T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component), hooksOf<T>());
        return added;
    }

    // The first component of type T (or derived from it), or null.
    template <class T> T* getComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    template <class T> void getComponents(std::vector<T*>& out) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                out.push_back(match);
            }
        }
    }
    // Depth first over this object and its descendants; inactive objects are skipped unless
    // includeInactive.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* found = getComponent<T>()) {
            return found;
        }
        for (const Node* child : node_.children()) {
            if (T* found = child->object().getComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> T* getComponentInParent() const {
        for (const Node* node = &node_; node != nullptr; node = node->parent()) {
            if (T* found = node->object().getComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Engine;
    friend class Node;
    friend class Component;

    void attach(std::unique_ptr<Component> component, std::uint8_t hooks);
    void onHierarchyChanged();
    void refreshActivity();

    Engine& engine_;
    LifeId lifeId_;
    std::string name_;
    std::string tag_ = "Untagged";
    Node node_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool keptAcrossLoads_ = false;
};

} // namespace eng
