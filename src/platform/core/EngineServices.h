#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace eng {

// What engine-layer packages keep per engine, at most one of each type: the live cameras, the
// level manager's slot and the like. A service is made by get() on first use and destroyed
// with its engine, after every object. Main thread only.
class EngineServices {
  public:
    EngineServices() = default;
    EngineServices(const EngineServices&) = delete;
    EngineServices& operator=(const EngineServices&) = delete;
    ~EngineServices() {
        for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot) {
            if (slot->service != nullptr) {
                slot->destroy(slot->service);
            }
        }
    }

    // This engine's T, value-initialised on first use.
    template <class T> T& get() {
        const std::size_t index = indexOf<T>();
        if (index >= slots_.size()) {
            slots_.resize(index + 1);
        }
        Slot& slot = slots_[index];
        if (slot.service == nullptr) {
            slot.service = new T();
            slot.destroy = [](void* service) { delete static_cast<T*>(service); };
        }
        return *static_cast<T*>(slot.service);
    }

    // This engine's T, or null when nothing has made it yet.
    template <class T> T* find() const {
        const std::size_t index = indexOf<T>();
        return index < slots_.size() ? static_cast<T*>(slots_[index].service) : nullptr;
    }

  private:
    struct Slot {
        void* service = nullptr;
        void (*destroy)(void*) = nullptr;
    };

    // One index per service type for the whole program; the services themselves are per engine.
    template <class T> static std::size_t indexOf() {
        static const std::size_t index = nextIndex_++;
        return index;
    }
    static inline std::atomic<std::size_t> nextIndex_{0};

    std::vector<Slot> slots_;
};

} // namespace eng
