#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/AudioSource.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace eng {
class AudioClip;
class Engine;
class GameObject;
} // namespace eng

namespace app {

// Plays the scene's audio sources on the current OpenAL context (see AudioDevice). Once per
// frame, sync() matches every active source to an OpenAL voice: a source that is playing
// plays its clip from its position, restarted whenever its play generation or clip changes,
// with pitch |pitch| x time scale (held still at time scale 0 or pitch 0), gain `volume` and
// its loop flag, updated every frame; a paused source pauses; a stopped, disabled or destroyed
// one is silenced. Queued one-shots are drained onto their own voices at the source's volume x
// their scale and |pitch|. Clips without samples are synthesised from their names first
// (ClipSynth). Sounds are not placed in space. Constructed with no device, every call does
// nothing. Main thread only; allocates only when a new clip or source appears.
class AudioPlayer {
  public:
    static constexpr int kVoiceCount = 32;
    static constexpr int kOneShotVoiceCount = 16;

    explicit AudioPlayer(bool enabled);
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;
    ~AudioPlayer();

    void sync(eng::Engine& engine);
    void stopAll();
    // Voices playing now (clip voices and one-shots); for tests and diagnostics.
    int playingVoiceCount() const;

  private:
    struct Voice {
        eng::Ref<eng::AudioSource> source;
        unsigned int al = 0;
        std::uint64_t generation = 0;
        const eng::AudioClip* clip = nullptr;
        std::int64_t seenFrame = -1;
    };
    struct ClipBuffer {
        std::weak_ptr<eng::AudioClip> clip;
        unsigned int al = 0;
    };

    void syncSource(eng::AudioSource& source, float timeScale, std::int64_t frame);
    void playOneShots(eng::AudioSource& source);
    Voice* voiceFor(const eng::AudioSource& source);
    Voice* freeVoice();
    unsigned int bufferFor(const std::shared_ptr<eng::AudioClip>& clip);
    void silence(Voice& voice);

    bool enabled_;
    std::array<Voice, kVoiceCount> voices_{};
    std::array<unsigned int, kOneShotVoiceCount> oneShotVoices_{};
    std::unordered_map<const eng::AudioClip*, ClipBuffer> buffers_;
    std::vector<eng::GameObject*> objects_;
    std::vector<eng::AudioSource*> sources_;
};

} // namespace app
