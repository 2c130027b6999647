#pragma once

#include <memory>

namespace eng {
class AudioClip;
}

namespace scenes {

// The level's sounds. The clips carry only a name and a length; the app makes the samples
// from the name. The engine loop is shared by both vehicles' engine sources.
struct LevelSounds {
    std::shared_ptr<eng::AudioClip> engine; // looping
    std::shared_ptr<eng::AudioClip> start;
    std::shared_ptr<eng::AudioClip> stop;
    std::shared_ptr<eng::AudioClip> horn;
    std::shared_ptr<eng::AudioClip> indicator;
    std::shared_ptr<eng::AudioClip> suspension;
    std::shared_ptr<eng::AudioClip> suspensionStop;
    std::shared_ptr<eng::AudioClip> coupling;
    std::shared_ptr<eng::AudioClip> door;
};

LevelSounds makeLevelSounds();

} // namespace scenes
