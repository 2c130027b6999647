/*
 * Fills a LevelSounds with newly made clips, each given its name and its length in seconds.
 */
#include "scenes/truckcrane/LevelSounds.h"

#include "platform/ui/AudioClip.h"

namespace scenes {

namespace {

std::shared_ptr<eng::AudioClip> clip(const char* name, float seconds) {
    auto made = std::make_shared<eng::AudioClip>();
    made->name = name;
    made->lengthSeconds = seconds;
    return made;
}

} // namespace

// Every field gets its clip here; one added to the struct without a line here would stay null.
LevelSounds makeLevelSounds() {
    LevelSounds sounds;
    sounds.engine = clip("engine", 2.f);
    sounds.start = clip("start", 1.2f);
    sounds.stop = clip("stop", 1.f);
    sounds.horn = clip("horn", 0.8f);
    sounds.indicator = clip("indicator", 0.35f);
    sounds.suspension = clip("suspension", 1.5f);
    sounds.suspensionStop = clip("suspensionStop", 0.5f);
    sounds.coupling = clip("coupling", 0.6f);
    sounds.door = clip("door", 0.5f);
    return sounds;
}

} // namespace scenes
