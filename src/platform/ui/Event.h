#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace eng {

// A list of listeners that an invocation calls in order of registration. Listeners may add
// listeners, clear the list or invoke it again while it runs: listeners added during an
// invocation first run at the next one, and clearing stops the remaining calls of the running
// invocation. Invoking allocates nothing. Main thread only (one thread at a time).
template <class... Args> class Event {
  public:
    using Listener = std::function<void(Args...)>;

    void addListener(Listener listener) {
        if (firingDepth_ > 0) {
            added_.push_back(std::move(listener)); // listeners_ stays untouched while it runs
        } else {
            listeners_.push_back(std::move(listener));
        }
    }

    void removeAllListeners() {
        if (firingDepth_ > 0) {
            cleared_ = listeners_.size();
            added_.clear();
        } else {
            listeners_.clear();
            cleared_ = 0;
        }
    }

    int listenerCount() const {
        return static_cast<int>(listeners_.size() - cleared_ + added_.size());
    }

    void invoke(Args... args) const {
        const std::size_t count = listeners_.size();
        ++firingDepth_;
        struct Finish {
            const Event& event;
            ~Finish() { event.finishInvocation(); }
        } finish{*this};
        for (std::size_t i = 0; i < count; ++i) {
            if (i < cleared_) {
                return; // the list was cleared by a listener
            }
            listeners_[i](args...);
        }
    }

  private:
    void finishInvocation() const {
        if (--firingDepth_ > 0) {
            return;
        }
        if (cleared_ > 0) {
            listeners_.erase(listeners_.begin(),
                             listeners_.begin() + static_cast<std::ptrdiff_t>(cleared_));
            cleared_ = 0;
        }
        for (Listener& listener : added_) {
            listeners_.push_back(std::move(listener));
        }
        added_.clear();
    }

    // Mutable so that an invocation (const, like firing a hook) can settle changes made by its
    // listeners once the outermost invocation ends.
    mutable std::vector<Listener> listeners_;
    mutable std::vector<Listener> added_;
    mutable std::size_t cleared_ = 0; // leading entries of listeners_ removed while running
    mutable int firingDepth_ = 0;
};

} // namespace eng
