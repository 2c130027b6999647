/*
 * Implements the intrusive reference count of a LifeRegistry: construction and copying add a
 * share, moving transfers one, and destruction drops one. The count lives in the registry itself.
 */
#pragma once

#include "platform/core/LifeRegistry.h"

#include <utility>

namespace eng {

// A counted share in a LifeRegistry, which is freed with its last share. Copying costs one
// counter increment and never allocates.
class LifeShare {
  public:
    LifeShare() = default;
    explicit LifeShare(LifeRegistry* registry) : registry_(registry) { retain(); }
    LifeShare(const LifeShare& other) : LifeShare(other.registry_) {}
    LifeShare(LifeShare&& other) noexcept : registry_(std::exchange(other.registry_, nullptr)) {}
    // Taking the argument by value covers copy and move; the old share leaves with the parameter,
    // and self-assignment is harmless.
    LifeShare& operator=(LifeShare other) noexcept {
        std::swap(registry_, other.registry_);
        return *this;
    }
    ~LifeShare() { releaseShare(); }

    LifeRegistry* get() const { return registry_; }
    LifeRegistry* operator->() const { return registry_; }
    LifeRegistry& operator*() const { return *registry_; }
    explicit operator bool() const { return registry_ != nullptr; }

  private:
    void retain() {
        if (registry_ != nullptr) {
            registry_->shares_.fetch_add(1, std::memory_order_relaxed);
        }
    }
    void releaseShare() {
        // fetch_sub returns the count before the decrement, so 1 means this was the last share.
        if (registry_ != nullptr &&
            registry_->shares_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            delete registry_;
        }
    }

    LifeRegistry* registry_ = nullptr;
};

} // namespace eng
