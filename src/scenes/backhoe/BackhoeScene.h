#pragma once

namespace eng {
class Engine;
}

namespace scenes {

namespace backhoe {
inline constexpr const char* kSceneName = "Backhoe";
}

// The backhoe loader's yard: the machine (drives like a car; front loader, rear digger),
// blocks to bring into the bay, the follow camera (Q / E, swipes), hold buttons and keys for
// every motion, and the F8 spectator view.
void buildBackhoeScene(eng::Engine& engine);

} // namespace scenes
