/*
 * Places cargo and finish marker from one shared list of spawn points. Each placement records its
 * index, and the other placement then tries to avoid that index.
 */
#include "game/SpawnCargoRandom.h"

#include "game/StartTimerDown.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/log/Log.h"

namespace game {

void SpawnCargoRandom::onCreate() {
    Instance = this;
    // A new level starts its first cycle: a count left over from a level that was left or
    // restarted mid-cycle would keep the finish marker hidden for good.
    StartTimerDown::count = 0;
    spawnCargo();
    if (finishPrefabs) {
        finishPrefabs->object().setActive(false);
    }
}

int SpawnCargoRandom::drawSpawnPoint(int avoid) {
    const int count = static_cast<int>(spawnPoints.size());
    int index = engine().random().range(0, count);
    // One redraw makes a clash rarer but does not exclude it: with four equally likely points the
    // chance falls from 1/4 to 1/16. With a single point both draws give 0, where looping until
    // they differ would never end.
    if (index == avoid) {
        index = engine().random().range(0, count);
    }
    return index;
}

void SpawnCargoRandom::spawnCargo() {
    // An empty list has no valid index to draw, so this test must precede both draws.
    if (spawnPoints.empty() || cargoPrefabs.empty()) {
        eng::logWarning("SpawnCargoRandom: no spawn points or no cargo templates");
        return;
    }
    // spawnPointIndexF starts at 0, so unless the scene sets it, the first cargo tends to avoid
    // point 0.
    spawnPointIndexC = drawSpawnPoint(spawnPointIndexF);
    const int templateIndex = engine().random().range(0, static_cast<int>(cargoPrefabs.size()));
    const eng::Ref<eng::Node>& point = spawnPoints[static_cast<std::size_t>(spawnPointIndexC)];
    if (!point) {
        eng::logWarning("SpawnCargoRandom: spawn point missing");
        return;
    }
    engine().instantiate(cargoPrefabs[static_cast<std::size_t>(templateIndex)], point->position(),
                         point->rotation());
}

void SpawnCargoRandom::spawnFinish() {
    if (!finishPrefabs) {
        eng::logLine("Please insert prefab 'targetForCargo'");
        return;
    }
    // Shown before a point is chosen, so without a usable point the marker appears where it
    // already stands.
    finishPrefabs->object().setActive(true);
    if (spawnPoints.empty()) {
        eng::logWarning("SpawnCargoRandom: no spawn points");
        return;
    }
    spawnPointIndexF = drawSpawnPoint(spawnPointIndexC);
    const eng::Ref<eng::Node>& point = spawnPoints[static_cast<std::size_t>(spawnPointIndexF)];
    if (!point) {
        eng::logWarning("SpawnCargoRandom: spawn point missing");
        return;
    }
    finishPrefabs->setPosition(point->position());
}

} // namespace game
