#pragma once

#include "platform/appstore/StoreRequest.h"
#include "platform/appstore/StoreTypes.h"

#include <memory>

namespace eng {

// The app store's in-app update service: whether the store has a newer version of the game,
// and the store's own update flow. Both requests are answered later on the main thread.
class UpdateService {
  public:
    virtual ~UpdateService() = default;
    virtual std::shared_ptr<const StoreRequest<AppUpdateInfoReply>> appUpdateInfo() = 0;
    // Starts the store's update flow for `info` (from appUpdateInfo) in the way `options` asks.
    virtual std::shared_ptr<const StoreRequest<StoreResult>>
    startUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) = 0;
};

} // namespace eng
