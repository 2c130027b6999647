#pragma once

#include "platform/core/LifeRegistry.h"

#include <cassert>
#include <cstddef>

namespace eng {

// A reference to a scene object or a component that reads as null once its target is
// destroyed: never a dangling pointer. T is GameObject, Component or a component class;
// it must offer lifeId(). Copying is cheap (a pointer and an id). Main thread only.
template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target != nullptr) {
            id_ = target->lifeId();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class U> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return target_ != nullptr && LifeRegistry::alive(id_) ? target_ : nullptr; }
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
    T* target_ = nullptr;
    LifeId id_{};
};

} // namespace eng
