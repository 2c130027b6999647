/*
 * Plays the scene's audio sources through a fixed set of OpenAL voices. Once a frame sync() walks
 * the active scene, matches each playing or paused source to a voice, starts its queued one-shots
 * and silences voices whose source was not seen. Music and the click have voices of their own
 * outside that matching. All sounds get their data from bufferFor(), which synthesises a clip on
 * first use and keeps its buffer. An enabled player needs a current OpenAL context from
 * construction to destruction; a disabled one makes no OpenAL calls.
 */
#include "app/AudioPlayer.h"

#include "app/ClipSynth.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObjects.h"
#include "platform/ui/AudioClip.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// Pins the source to the listener with no distance falloff, so mono clips play centred at their
// set gain wherever the listener is.
void makeFlat(ALuint source) {
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.f, 0.f, 0.f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.f);
}

ALint stateOf(ALuint source) {
    // Preset so that a failed query reads as stopped.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

} // namespace

AudioPlayer::AudioPlayer(bool enabled) : enabled_(enabled) {
    if (!enabled_) {
        return;
    }
    for (Voice& voice : voices_) {
        alGenSources(1, &voice.al);
        makeFlat(voice.al);
    }
    alGenSources(kOneShotVoiceCount, oneShotVoices_.data());
    for (ALuint voice : oneShotVoices_) {
        makeFlat(voice);
    }
    for (ALuint* own : {&musicVoice_, &clickVoice_}) {
        alGenSources(1, own);
        makeFlat(*own);
    }
    // Only the name is set here; the samples are made by bufferFor() on the first click.
    click_ = std::make_shared<eng::AudioClip>();
    click_->name = "click";
    objects_.reserve(256);
    sources_.reserve(64);
}

AudioPlayer::~AudioPlayer() {
    if (!enabled_) {
        return;
    }
    // Sources are deleted before buffers, because OpenAL refuses to delete a buffer that is still
    // attached to a source.
    stopAll();
    for (Voice& voice : voices_) {
        alDeleteSources(1, &voice.al);
    }
    alDeleteSources(kOneShotVoiceCount, oneShotVoices_.data());
    alDeleteSources(1, &musicVoice_);
    alDeleteSources(1, &clickVoice_);
    for (auto& [clip, buffer] : buffers_) {
        alDeleteBuffers(1, &buffer.al);
    }
}

void AudioPlayer::sync(eng::Engine& engine) {
    if (!enabled_) {
        return;
    }
    // Sounds stand still with game time, also while a full-screen ad holds it.
    const float timeScale = engine.time().held() ? 0.f : engine.time().timeScale();
    const std::int64_t frame = engine.time().frameCount();
    eng::collectSceneObjects(engine, objects_);
    for (eng::GameObject* object : objects_) {
        sources_.clear();
        object->getComponents(sources_);
        for (eng::AudioSource* source : sources_) {
            if (source->isActiveAndEnabled()) {
                syncSource(*source, timeScale, frame);
            }
        }
    }
    // Voices whose source vanished, was disabled or left the active scene this frame.
    for (Voice& voice : voices_) {
        // syncSource() stamps each voice it serves with this frame number, so this sweep has to
        // come after the walk.
        if (voice.seenFrame != frame && voice.clip != nullptr) {
            silence(voice);
        }
    }
}

void AudioPlayer::syncSource(eng::AudioSource& source, float timeScale, std::int64_t frame) {
    // Comes before the early returns, so one-shots play even when the source's main clip is idle
    // or no voice is free for it.
    playOneShots(source);
    const bool wanted = source.isPlaying() || source.isPaused();
    Voice* voice = voiceFor(source);
    if (!wanted) {
        if (voice != nullptr) {
            silence(*voice);
        }
        return;
    }
    if (voice == nullptr && (voice = freeVoice()) == nullptr) {
        return; // every voice is busy: this source stays silent until one frees up
    }
    voice->seenFrame = frame;
    // The sign of the pitch is dropped, so a pitch of -1.5 at half speed gives a rate of 0.75,
    // played forwards. A rate of zero is handled as a pause and not passed on as a pitch.
    const float rate = std::abs(source.pitch) * timeScale;
    const bool held = source.isPaused() || rate <= 0.f;
    alSourcef(voice->al, AL_GAIN, std::clamp(source.volume, 0.f, 1.f) * effectsGain());
    alSourcei(voice->al, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
    if (!held) {
        alSourcef(voice->al, AL_PITCH, rate);
    }
    // Any of these means the voice holds something else: a voice just taken, a source played anew
    // (its generation changed), or a swapped clip.
    if (voice->source.get() != &source || voice->generation != source.playGeneration() ||
        voice->clip != source.clip.get()) {
        // OpenAL rejects a buffer change on a playing or paused source, so the voice is stopped
        // first. The voice's fields are written after bufferFor(), which may silence this very
        // voice and clear them.
        alSourceStop(voice->al);
        alSourcei(voice->al, AL_BUFFER, static_cast<ALint>(bufferFor(source.clip)));
        alSourcef(voice->al, AL_SEC_OFFSET, source.playbackPosition());
        voice->source = &source;
        voice->generation = source.playGeneration();
        voice->clip = source.clip.get();
        if (held) {
            alSourcePause(voice->al); // cued at its position, to go on when the game does
        } else {
            alSourcePlay(voice->al);
        }
        return;
    }
    // A voice that OpenAL reports as stopped is not started again, so a sound that ran to its end
    // does not repeat.
    const ALint state = stateOf(voice->al);
    if (held && state == AL_PLAYING) {
        alSourcePause(voice->al);
    } else if (!held && (state == AL_PAUSED || state == AL_INITIAL)) {
        alSourcePlay(voice->al);
    }
}

void AudioPlayer::playOneShots(eng::AudioSource& source) {
    for (const eng::AudioSource::OneShot& shot : source.pendingOneShots()) {
        const float rate = std::abs(source.pitch);
        const auto free = std::find_if(oneShotVoices_.begin(), oneShotVoices_.end(),
                                       [](ALuint voice) { return stateOf(voice) != AL_PLAYING; });
        // A shot that finds no free voice is dropped, not kept for later: the queue is cleared
        // after the loop in any case.
        if (free == oneShotVoices_.end() || rate <= 0.f || shot.clip == nullptr) {
            continue;
        }
        alSourceStop(*free);
        alSourcei(*free, AL_BUFFER, static_cast<ALint>(bufferFor(shot.clip)));
        alSourcef(*free, AL_GAIN,
                  std::clamp(source.volume * shot.volumeScale, 0.f, 1.f) * effectsGain());
        alSourcef(*free, AL_PITCH, rate);
        alSourcei(*free, AL_LOOPING, AL_FALSE);
        alSourcePlay(*free);
    }
    source.clearOneShots();
}

AudioPlayer::Voice* AudioPlayer::voiceFor(const eng::AudioSource& source) {
    for (Voice& voice : voices_) {
        if (voice.clip != nullptr && voice.source.get() == &source) {
            return &voice;
        }
    }
    return nullptr;
}

AudioPlayer::Voice* AudioPlayer::freeVoice() {
    for (Voice& voice : voices_) {
        if (voice.clip == nullptr) {
            return &voice;
        }
    }
    return nullptr;
}

// Buffers are looked up by the clip's address, which may be reused after a clip dies. The weak
// reference tells the cases apart: for a new clip at an old address it no longer locks to that
// clip, and the entry's buffer is refilled.
unsigned int AudioPlayer::bufferFor(const std::shared_ptr<eng::AudioClip>& clip) {
    auto found = buffers_.find(clip.get());
    if (found != buffers_.end() && found->second.clip.lock() == clip) {
        return found->second.al;
    }
    if (found == buffers_.end()) {
        found = buffers_.emplace(clip.get(), ClipBuffer{}).first;
        alGenBuffers(1, &found->second.al);
    }
    // A clip at a recycled address replaces the old buffer's contents: free it first.
    for (Voice& voice : voices_) {
        if (voice.clip == clip.get()) {
            silence(voice);
        }
    }
    for (ALuint voice : oneShotVoices_) {
        ALint buffer = 0;
        alGetSourcei(voice, AL_BUFFER, &buffer);
        if (static_cast<ALuint>(buffer) == found->second.al) {
            alSourceStop(voice);
            alSourcei(voice, AL_BUFFER, 0);
        }
    }
    synthesizeClip(*clip);
    found->second.clip = clip;
    alBufferData(found->second.al, AL_FORMAT_MONO_FLOAT32, clip->samples.data(),
                 static_cast<ALsizei>(clip->samples.size() * sizeof(float)), clip->sampleRate);
    return found->second.al;
}

// Detaching the buffer lets it be refilled, and the null clip is what marks the voice as free for
// freeVoice().
void AudioPlayer::silence(Voice& voice) {
    alSourceStop(voice.al);
    alSourcei(voice.al, AL_BUFFER, 0);
    voice.source = nullptr;
    voice.clip = nullptr;
    voice.generation = 0;
}

void AudioPlayer::setMix(const Mix& mix) {
    // Stored even when disabled. Scene voices are not touched here; they get their gain from
    // syncSource() at the next sync.
    mix_ = mix;
    if (!enabled_) {
        return;
    }
    // The listener's gain covers every voice, so switching sound off mutes music and clicks too.
    alListenerf(AL_GAIN, mix_.sound ? std::clamp(mix_.master, 0.f, 1.f) : 0.f);
    alSourcef(musicVoice_, AL_GAIN, mix_.musicOn ? std::clamp(mix_.music, 0.f, 1.f) : 0.f);
    alSourcef(clickVoice_, AL_GAIN, std::clamp(mix_.effects, 0.f, 1.f));
}

void AudioPlayer::playMusic(const char* piece) {
    if (!enabled_ || (music_ && music_->name == piece)) {
        return;
    }
    alSourceStop(musicVoice_);
    alSourcei(musicVoice_, AL_BUFFER, 0);
    // Pieces are kept once made: a level and the menu take turns without synthesising again.
    const auto known = std::find_if(pieces_.begin(), pieces_.end(),
                                    [piece](const auto& clip) { return clip->name == piece; });
    if (known != pieces_.end()) {
        music_ = *known;
    } else {
        music_ = pieces_.emplace_back(std::make_shared<eng::AudioClip>());
        music_->name = piece;
    }
    alSourcei(musicVoice_, AL_BUFFER, static_cast<ALint>(bufferFor(music_)));
    alSourcei(musicVoice_, AL_LOOPING, AL_TRUE);
    setMix(mix_);
    alSourcePlay(musicVoice_);
}

void AudioPlayer::playClick() {
    if (!enabled_) {
        return;
    }
    // A quick second click cuts off the first and starts from the beginning; the stop is also
    // needed before the buffer can be set.
    alSourceStop(clickVoice_);
    alSourcei(clickVoice_, AL_BUFFER, static_cast<ALint>(bufferFor(click_)));
    alSourcePlay(clickVoice_);
}

void AudioPlayer::stopAll() {
    if (!enabled_) {
        return;
    }
    alSourceStop(musicVoice_);
    for (Voice& voice : voices_) {
        silence(voice);
    }
    for (ALuint voice : oneShotVoices_) {
        // These voices keep their buffers attached; bufferFor() detaches them if it has to refill
        // one.
        alSourceStop(voice);
    }
}

// Counts scene voices and one-shots only, leaving out music and the click.
int AudioPlayer::playingVoiceCount() const {
    if (!enabled_) {
        return 0;
    }
    int count = 0;
    for (const Voice& voice : voices_) {
        count += stateOf(voice.al) == AL_PLAYING ? 1 : 0;
    }
    for (ALuint voice : oneShotVoices_) {
        count += stateOf(voice) == AL_PLAYING ? 1 : 0;
    }
    return count;
}

} // namespace app
