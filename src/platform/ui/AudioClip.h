#pragma once

#include <string>
#include <vector>

namespace eng {

// A sound, shared through std::shared_ptr by the sources that play it. The game logic names
// clips and reads their length; the app loads the samples.
class AudioClip {
  public:
    std::string name;
    float lengthSeconds = 0.f;
    int sampleRate = 44100; // samples per second
    std::vector<float> samples; // mono, -1 to 1; empty until the app loads the clip
};

} // namespace eng
