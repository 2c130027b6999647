#pragma once

#include <memory>
#include <mutex>

namespace eng::ads {

class Ad;

// The current ad of one kind where the ads thread sets it (a load completion) while the main
// thread reads and clears it.
class AdSlot {
  public:
    std::shared_ptr<Ad> get() const {
        const std::lock_guard lock(mutex_);
        return ad_;
    }
    void set(std::shared_ptr<Ad> ad) {
        const std::lock_guard lock(mutex_);
        ad_ = std::move(ad);
    }
    std::shared_ptr<Ad> take() {
        const std::lock_guard lock(mutex_);
        return std::move(ad_);
    }

  private:
    mutable std::mutex mutex_;
    std::shared_ptr<Ad> ad_;
};

} // namespace eng::ads
