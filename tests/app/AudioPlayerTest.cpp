/*
 * Checks that audio sources in a scene become the right sound, and that named clips are given
 * usable samples. The player tests change a source or the engine clock, then call frameAndListen,
 * which runs a frame, syncs the player with the engine and pulls mixed samples from a loopback
 * device. They judge the result by numbers: rms for loud or silent, frequency for pitch. Sound is
 * rendered only on request, so each call continues where the last one ended, and short unused
 * calls step past a change. The clip test calls synthesizeClip directly and needs no device.
 */
#include "app/AudioPlayer.h"
#include "app/AudioDevice.h"
#include "app/ClipSynth.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/AudioSource.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace app {
namespace {

constexpr int kRate = 44100;

std::shared_ptr<eng::AudioClip> sineClip(float hz, float seconds) {
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = "test-sine";
    clip->lengthSeconds = seconds;
    clip->sampleRate = kRate;
    const int count = static_cast<int>(seconds * kRate);
    for (int i = 0; i < count; ++i) {
        // Half amplitude gives an RMS near 0.35, far above the 0.05 that the tests take as
        // audible.
        clip->samples.push_back(0.5f * std::sin(6.2831853f * hz * i / kRate));
    }
    return clip;
}

// The mix of the scene's sources, pulled from OpenAL Soft's loopback device.
class AudioPlayerTest : public ::testing::Test, public eng::test::SceneFixture {
  protected:
    void SetUp() override {
        device = AudioDevice::openLoopback(kRate);
        if (!device) {
            // Skipping returns from SetUp with no player made. The test body does not run, but
            // TearDown still does, and resetting null pointers is harmless there.
            GTEST_SKIP() << "OpenAL Soft loopback device not available";
        }
        player = std::make_unique<AudioPlayer>(true);
    }
    void TearDown() override {
        // The player is destroyed before the device that carries its sound.
        player.reset();
        device.reset();
    }

    // One game frame, then `seconds` of mixed sound (left channel).
    std::vector<float> frameAndListen(float seconds) {
        frame(1.f / 60.f);
        // Sync follows the frame so that the player sees the state the frame has left, such as a
        // new pitch or a stopped clock.
        player->sync(engine);
        // Left and right samples alternate, so 0.1 s takes 4410 pairs, or 8820 floats.
        std::vector<float> stereo(static_cast<std::size_t>(seconds * kRate) * 2);
        device->render(stereo);
        std::vector<float> left(stereo.size() / 2);
        for (std::size_t i = 0; i < left.size(); ++i) {
            left[i] = stereo[2 * i];
        }
        return left;
    }

    // Loudness as the root of the mean square, summed in double so that thousands of small squares
    // keep their precision. An empty buffer counts as silence instead of dividing by zero.
    static float rms(const std::vector<float>& samples) {
        double sum = 0.0;
        for (float s : samples) {
            sum += double(s) * s;
        }
        return samples.empty() ? 0.f : float(std::sqrt(sum / samples.size()));
    }

    // Rising zero crossings per second.
    static float frequency(const std::vector<float>& samples) {
        int crossings = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            // The strict test on the left sample keeps pure silence at zero crossings. Over 0.2 s
            // one crossing is worth 5 Hz, so a tolerance of 15 Hz allows for three miscounted
            // crossings. The buffer must not be empty.
            crossings += samples[i - 1] < 0.f && samples[i] >= 0.f ? 1 : 0;
        }
        return crossings / (float(samples.size()) / kRate);
    }

    // Stays null when the loopback device cannot be opened. Declared before the player, so default
    // destruction would also take the player first.
    std::unique_ptr<AudioDevice> device;
    std::unique_ptr<AudioPlayer> player;
};

TEST_F(AudioPlayerTest, PitchScalesThePlaybackRateAndFollowsChangesEachFrame) {
    auto& source = addObjectWith<eng::AudioSource>("Engine");
    // One second holds exactly 441 cycles of 100 samples, so the loop joins without a break that
    // could add a crossing.
    source.clip = sineClip(441.f, 1.f);
    source.loop = true;
    frame();
    source.play();

    const float atOne = frequency(frameAndListen(0.2f));
    EXPECT_NEAR(atOne, 441.f, 15.f);
    source.pitch = 2.f;
    frameAndListen(0.02f); // let the mixer glide to the new pitch
    const float atTwo = frequency(frameAndListen(0.2f));
    EXPECT_NEAR(atTwo / atOne, 2.f, 0.06f);

    engine.time().setTimeScale(0.f);
    EXPECT_LT(rms(frameAndListen(0.1f)), 1e-4f) << "a stopped clock holds the sound";
    engine.time().setTimeScale(1.f);
    frameAndListen(0.02f);
    EXPECT_GT(rms(frameAndListen(0.1f)), 0.05f) << "and it goes on with the clock";
}

TEST_F(AudioPlayerTest, OneShotsEndWhileLoopsKeepPlayingUntilStopped) {
    auto& horn = addObjectWith<eng::AudioSource>("Horn");
    auto& engineLoop = addObjectWith<eng::AudioSource>("Engine");
    engineLoop.clip = sineClip(220.f, 0.1f);
    engineLoop.loop = true;
    frame();

    horn.playOneShot(sineClip(660.f, 0.1f));
    EXPECT_GT(rms(frameAndListen(0.05f)), 0.05f) << "the one-shot sounds";
    EXPECT_TRUE(horn.pendingOneShots().empty()) << "the queue is drained";
    // The clip lasts 0.1 s and half of it has been heard, so this call runs past its end and the
    // next must be silent.
    frameAndListen(0.1f);
    EXPECT_LT(rms(frameAndListen(0.1f)), 1e-4f) << "and ends with its clip";
    // The engine loop has not been started yet, so a count of zero shows that the horn's voice was
    // given up.
    EXPECT_EQ(player->playingVoiceCount(), 0);

    engineLoop.play();
    for (int i = 0; i < 5; ++i) {
        frameAndListen(0.1f);
    }
    const std::vector<float> late = frameAndListen(0.1f);
    EXPECT_GT(rms(late), 0.05f) << "five clip lengths later the loop still plays";
    EXPECT_NEAR(frequency(late), 220.f, 15.f);

    engineLoop.stop();
    EXPECT_LT(rms(frameAndListen(0.1f)), 1e-4f);
    // Playing again first makes the silence below the result of deactivation, not of the stop
    // above.
    engineLoop.play();
    frameAndListen(0.02f);
    engineLoop.object().setActive(false);
    EXPECT_LT(rms(frameAndListen(0.1f)), 1e-4f) << "a deactivated source falls silent";
}

TEST(ClipSynthTest, NamedClipsGetSoundOfTheirLengthAndLoopsJoinSmoothly) {
    struct Case {
        const char* name;
        float length;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"engineSound", 0.f, "engine loop, natural length"},
        {"startEngine", 0.f, "engine start"},
        {"stopEngine", 0.f, "engine stop"},
        {"horn", 0.f, "horn"},
        {"indicatorTick", 0.f, "indicator"},
        {"suspensionAir", 0.f, "suspension"},
        {"trailerCoupling", 0.f, "coupling"},
        {"doorOpen", 0.f, "door"},
        {"somethingElse", 0.f, "fallback tone"},
        {"engineLoop", 2.5f, "scene-given length is kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        eng::AudioClip clip;
        clip.name = c.name;
        clip.lengthSeconds = c.length;
        synthesizeClip(clip);
        ASSERT_FALSE(clip.samples.empty());
        if (c.length > 0.f) {
            // A given length fixes the sample count exactly; a length of 0 leaves the choice to
            // the synthesizer, so those cases check only the level.
            EXPECT_EQ(clip.samples.size(), std::size_t(c.length * clip.sampleRate));
            EXPECT_EQ(clip.lengthSeconds, c.length);
        }
        float peak = 0.f;
        for (float s : clip.samples) {
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.05f);
        EXPECT_LE(peak, 1.f);
    }
    eng::AudioClip loop;
    loop.name = "engine";
    loop.lengthSeconds = 0.73f;
    synthesizeClip(loop);
    // The jump from the last sample back to the first is no bigger than a normal step.
    float largestStep = 0.f;
    for (std::size_t i = 1; i < loop.samples.size(); ++i) {
        largestStep = std::max(largestStep, std::abs(loop.samples[i] - loop.samples[i - 1]));
    }
    EXPECT_LE(std::abs(loop.samples.front() - loop.samples.back()), largestStep * 1.5f);

    eng::AudioClip recorded;
    recorded.samples = {0.25f};
    synthesizeClip(recorded);
    EXPECT_EQ(recorded.samples, std::vector<float>{0.25f}) << "loaded samples stay";
}

} // namespace
} // namespace app
