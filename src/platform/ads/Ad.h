#pragma once

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdTypes.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace eng::ads {

// One ad of any kind, shared between the app and the backend that serves it. The app creates
// it (through MobileAds), registers handlers, loads, shows and destroys it on the main thread;
// the backend reports the load and raises events from any thread. Handlers run on the thread
// that raises the event, one event at a time per ad; a destroyed ad raises nothing more, and
// destroy waits for a handler that is running.
class Ad : public std::enable_shared_from_this<Ad> {
  public:
    using Handler = std::function<void(const AdEventArgs&)>;

    Ad(AdFormat format, std::string unitId);
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    int position() const { return position_; }
    AdOrientation orientation() const { return orientation_; }
    void setLayout(AdSize size, int position) {
        size_ = size;
        position_ = position;
    }
    void setOrientation(AdOrientation orientation) { orientation_ = orientation; }

    void on(AdEvent event, Handler handler);
    // Main thread.
    void load(const AdRequest& request);
    void show();
    void destroy();
    // From the loaded event until the ad is shown.
    bool isLoaded() const { return state_ == State::Loaded; }
    bool destroyed() const { return state_ == State::Destroyed; }
    bool onScreen() const { return onScreen_; }

    // Backend side, any thread: the end of a load (an empty error is success), and an event.
    void finishLoad(const std::string& error);
    void raise(AdEvent event, const AdEventArgs& args = {});

  private:
    enum class State { New, Loading, Loaded, Failed, Shown, Destroyed };

    const AdFormat format_;
    const std::string unitId_;
    AdSize size_;
    int position_ = 0;
    AdOrientation orientation_ = AdOrientation::LandscapeRight;
    std::atomic<State> state_{State::New};
    std::atomic<bool> onScreen_{false};
    std::recursive_mutex handlersMutex_; // held while a handler runs; handlers may add handlers
    std::vector<std::pair<AdEvent, Handler>> handlers_;
};

} // namespace eng::ads
