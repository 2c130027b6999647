/*
 * Runs the store's update check as a routine when the remote settings offer an update. The service
 * pointer is set first because CheckForUpdate uses it without a test.
 */
#include "remote/inappUpdate.h"

#include "platform/appstore/StoreServices.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "remote/MainRemoteManager.h"

namespace game {

void inappUpdate::onFirstRun() {
    appUpdateManager = &eng::updateService(engine());
    const MainRemoteManager* manager = MainRemoteManager::MRM.get();
    if (manager != nullptr && manager->Update) {
        startRoutine(CheckForUpdate(), "CheckForUpdate");
    }
}

eng::Routine inappUpdate::CheckForUpdate() {
    const auto info = appUpdateManager->appUpdateInfo();
    co_await eng::WaitFor{*info};
    if (info->result().result != eng::StoreResult::Succeeded) {
        co_return;
    }
    // This reference points into info, which the coroutine frame keeps alive until the routine
    // ends, so it is still good for startUpdate.
    const eng::AppUpdateInfo& found = info->result().info;
    if (eng::Text* label = inAppStatus.get()) {
        label->text = found.availability == eng::UpdateAvailability::UpdateAvailable
                          ? kUpdateAvailable
                          : kNoUpdate;
    }
    // Looked up again because the manager may have gone during the wait; ForceUpdate is thus read
    // as it stands when the answer arrives.
    const MainRemoteManager* manager = MainRemoteManager::MRM.get();
    if (manager == nullptr) {
        co_return;
    }
    const eng::AppUpdateOptions options{manager->ForceUpdate ? eng::AppUpdateType::Immediate
                                                             : eng::AppUpdateType::Flexible,
                                        /*allowAssetPackDeletion=*/false};
    const auto start = appUpdateManager->startUpdate(found, options);
    co_await eng::WaitFor{*start};
}

} // namespace game
