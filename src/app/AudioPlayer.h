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

    // How loud things play: every sound at `master` (nothing while `sound` is off), the game's
    // sources and clicks at `effects` of that, the music at `music` (none while `musicOn` is
    // off). Applied at once, also to what is playing.
    struct Mix {
        float master = 1.f; // 0 to 1
        float effects = 1.f;
        float music = 0.6f;
        bool sound = true;
        bool musicOn = true;
    };
    void setMix(const Mix& mix);
    const Mix& mix() const { return mix_; }

    void sync(eng::Engine& engine);
    void stopAll();
    // The music piece named `piece` ("music menu", "music level"), looping; a new piece starts
    // from its beginning, the same one goes on.
    void playMusic(const char* piece);
    // The on-screen button click.
    void playClick();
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

    float effectsGain() const { return mix_.effects; }

    bool enabled_;
    Mix mix_;
    unsigned int musicVoice_ = 0;
    unsigned int clickVoice_ = 0;
    std::shared_ptr<eng::AudioClip> music_;
    std::vector<std::shared_ptr<eng::AudioClip>> pieces_;
    std::shared_ptr<eng::AudioClip> click_;
    std::array<Voice, kVoiceCount> voices_{};
    std::array<unsigned int, kOneShotVoiceCount> oneShotVoices_{};
    std::unordered_map<const eng::AudioClip*, ClipBuffer> buffers_;
    std::vector<eng::GameObject*> objects_;
    std::vector<eng::AudioSource*> sources_;
};

} // namespace app
