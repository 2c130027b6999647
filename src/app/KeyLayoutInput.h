#pragma once

#include "app/KeyRemap.h"

#include "platform/core/Ref.h"
#include "platform/input/InputSource.h"
#include <filesystem>
#include <utility>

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
    // Where rebind() keeps the layout; empty keeps it for this run only.
    void setKeyFile(std::filesystem::path file) { keyFile_ = std::move(file); }
    // Sets `binding` to `key` in the running level's record and in the layout laid over every
    // later level, and writes the layout to the key file. False when the file could not be
    // written (the key still works for this run).
    bool rebind(const KeyBinding& binding, eng::KeyCode key);

  private:
    eng::Engine& engine_;
    eng::InputSource& device_;
    KeyRemap layout_;
    std::filesystem::path keyFile_;
    eng::Ref<game::KeyController> keys_;
    int sceneIndex_ = -2; // none read yet
    bool holdsRecord_ = false;
};

} // namespace app
