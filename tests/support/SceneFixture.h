#pragma once

#include "platform/core/Engine.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/log/Log.h"

#include <string_view>

namespace eng::test {

// A small scene to drive in tests: an engine with in-memory stored settings and scripted
// input, objects built in place, frames advanced with chosen frame times, and the log
// captured. Derive a test fixture from it or hold one as a member.
class SceneFixture {
  public:
    SceneFixture();

    Engine engine;
    ScriptedInputSource keys;
    LogCapture log;

    GameObject& object(std::string_view name = "Object", GameObject* parent = nullptr);
    template <class T, class... Args> T& add(GameObject& target, Args&&... args) {
        return target.addComponent<T>(std::forward<Args>(args)...);
    }
    template <class T, class... Args> T& addObjectWith(std::string_view name, Args&&... args) {
        return object(name).addComponent<T>(std::forward<Args>(args)...);
    }

    // Advances one frame of `seconds` wall time (the time scale applies).
    void frame(float seconds = 0.02f);
    void frames(int count, float seconds = 0.02f);
    // Advances frames of `frameSeconds` until `seconds` of wall time have passed.
    void runFor(float seconds, float frameSeconds = 0.02f);

    // Keys: press holds until release; tap holds for the next frame only.
    void press(KeyCode key) { keys.press(key); }
    void release(KeyCode key) { keys.release(key); }
    void tap(KeyCode key) { keys.tap(key); }
};

} // namespace eng::test
