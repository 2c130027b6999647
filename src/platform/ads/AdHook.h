#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace eng::ads {

// A scene hook that the ads thread fires while the main thread binds and unbinds listeners.
// Firing calls every listener bound before it began, in order of binding, holding the hook:
// unbind waits for a firing in progress, so a listener never runs after its unbind returned.
// Listeners run on the firing thread; they should hand game work to the main thread.
class AdHook {
  public:
    using BindingId = std::uint64_t;

    BindingId bind(std::function<void()> listener) {
        const std::lock_guard lock(mutex_);
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void unbind(BindingId id) {
        const std::lock_guard lock(mutex_);
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void fire() const {
        const std::lock_guard lock(mutex_);
        const std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
            const auto listener = listeners_[i].second; // a listener may bind or unbind
            listener();
        }
    }
    int listenerCount() const {
        const std::lock_guard lock(mutex_);
        return static_cast<int>(listeners_.size());
    }

  private:
    mutable std::recursive_mutex mutex_;
    std::vector<std::pair<BindingId, std::function<void()>>> listeners_;
    BindingId lastId_ = 0;
};

} // namespace eng::ads
