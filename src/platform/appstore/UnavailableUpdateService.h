#pragma once

#include "platform/appstore/UpdateService.h"

namespace eng {

// The update service of a device without an app store (the desktop): every request fails at
// once, so nothing is known about updates and no update flow starts.
class UnavailableUpdateService : public UpdateService {
  public:
    std::shared_ptr<const StoreRequest<AppUpdateInfoReply>> appUpdateInfo() override;
    std::shared_ptr<const StoreRequest<StoreResult>>
    startUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) override;
};

} // namespace eng
