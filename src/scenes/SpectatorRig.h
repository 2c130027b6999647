#pragma once

#include "platform/core/Engine.h"

#include <initializer_list>

namespace game {
class SpectatorView;
}

namespace scenes {

// The free-flight spectator view every level carries: F8 switches between the level's own
// camera and a free-flight camera (right mouse button to look, the movement axes to fly,
// Left Shift fast). The components given (the player's driving) pause while it flies.
game::SpectatorView& addSpectatorView(eng::Engine& engine,
                                      std::initializer_list<eng::Component*> pausedWhileFlying);

} // namespace scenes
