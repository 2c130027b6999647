#pragma once

#include "platform/core/Component.h"

namespace game {

// What the truck's trailer reads of the engine switch of the level: whether the truck's engine
// is off. The switch (ONOFFTruckCrane) derives from it and keeps the flag; the trailer holds a
// reference to this base, so the vehicles never include the crane's headers.
class TruckEngineSwitch : public eng::Component {
  public:
    bool startTruck_Bool = true; // the truck's engine is off (read by the trailer coupling)
};

} // namespace game
