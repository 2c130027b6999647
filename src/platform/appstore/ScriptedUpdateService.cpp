/*
 * Answers update requests through `answers` and records each start with its arguments.
 */
#include "platform/appstore/ScriptedUpdateService.h"

namespace eng {

std::shared_ptr<const StoreRequest<AppUpdateInfoReply>> ScriptedUpdateService::appUpdateInfo() {
    ++infoRequests_;
    auto request = std::make_shared<StoreRequest<AppUpdateInfoReply>>();
    // Copies `info` now, so edits made while the answer is held reach only later requests.
    const AppUpdateInfoReply reply = infoSucceeds ? AppUpdateInfoReply{StoreResult::Succeeded, info}
                                                  : AppUpdateInfoReply{StoreResult::Failed, {}};
    answers.give([request, reply] { request->complete(reply); });
    return request;
}

std::shared_ptr<const StoreRequest<StoreResult>>
ScriptedUpdateService::startUpdate(const AppUpdateInfo& updateInfo,
                                   const AppUpdateOptions& options) {
    starts_.push_back({updateInfo, options});
    auto request = std::make_shared<StoreRequest<StoreResult>>();
    // Starting succeeds whatever infoSucceeds says; the captured pointer keeps the request alive
    // until it is answered.
    answers.give([request] { request->complete(StoreResult::Succeeded); });
    return request;
}

} // namespace eng
