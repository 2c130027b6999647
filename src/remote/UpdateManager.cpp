/*
 * Parses both versions once at first run, then lets decide show or hide the popup of the current
 * orientation. Without a manager it stops before comparing, and both versions keep their 0.
 */
#include "remote/UpdateManager.h"

#include "platform/core/Engine.h"
#include "remote/MainRemoteManager.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {

void setActive(eng::GameObject* object, bool active) {
    if (object != nullptr) {
        object->setActive(active);
    }
}

} // namespace

float UpdateManager::ParseVersion(std::string_view text) {
    float value = 0.f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // "1.2.3" reads as 1.2 but stops at the second point, short of the end, and so gives 0. The
    // finite check matters because from_chars also accepts "inf" and "nan", and a NaN would slip
    // past the <= test in decide.
    return error == std::errc() && stop == end && std::isfinite(value) ? value : 0.f;
}

void UpdateManager::onFirstRun() {
    setActive(PortraitForceUpdateButton.get(), false);
    setActive(LandscapeShowPopupUpdate.get(), false);
    const MainRemoteManager* manager = MainRemoteManager::MRM.get();
    if (manager == nullptr) {
        return;
    }
    CurrentVersion = ParseVersion(engine().application().version);
    RemoteVersion = ParseVersion(manager->Version);
    const eng::Screen& screen = engine().screen();
    if (screen.isPortrait()) {
        decide(manager->Update, manager->ForceUpdate, PortraitShowPopupUpdate.get(),
               PortraitForceUpdateButton.get(), PortraitCloseButton.get());
    } else if (screen.isLandscape()) {
        decide(manager->Update, manager->ForceUpdate, LandscapeShowPopupUpdate.get(),
               LandscapeForceUpdateButton.get(), LandscapeCloseButton.get());
    }
}

void UpdateManager::decide(bool update, bool force, eng::GameObject* popup,
                           eng::GameObject* forceButton, eng::GameObject* closeButton) {
    UpdateActive = update;
    // Equal versions show nothing: 1.2 against 1.2 hides the popup, 1.3 against 1.2 goes on.
    if (!update || RemoteVersion <= CurrentVersion) {
        setActive(popup, false);
        return;
    }
    ForceUpdateActive = force;
    setActive(forceButton, !force);
    setActive(closeButton, !force);
    // Shown last, once its controls are set for a forced or optional update.
    setActive(popup, true);
}

void UpdateManager::OpenLink() {
    engine().application().openUrl(UpdateStorelink);
}

} // namespace game
