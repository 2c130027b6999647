#pragma once

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

#include <vector>

namespace eng {
class Node;
}

namespace game {

// Places the forklift level's cargo and its finish marker at random spawn points. At creation
// it claims Instance, places the first cargo and hides the finish marker; the pick-up trigger
// shows the marker (spawnFinish) and the marker's trigger places the next cargo after each
// delivery (spawnCargo). One per scene.
class SpawnCargoRandom : public eng::Component {
  public:
    static inline eng::Ref<SpawnCargoRandom> Instance;

    std::vector<eng::Ref<eng::Node>> spawnPoints; // candidate places for cargo and marker
    std::vector<eng::Prefab> cargoPrefabs; // cargo templates; one is copied per cycle
    eng::Ref<eng::Node> finishPrefabs; // the scene's single finish marker; moved, never copied
    int spawnPointIndexC = 0; // spawn point of the current cargo
    int spawnPointIndexF = 0; // spawn point of the finish marker

    // A copy of a random cargo template at a random spawn point (world position and
    // rotation); a draw equal to spawnPointIndexF is drawn once more, and the second draw
    // stands.
    void spawnCargo();
    // Shows the finish marker and moves it to a random spawn point (position only); a draw
    // equal to spawnPointIndexC is drawn once more. Logs "Please insert prefab
    // 'targetForCargo'" and does nothing else when no marker is set.
    void spawnFinish();

    void onCreate() override;

  private:
    // Draws a spawn point index in [0, spawnPoints.size()), drawing once more on `avoid`.
    int drawSpawnPoint(int avoid);
};

} // namespace game
