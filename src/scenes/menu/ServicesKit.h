#pragma once

namespace eng {
class Engine;
class GameObject;
} // namespace eng

namespace scenes {

// Button names of the consent prompt in its landscape layout (the portrait layout's names end
// in "Portrait"), for scripted play and tests.
namespace consent_buttons {
inline constexpr const char* kAccept = "ConsentAccept";
inline constexpr const char* kDecline = "ConsentDecline";
inline constexpr const char* kPrivacy = "ConsentPrivacy";
} // namespace consent_buttons

// The first scene's services: the remote settings manager with its splash cards (which
// survive with it) and the consent component with its prompt in both layouts, addressed by
// the engine's service addresses. `promoButtons` becomes the manager's CheckGameObjects (also
// the surviving manager's, on a later visit). Build it after the scene's other widgets so
// that the splash and the prompt draw over them.
void buildServices(eng::Engine& engine, eng::GameObject& promoButtons);

} // namespace scenes
