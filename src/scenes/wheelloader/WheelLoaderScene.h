#pragma once

namespace eng {
class Engine;
}

namespace scenes {

namespace wheelloader {
inline constexpr const char* kSceneName = "WheelLoader";
}

// The wheel loader's yard: the machine (drives like a car; loader arm with a telescopic
// section, bucket, its linkage and a clamp; sliding counterweight, rear outriggers and a
// rear ripper), blocks to bring into the bay, the follow camera (Q / E, swipes), hold buttons
// and keys, and the F8 spectator view.
void buildWheelLoaderScene(eng::Engine& engine);

} // namespace scenes
