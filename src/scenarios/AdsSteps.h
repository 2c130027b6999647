#pragma once

#include "scenarios/StepSequence.h"

#include <string_view>

namespace app {

// Steps the ads scenarios share. The ads thread keeps wall time, not game time (which stands
// still behind a full-screen ad), so the steps that wait on it count frames of at least 1 ms.

// Game-time limit of the steps that wait on the ads thread: they end on their own wall-time
// limits, and game time may stand still meanwhile.
inline constexpr float kAdsStepLimit = 600.f;

// Frames wait a little for the ads thread, as a real frame would take its time.
void waitForAds();
// Done once `done`; failed (`what` did not happen) after about `seconds` of wall time.
StepStatus waitOnAds(StepFrame& frame, bool done, float seconds, const char* what);
// Done after about `seconds` of wall time in which no full-screen ad came on screen.
StepStatus noFullScreenAdFor(StepFrame& frame, float seconds);
// Clicks `button` on its first frame; done once `scene` is active.
StepStatus clickInto(StepFrame& frame, std::string_view button, std::string_view scene);

// The ad controller has been made and has loaded the four kinds.
void addControllerLoaded(StepSequence& steps);
// From the menu to the level select and back: a later start of the menu scene in this launch.
void addMenuRevisit(StepSequence& steps);

} // namespace app
