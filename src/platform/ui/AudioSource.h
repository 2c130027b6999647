#pragma once

#include "platform/core/Component.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace eng {

class AudioClip;

// A sound emitter at the object's node. The logic chooses the clip and starts, stops and
// pitches it; the app plays that state on the audio device. Playback runs on game time: a
// paused game (time scale 0) holds the position, and at pitch p the clip plays p times as
// fast, so a non-looping clip stops being playing after lengthSeconds / |p| seconds; a
// looping one plays until stopped. Only an active and enabled source plays: play() on another
// is ignored, and disabling a source stops it. Problems in the scene data (playing without a
// clip, or while disabled) are ignored with one log line per source. Main thread only.
class AudioSource : public Component {
  public:
    // A fire-and-forget sound that the app mixes over the clip, at volume x volumeScale.
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.f;
    };
    // The newest requests are kept when the app does not drain the queue (headless runs).
    static constexpr int kMaxPendingOneShots = 16;

    AudioSource();

    std::shared_ptr<AudioClip> clip;
    float pitch = 1.f; // playback speed factor; 1 is the recorded pitch
    float volume = 1.f; // 0 to 1
    bool loop = false;
    bool playOnAwake = false; // starts playing when the source is first enabled

    // Starts the clip from its beginning, also when it is already playing.
    void play();
    void stop();
    void pause(); // keeps the position for unPause
    void unPause();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip (at the clip's own rate); 0 when stopped.
    float playbackPosition() const;
    // Increases with every play() that starts the clip: the app restarts its voice on a change.
    std::uint64_t playGeneration() const { return playGeneration_; }

    void playOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1.f);
    std::span<const OneShot> pendingOneShots() const { return oneShots_; }
    void clearOneShots() { oneShots_.clear(); }

    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

  private:
    // The position reached now, from the last settled position and the game time since.
    float advancedPosition() const;
    void settle();
    void reportOnce(const char* problem);

    float position_ = 0.f; // seconds into the clip at settledAt_
    double settledAt_ = 0.0; // game time
    std::uint64_t playGeneration_ = 0;
    std::vector<OneShot> oneShots_;
    bool playing_ = false;
    bool paused_ = false;
    bool awoken_ = false;
    bool reported_ = false;
};

} // namespace eng
