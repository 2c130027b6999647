#pragma once

#include "platform/input/InputSnapshot.h"

namespace eng {

// A device backend. Called once per frame on the main thread, before game code runs.
class InputSource {
  public:
    virtual ~InputSource() = default;
    // Fills the state of the coming frame. The snapshot arrives with nothing held, zero deltas
    // and the previous frame's pointer position, so a source may leave out what it lacks.
    virtual void read(InputSnapshot& snapshot) = 0;
};

} // namespace eng
