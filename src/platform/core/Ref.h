#pragma once

#include "platform/core/LifeShare.h"

#include <cassert>
#include <cstddef>

namespace eng {

// A reference to a scene object or a component that reads as null once its target is
// destroyed, or its engine is: never a dangling pointer. T is GameObject, Node, Component or a
// component class; it must offer lifeId() and lifeRegistry() (null while a component is not
// on an object yet, which makes the reference null). Copying is cheap (a pointer, an id and a
// counted share in the registry) and never allocates. Main thread only.
template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target != nullptr && target->lifeRegistry() != nullptr) {
            target_ = target;
            id_ = target->lifeId();
            lives_ = LifeShare(target->lifeRegistry());
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return target_ != nullptr && lives_->alive(id_) ? target_ : nullptr; }
    T* operator->() const {
        T* target = get();
        assert(target != nullptr && "dereferencing a null or destroyed reference");
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  private:
    T* target_ = nullptr; // set only together with lives_
    LifeId id_{};
    LifeShare lives_;
};

} // namespace eng
