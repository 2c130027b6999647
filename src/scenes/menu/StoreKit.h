#pragma once

namespace eng {
class Engine;
}

namespace scenes {

// The text the update check's label shows until the store answers (on the desktop, which has
// no app store, it stays).
inline constexpr const char* kStoreStatusSceneText = "App store update: no answer";

// The app store requests of the menu: the review request and the update check, whose label
// "inAppStatus" sits in the menu's bottom-left corner.
void buildStoreRequests(eng::Engine& engine);

} // namespace scenes
