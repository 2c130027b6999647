#pragma once

namespace eng {
class Engine;
}

namespace scenes {

// Names of the update popup's controls; the landscape popup's carry no suffix, the portrait
// popup's end in "Portrait".
namespace update_controls {
inline constexpr const char* kUpdate = "UpdateNowButton";
inline constexpr const char* kLater = "UpdateLaterButton";
inline constexpr const char* kClose = "UpdateCloseButton";
} // namespace update_controls

// The update manager with its portrait and landscape popups: the message, UPDATE (opens the
// store page), and for an optional update LATER and a close control, both closing the popup.
void buildUpdatePrompt(eng::Engine& engine);

} // namespace scenes
