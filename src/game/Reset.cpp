/*
 * Polls the R key each frame and reloads the active scene.
 */
#include "game/Reset.h"

#include "platform/core/Engine.h"

namespace game {

void Reset::onFrame() {
    if (input().getKeyDown(eng::KeyCode::R)) {
        engine().scenes().load(engine().scenes().activeIndex());
    }
}

} // namespace game
