/*
 * Connects the scripted keys to the engine and turns the frame helpers into engine steps: runFor()
 * calls frames(), which calls frame().
 */
#include "support/SceneFixture.h"

#include <cmath>

namespace eng::test {

SceneFixture::SceneFixture() {
    engine.setInputSource(&keys);
}

GameObject& SceneFixture::object(std::string_view name, GameObject* parent) {
    return engine.createObject(name, parent != nullptr ? &parent->node() : nullptr);
}

void SceneFixture::frame(float seconds) {
    engine.advanceFrame(seconds);
}

void SceneFixture::frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) {
        frame(seconds);
    }
}

void SceneFixture::runFor(float seconds, float frameSeconds) {
    // Rounds to the nearest whole frame, so a quotient of 29.999 still gives 30 frames; truncation
    // would drop one.
    const int count = static_cast<int>(std::lround(seconds / frameSeconds));
    frames(count, frameSeconds);
}

} // namespace eng::test
