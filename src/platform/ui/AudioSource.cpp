/*
 * Keeps the playback clock of one clip as a position plus the game time at which that position was
 * last settled, and works out the current position from the pair on demand. While a clip plays,
 * onFrame folds the elapsed time into the pair; play, pause and unPause restart it. One-shots take
 * no part in this clock: they wait in a bounded queue until it is cleared, and stop() leaves them
 * there.
 */
#include "platform/ui/AudioSource.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/ui/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {

AudioSource::AudioSource() {
    oneShots_.reserve(kMaxPendingOneShots);
}

void AudioSource::reportOnce(const char* problem) {
    if (!reported_) {
        reported_ = true;
        logWarning("AudioSource on '" + object().name() + "': " + problem + "; ignored");
    }
}

// From position 1, two seconds at pitch 1.5 give 4; looping a 3 second clip wraps that to 1.
float AudioSource::advancedPosition() const {
    const double elapsed = std::max(0.0, time().time() - settledAt_);
    // A negative pitch also advances the position; only its size counts.
    float position = position_ + static_cast<float>(elapsed) * std::abs(pitch);
    const float length = clip != nullptr ? clip->lengthSeconds : 0.f;
    // A zero length must not reach fmod, which would return NaN.
    if (loop && length > 0.f) {
        position = std::fmod(position, length);
    }
    return position;
}

void AudioSource::settle() {
    // The position is taken before settledAt_ moves, or the elapsed time would be lost.
    position_ = advancedPosition();
    settledAt_ = time().time();
    if (playing_ && !loop && (clip == nullptr || position_ >= clip->lengthSeconds)) {
        playing_ = false;
        position_ = 0.f;
    }
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        reportOnce("play() on a disabled source");
        return;
    }
    if (clip == nullptr) {
        reportOnce("play() without a clip");
        return;
    }
    playing_ = true;
    paused_ = false;
    position_ = 0.f;
    settledAt_ = time().time();
    ++playGeneration_;
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0.f;
}

void AudioSource::pause() {
    if (!playing_) {
        return;
    }
    // Settling may find that the clip has already ended; the source then stays stopped instead of
    // becoming paused.
    settle();
    if (playing_) {
        playing_ = false;
        paused_ = true;
    }
}

void AudioSource::unPause() {
    if (!paused_ || !isActiveAndEnabled()) {
        return;
    }
    paused_ = false;
    playing_ = true;
    // Restarting the clock here leaves the paused time out of the position.
    settledAt_ = time().time();
}

bool AudioSource::isPlaying() const {
    if (!playing_) {
        return false;
    }
    return loop || (clip != nullptr && advancedPosition() < clip->lengthSeconds);
}

float AudioSource::playbackPosition() const {
    if (paused_) {
        return position_;
    }
    return isPlaying() ? advancedPosition() : 0.f;
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (!isActiveAndEnabled()) {
        reportOnce("playOneShot() on a disabled source");
        return;
    }
    if (shot == nullptr) {
        reportOnce("playOneShot() without a clip");
        return;
    }
    // A full queue drops its oldest request, so a 17th pushes out the first.
    if (oneShots_.size() >= static_cast<std::size_t>(kMaxPendingOneShots)) {
        oneShots_.erase(oneShots_.begin());
    }
    oneShots_.push_back({std::move(shot), volumeScale});
}

void AudioSource::onEnable() {
    if (!awoken_) {
        // Set even without playOnAwake, so later enables never start the clip.
        awoken_ = true;
        if (playOnAwake) {
            play();
        }
    }
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onFrame() {
    // Settling each frame folds in the pitch of that frame, so pitch changes take effect from
    // the frame they are made.
    if (playing_) {
        settle();
    }
}

} // namespace eng
