#pragma once

namespace eng {
class AudioClip;
} // namespace eng

namespace app {

// Fills an empty clip with sound made from its name, so that no recording is needed: the
// name (case does not matter) picks the kind — "engine"/"motor"/"idle" an engine loop, "start"
// and "stop" the engine starting and stopping, "horn"/"beep" a two-tone horn,
// "indicator"/"tick"/"signal" a relay click, "suspension"/"lift"/"hydraulic"/"air" a hiss,
// "coupling"/"hitch"/"trailer" a metallic clank, "door"/"cover" a thud, "crane"/"winch"/"hook"/
// "rope" a hydraulic whine loop, "delivered"/"success"/"chime" a rising chime, "click"/"button" a
// short click, "music"/"theme" a calm four-bar loop (slower and lower when the name says
// "menu"); any other name a short tone of its own pitch. The clip keeps
// its lengthSeconds when it has one (loops then hold a whole number of cycles, so they repeat
// without a click) and gets the kind's natural length in its samples otherwise; sampleRate is
// kept. A clip that already has samples is left as it is.
void synthesizeClip(eng::AudioClip& clip);

} // namespace app
