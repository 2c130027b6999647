/*
 * Turns a clip's name into samples. The name is matched against a word table to get a kind, the
 * kind supplies a length when the clip has none, and one loop then computes each sample from its
 * time t with that kind's formula. Some formulas carry state from sample to sample (a sweep's
 * phase, the noise generator, a filter), so samples must be made in order from the first. Nothing
 * random enters, so the same name, length and rate give the same sound.
 */
#include "app/ClipSynth.h"

#include "platform/ui/AudioClip.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace app {

namespace {

constexpr float kTwoPi = 6.28318530718f;

enum class ClipKind {
    EngineLoop,
    EngineStart,
    EngineStop,
    Horn,
    Tick,
    Hiss,
    Clank,
    Thud,
    Whine,
    Chime,
    Click,
    Music,
    Tone
};

// Rows with fewer than five words leave the remaining views empty; kindOf() has to skip those,
// since an empty word is found in every name.
struct KindWords {
    ClipKind kind;
    std::array<std::string_view, 5> words;
};

// Checked in order: "stop" and "start" before the generic engine words.
constexpr KindWords kKinds[] = {
    {ClipKind::Music, {"music", "theme", "song"}},
    {ClipKind::Chime, {"delivered", "success", "chime", "complete"}},
    {ClipKind::Click, {"click", "button"}},
    {ClipKind::EngineStop, {"stop", "off", "shutdown"}},
    {ClipKind::EngineStart, {"start", "ignition", "crank"}},
    {ClipKind::Horn, {"horn", "beep", "korna", "klakson"}},
    {ClipKind::Tick, {"indicator", "tick", "signal", "sinyal", "turn"}},
    {ClipKind::Hiss, {"suspension", "lift", "hydraulic", "air", "pneumatic"}},
    {ClipKind::Clank, {"coupling", "couple", "hitch", "trailer", "attach"}},
    {ClipKind::Thud, {"door", "cover", "kapi", "window", "thud"}},
    {ClipKind::Whine, {"crane", "winch", "hook", "rope", "vinc"}},
    {ClipKind::EngineLoop, {"engine", "motor", "idle", "loop", "sound"}},
};

// Matches words anywhere in the name, and the first row of the table that fits wins.
// "engine_start" is therefore an EngineStart although "engine" fits too, and "repair" is a Hiss
// because it contains "air". A new word must be checked against the rows below it, which it can
// take names from.
ClipKind kindOf(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const KindWords& entry : kKinds) {
        for (std::string_view word : entry.words) {
            if (!word.empty() && lower.find(word) != std::string::npos) {
                return entry.kind;
            }
        }
    }
    return ClipKind::Tone;
}

// Seconds, used only for a clip without a length of its own. Music's 16 s make four bars of 4 s
// each.
float naturalLength(ClipKind kind) {
    switch (kind) {
    case ClipKind::EngineLoop:
    case ClipKind::Whine:
        return 1.f;
    case ClipKind::EngineStart:
        return 1.2f;
    case ClipKind::EngineStop:
        return 0.8f;
    case ClipKind::Horn:
        return 0.6f;
    case ClipKind::Tick:
        return 0.08f;
    case ClipKind::Hiss:
        return 0.7f;
    case ClipKind::Clank:
        return 0.35f;
    case ClipKind::Thud:
        return 0.4f;
    case ClipKind::Chime:
        return 0.9f;
    case ClipKind::Click:
        return 0.05f;
    case ClipKind::Music:
        return 16.f;
    case ClipKind::Tone:
        return 0.3f;
    }
    return 0.3f;
}

// Deterministic white noise in [-1, 1].
class Noise {
  public:
    // The top 24 bits of the state fit a float exactly: 0 to 16777215 divided by 8388608 gives 0
    // to just under 2, then shifted down by 1.
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 8388608.f - 1.f;
    }

  private:
    std::uint32_t state_ = 22222u;
};

// A frequency near `hz` with a whole number of cycles in `seconds`, for seamless loops.
float loopFrequency(float hz, float seconds) {
    // 55 Hz over 0.35 s would be 19.25 cycles; rounding to 19 gives about 54.3 Hz. At least one
    // cycle is kept, so a very short clip does not end up at 0 Hz.
    return std::max(1.f, std::round(hz * seconds)) / seconds;
}

// An engine's sound at time t: firing pulses at the base frequency with harmonics.
float engineVoice(float t, float base) {
    const float phase = kTwoPi * base * t;
    // The harmonics are whole multiples of the base, so they close the loop whenever the base
    // does; the fixed offsets do not disturb that. The weights add up to 0.95, which keeps the sum
    // inside the sample range.
    return 0.45f * std::sin(phase) + 0.25f * std::sin(2.f * phase + 0.3f) +
           0.15f * std::sin(3.f * phase + 1.1f) + 0.1f * std::sin(5.f * phase + 0.7f);
}

// Four bars of a calm loop: a bass note and a soft three-note chord per bar, with a plucked
// melody note on every beat. `calm` slows and darkens it (the menu's version).
float musicVoice(float t, float length, bool calm) {
    static constexpr std::array<float, 4> kRoots{130.81f, 110.f, 87.31f, 98.f}; // C A F G
    static constexpr std::array<float, 8> kMelody{1.f, 1.26f, 1.5f, 1.26f, 2.f, 1.5f, 1.26f, 1.12f};
    const float bar = length / 4.f;
    // Capped at the last bar, so rounding in t / bar cannot index past kRoots. With a 16 s clip, t
    // = 9 falls in bar 2, one second into it.
    const auto index = static_cast<std::size_t>(std::min(3.f, std::floor(t / bar)));
    const float root = kRoots[index] * (calm ? 0.5f : 1.f);
    const float inBar = t - static_cast<float>(index) * bar;
    // Fades in and out over a quarter second at both ends of a bar. This hides the jump in the
    // waveform where the root changes, and also where the loop returns to its start.
    const float pad = std::min({1.f, inBar * 4.f, (bar - inBar) * 4.f});
    float value = 0.12f * pad * std::sin(kTwoPi * root * t);
    for (const float step : {2.f, 2.52f, 3.f}) { // root, third, fifth an octave up
        value += 0.05f * pad * std::sin(kTwoPi * root * step * t);
    }
    const float beat = bar / (calm ? 2.f : 4.f);
    // The plucked note's sine runs on the time within the beat, so every note starts from zero
    // rather than in mid-wave.
    const float inBeat = std::fmod(t, beat);
    // Eight notes, repeated: 16 s hold 16 beats and play the melody twice, while the calm
    // version's 8 longer beats play it once.
    const auto note = static_cast<std::size_t>(t / beat) % kMelody.size();
    value +=
        0.12f * std::exp(-inBeat * 6.f) * std::sin(kTwoPi * root * 4.f * kMelody[note] * inBeat);
    return value;
}

// An FNV-1a hash of the name, reduced to a whole frequency from 300 to 899 Hz, so a name keeps its
// pitch from run to run.
float hashPitch(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return 300.f + static_cast<float>(hash % 600u);
}

} // namespace

void synthesizeClip(eng::AudioClip& clip) {
    if (!clip.samples.empty()) {
        return;
    }
    const ClipKind kind = kindOf(clip.name);
    const float length = clip.lengthSeconds > 0.f ? clip.lengthSeconds : naturalLength(kind);
    const int rate = clip.sampleRate > 0 ? clip.sampleRate : 44100;
    clip.sampleRate = rate;
    // A very short length can round to zero samples; one is the least a filled clip gets, and it
    // also makes the early return above work on the next call.
    const int count = std::max(1, static_cast<int>(std::lround(length * rate)));
    clip.samples.resize(static_cast<std::size_t>(count));

    Noise noise;
    // The Hiss filter's memory; it must outlive a single pass of the loop.
    float filtered = 0.f;
    const float loopBase = loopFrequency(kind == ClipKind::Whine ? 110.f : 55.f, length);
    const float tonePitch = hashPitch(clip.name);
    float phase = 0.f; // for sweeps, integrated so the pitch glides smoothly
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float u = t / length; // 0 to 1 through the clip
        float value = 0.f;
        switch (kind) {
        case ClipKind::EngineLoop:
            value = 0.8f * engineVoice(t, loopBase);
            break;
        case ClipKind::Whine:
            // The high partial is rounded to whole cycles separately from the base, so both parts
            // meet at the loop point.
            value = 0.5f * engineVoice(t, loopBase) +
                    0.15f * std::sin(kTwoPi * loopFrequency(880.f, length) * t);
            break;
        case ClipKind::EngineStart: {
            // The starter's uneven cranking, then the engine catching and settling.
            const float hz = u < 0.5f ? 12.f + 20.f * u : 30.f + 50.f * (u - 0.5f);
            // Cranking climbs from 12 to 22 Hz, then the engine runs from 30 to 55 Hz. Summing the
            // phase lets the frequency jump at the middle without a break in the wave.
            phase += kTwoPi * hz / static_cast<float>(rate);
            const float body = 0.45f * std::sin(phase) + 0.25f * std::sin(2.f * phase) +
                               0.15f * std::sin(3.f * phase);
            const float level = u < 0.5f ? 0.35f + 0.3f * std::sin(kTwoPi * 6.f * t) : 0.8f;
            // The last factor fades out over the final tenth of the clip.
            value = level * body * std::min(1.f, (1.f - u) * 10.f);
            break;
        }
        case ClipKind::EngineStop: {
            // Falls from 55 Hz, the base of a one-second engine loop, to 11 Hz at the end; halfway
            // through it is 33 Hz.
            const float hz = 55.f * (1.f - 0.8f * u);
            phase += kTwoPi * hz / static_cast<float>(rate);
            value = 0.8f * (1.f - u) * (0.5f * std::sin(phase) + 0.3f * std::sin(2.f * phase));
            break;
        }
        case ClipKind::Horn: {
            // Rises in 25 ms and falls in the last 50 ms, so the horn neither starts nor ends with
            // a click.
            const float envelope = std::min({1.f, t * 40.f, (length - t) * 20.f});
            const float a = std::sin(kTwoPi * 370.f * t);
            const float b = std::sin(kTwoPi * 466.f * t);
            // tanh flattens the tops of both sines, which adds the overtones that make the horn
            // harsh.
            value = 0.35f * envelope * (std::tanh(3.f * a) + std::tanh(3.f * b));
            break;
        }
        case ClipKind::Tick:
            value =
                std::exp(-t * 120.f) * (0.6f * std::sin(kTwoPi * 2200.f * t) + 0.3f * noise.next());
            break;
        case ClipKind::Hiss: {
            // A low-pass filter: each sample moves 35% of the way to fresh noise, which takes the
            // edge off the hiss.
            filtered += 0.35f * (noise.next() - filtered);
            const float envelope = std::min({1.f, t * 15.f, (length - t) * 6.f});
            value = 0.5f * envelope * filtered;
            break;
        }
        case ClipKind::Clank:
            // The three partials are not whole multiples of one another, which sounds metallic.
            // The noise of the strike dies away much faster than the ringing.
            value = std::exp(-t * 14.f) * (0.35f * std::sin(kTwoPi * 523.f * t) +
                                           0.25f * std::sin(kTwoPi * 1187.f * t) +
                                           0.15f * std::sin(kTwoPi * 2131.f * t)) +
                    std::exp(-t * 60.f) * 0.4f * noise.next();
            break;
        case ClipKind::Thud:
            value = std::exp(-t * 12.f) * 0.7f * std::sin(kTwoPi * 90.f * t) +
                    std::exp(-t * 80.f) * 0.3f * noise.next();
            break;
        case ClipKind::Chime: {
            // A rising three-note arpeggio.
            const float step = std::floor(std::min(u * 3.f, 2.f));
            // Steps 0, 1 and 2 give 660, about 832 and about 1048 Hz.
            const float hz = 660.f * std::pow(1.26f, step);
            const float local = t - step * length / 3.f;
            // Each note restarts its decay from its own start time. The 5 ms rise covers the jump
            // in the wave where the frequency changes.
            value = 0.35f * std::exp(-local * 5.f) * std::min(1.f, local * 200.f) *
                    (std::sin(kTwoPi * hz * t) + 0.3f * std::sin(kTwoPi * 2.f * hz * t));
            break;
        }
        case ClipKind::Click:
            value = std::exp(-t * 300.f) * 0.5f * std::sin(kTwoPi * 1500.f * t);
            break;
        case ClipKind::Music:
            value = musicVoice(t, length, clip.name.find("menu") != std::string::npos);
            break;
        case ClipKind::Tone:
            value = 0.4f * std::min(1.f, t * 100.f) * std::exp(-t * 6.f) *
                    std::sin(kTwoPi * tonePitch * t);
            break;
        }
        // The formulas are mostly scaled to stay in range; the clamp guarantees it for whatever
        // reads the samples.
        clip.samples[static_cast<std::size_t>(i)] = std::clamp(value, -1.f, 1.f);
    }
}

} // namespace app
