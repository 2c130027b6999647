/*
 * Checks how an AudioSource keeps its playback clock, its one-shot queue and its enabled state.
 * Each test adds a speaker through source(), moves time on with frame() and runFor(), and then
 * reads the state back. Refused calls are checked through the fixture's log, whose lines quote the
 * object name that source() gives.
 */
#include "platform/ui/AudioSource.h"
#include "platform/ui/AudioClip.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace eng::test {
namespace {

// Length is the one property that decides the timing in these tests, so the clip gets no sound
// data.
std::shared_ptr<AudioClip> clipOf(const char* name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->lengthSeconds = seconds;
    return clip;
}

class AudioSourceTest : public SceneFixture, public ::testing::Test {
  protected:
    // The clip may be null: the one-shot and missing-clip tests depend on that. The expected log
    // lines quote the name "speaker", so renaming the object breaks them.
    AudioSource& source(std::shared_ptr<AudioClip> clip) {
        AudioSource& added = addObjectWith<AudioSource>("speaker");
        added.clip = std::move(clip);
        return added;
    }
};

TEST_F(AudioSourceTest, ClipEndsAfterItsLengthDividedByPitch) {
    struct Case {
        const char* reason;
        float pitch;
        float stillPlayingAt;
        float endedBy;
    };
    // A 1 s clip at pitch 2 lasts 1 / 2 = 0.5 s, and at pitch -0.5 it lasts 1 / 0.5 = 2 s. The two
    // times in a row stand 0.1 s either side of that end.
    const std::vector<Case> cases = {
        {"recorded pitch", 1.f, 0.9f, 1.1f},
        {"double pitch plays in half the time", 2.f, 0.4f, 0.6f},
        {"negative pitch counts by its size", -0.5f, 1.9f, 2.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        AudioSource& start = source(clipOf("start", 1.f));
        start.pitch = c.pitch;
        // The new source goes through its first enable during this frame, ahead of play().
        frame();
        start.play();
        runFor(c.stillPlayingAt);
        EXPECT_TRUE(start.isPlaying());
        // Position counts seconds of the clip, not of the game: 0.4 s at pitch 2 gives 0.8, and
        // 1.9 s at pitch -0.5 gives 0.95.
        EXPECT_NEAR(start.playbackPosition(), c.stillPlayingAt * std::abs(c.pitch), 1e-3f);
        runFor(c.endedBy - c.stillPlayingAt);
        EXPECT_FALSE(start.isPlaying());
        EXPECT_EQ(start.playbackPosition(), 0.f);
    }
}

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAndPlayRestarts) {
    AudioSource& engineLoop = source(clipOf("engine", 0.5f));
    engineLoop.loop = true;
    frame();
    engineLoop.play();
    const auto firstGeneration = engineLoop.playGeneration();
    // 3.1 s is six whole passes of the 0.5 s clip plus 0.1 s.
    runFor(3.1f);
    EXPECT_TRUE(engineLoop.isPlaying());
    EXPECT_NEAR(engineLoop.playbackPosition(), 0.1f, 1e-3f) << "wraps around the clip";

    engineLoop.play();
    // The six wraps left the generation alone, so the single step comes from the second play() and
    // tells a restart from a loop.
    EXPECT_EQ(engineLoop.playGeneration(), firstGeneration + 1);
    EXPECT_EQ(engineLoop.playbackPosition(), 0.f);
    engineLoop.stop();
    EXPECT_FALSE(engineLoop.isPlaying());
    runFor(0.2f);
    EXPECT_FALSE(engineLoop.isPlaying());
}

TEST_F(AudioSourceTest, PauseAndZeroTimeScaleHoldThePosition) {
    AudioSource& horn = source(clipOf("horn", 1.f));
    frame();
    horn.play();
    runFor(0.2f);
    horn.pause();
    // Twice the length of the clip goes by, so a clock that kept running would have ended it.
    runFor(2.f);
    EXPECT_FALSE(horn.isPlaying());
    EXPECT_TRUE(horn.isPaused());
    EXPECT_NEAR(horn.playbackPosition(), 0.2f, 1e-3f);
    horn.unPause();
    // Unlike a pause, a stopped time scale leaves the source playing; it is the position that
    // stands still.
    engine.time().setTimeScale(0.f);
    runFor(2.f);
    EXPECT_TRUE(horn.isPlaying());
    EXPECT_NEAR(horn.playbackPosition(), 0.2f, 1e-3f);
}

TEST_F(AudioSourceTest, OneShotsQueueUntilTheAppDrainsThem) {
    auto tick = clipOf("tick", 0.1f);
    auto stop = clipOf("stop", 0.8f);
    AudioSource& speaker = source(nullptr);
    speaker.playOneShot(tick);
    speaker.playOneShot(stop, 0.7f);
    ASSERT_EQ(speaker.pendingOneShots().size(), 2u);
    EXPECT_EQ(speaker.pendingOneShots()[0].clip, tick);
    EXPECT_EQ(speaker.pendingOneShots()[0].volumeScale, 1.f);
    EXPECT_EQ(speaker.pendingOneShots()[1].clip, stop);
    EXPECT_EQ(speaker.pendingOneShots()[1].volumeScale, 0.7f);
    EXPECT_FALSE(speaker.isPlaying()) << "one-shots leave the source's own clip alone";
    speaker.clearOneShots();
    EXPECT_TRUE(speaker.pendingOneShots().empty());

    // The volume scale serves as a serial number. Three requests more than the queue holds are
    // sent, numbered from 0 to the limit plus 2, so finding the last number at the back shows that
    // older ones made room.
    for (int i = 0; i < AudioSource::kMaxPendingOneShots + 3; ++i) {
        speaker.playOneShot(tick, static_cast<float>(i));
    }
    ASSERT_EQ(speaker.pendingOneShots().size(),
              static_cast<std::size_t>(AudioSource::kMaxPendingOneShots));
    EXPECT_EQ(speaker.pendingOneShots().back().volumeScale,
              static_cast<float>(AudioSource::kMaxPendingOneShots + 2))
        << "the newest requests are kept";
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDisabledSources) {
    AudioSource& music = source(clipOf("music", 10.f));
    music.playOnAwake = true;
    EXPECT_FALSE(music.isPlaying());
    frame();
    EXPECT_TRUE(music.isPlaying()) << "plays when first enabled";

    music.setEnabled(false);
    EXPECT_FALSE(music.isPlaying()) << "disabling stops it";
    // Both calls are refused here, but the exact comparison of the log shows that play() alone
    // reports it; the one-shot is dropped silently.
    music.play();
    music.playOneShot(clipOf("blip", 0.1f));
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(music.pendingOneShots().empty());
    EXPECT_EQ(log.lines(), std::vector<std::string>{
                               "AudioSource on 'speaker': play() on a disabled source; ignored"});
    music.setEnabled(true);
    EXPECT_FALSE(music.isPlaying()) << "play on awake happens on the first enable only";

    AudioSource& silent = source(nullptr);
    silent.play();
    EXPECT_FALSE(silent.isPlaying());
    EXPECT_EQ(log.count("AudioSource on 'speaker': play() without a clip; ignored"), 1);
}

} // namespace
} // namespace eng::test
