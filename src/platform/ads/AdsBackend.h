#pragma once

#include "platform/ads/AdTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace eng::ads {

class Ad;

// What serves the ads: a real network or a script. Calls come from the main thread; the
// backend answers through Ad::finishLoad and Ad::raise and the completions it was handed, from
// whatever thread it likes (usually one of its own).
class AdsBackend {
  public:
    virtual ~AdsBackend() = default;

    virtual void initialize(std::function<void(const InitializationStatus&)> completion) = 0;
    virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void load(const std::shared_ptr<Ad>& ad, const AdRequest& request) = 0;
    virtual void show(const std::shared_ptr<Ad>& ad) = 0;
    virtual void destroy(const std::shared_ptr<Ad>& ad) = 0;
    // The completion receives an empty text when the inspector closed normally.
    virtual void openAdInspector(std::function<void(const std::string& error)> closed) = 0;
};

} // namespace eng::ads
