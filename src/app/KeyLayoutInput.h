#pragma once

#include "app/KeyRemap.h"
#include "platform/core/Ref.h"
#include "platform/input/InputSource.h"

namespace eng {
class Engine;
} // namespace eng

namespace app {

// An input source that lays the player's key layout over each newly loaded level's
// KeyController before the level's first input is read, then reads the wrapped device. The
// engine reads input right after it applies a scene load, so the layout is in place before
// any first-run or frame handler polls a key. Main thread only.
class KeyLayoutInput : public eng::InputSource {
  public:
    KeyLayoutInput(eng::Engine& engine, eng::InputSource& device, KeyRemap layout);

    void read(eng::InputSnapshot& snapshot) override;
    // The key record of the running level, or null.
    game::KeyController* keyController() const { return keys_.get(); }

  private:
    eng::Engine& engine_;
    eng::InputSource& device_;
    KeyRemap layout_;
    eng::Ref<game::KeyController> keys_;
    int sceneIndex_ = -2; // none read yet
    bool holdsRecord_ = false;
};

} // namespace app
