/*
 * Returns the request types a working store would, each with a failed result; the update info
 * beside it is value-initialised only.
 */
#include "platform/appstore/UnavailableUpdateService.h"

namespace eng {

std::shared_ptr<const StoreRequest<AppUpdateInfoReply>> UnavailableUpdateService::appUpdateInfo() {
    return answeredRequest(AppUpdateInfoReply{StoreResult::Failed, {}});
}

std::shared_ptr<const StoreRequest<StoreResult>>
UnavailableUpdateService::startUpdate(const AppUpdateInfo&, const AppUpdateOptions&) {
    return answeredRequest(StoreResult::Failed);
}

} // namespace eng
