#pragma once

#include "platform/appstore/StoreAnswers.h"
#include "platform/appstore/UpdateService.h"

#include <vector>

namespace eng {

// An update service that tests drive: it answers with `info` or fails as told, at once or
// when the test says (answers.atOnce), and records what the game asked for. Main thread only.
class ScriptedUpdateService : public UpdateService {
  public:
    struct StartCall {
        AppUpdateInfo info;
        AppUpdateOptions options;
    };

    bool infoSucceeds = true;
    AppUpdateInfo info; // what a successful information request answers
    StoreAnswers answers;

    std::shared_ptr<const StoreRequest<AppUpdateInfoReply>> appUpdateInfo() override;
    std::shared_ptr<const StoreRequest<StoreResult>>
    startUpdate(const AppUpdateInfo& info, const AppUpdateOptions& options) override;

    int infoRequests() const { return infoRequests_; }
    const std::vector<StartCall>& starts() const { return starts_; }

  private:
    int infoRequests_ = 0;
    std::vector<StartCall> starts_;
};

} // namespace eng
