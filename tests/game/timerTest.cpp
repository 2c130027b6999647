#include "game/timer.h"

#include "platform/ui/Text.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct timerTest : ::testing::Test, eng::test::SceneFixture {
    timerTest() {
        finishmenu = &object("finishmenu");
        finishmenu->setActive(false);
        kontroller = &object("kontroller");
        eng::GameObject& clockObject = object("timer");
        text = &add<eng::Text>(clockObject);
        countdown = &add<timer>(clockObject);
        countdown->countdown = text;
        countdown->finishmenu = finishmenu;
        countdown->kontroller = kontroller;
    }

    eng::GameObject* finishmenu = nullptr;
    eng::GameObject* kontroller = nullptr;
    eng::Text* text = nullptr;
    timer* countdown = nullptr;
};

// Frames of 0.25 s keep game time exact, so each wait lasts exactly four frames.
constexpr float kFrame = 0.25f;

TEST_F(timerTest, FinishMenuAfterOneMinuteOfGameTime) {
    engine.time().setTimeScale(0.f);
    frame(kFrame); // first run at game time 0
    EXPECT_EQ(engine.time().timeScale(), 1.f) << "set at first run";
    EXPECT_EQ(text->text, "60");

    runFor(30.f, kFrame);
    EXPECT_EQ(countdown->timeLeft, 30);
    engine.time().setTimeScale(0.f); // paused: the count stands
    runFor(20.f, kFrame);
    EXPECT_EQ(countdown->timeLeft, 30);
    EXPECT_EQ(text->text, "30");
    engine.time().setTimeScale(1.f);

    runFor(29.75f, kFrame);
    EXPECT_EQ(countdown->timeLeft, 1);
    frame(kFrame); // game time 60: the frame still shows 1, then the routine counts to 0
    EXPECT_FALSE(finishmenu->activeSelf());
    EXPECT_TRUE(kontroller->activeSelf());
    EXPECT_EQ(text->text, "1");
    frame(kFrame);
    EXPECT_TRUE(finishmenu->activeSelf());
    EXPECT_FALSE(kontroller->activeSelf());
    EXPECT_EQ(text->text, "0");
    EXPECT_EQ(engine.time().timeScale(), 1.f) << "zero does not pause";
}

TEST_F(timerTest, CountGoesOnBelowZeroAndTheMenuStaysShown) {
    countdown->timeLeft = 1;
    frames(13, kFrame); // counts at 1.25, 2.25 and 3.25 s
    EXPECT_EQ(countdown->timeLeft, -2);
    frame(kFrame);
    EXPECT_EQ(text->text, "-2");

    // Shown again in every frame at or below zero.
    finishmenu->setActive(false);
    kontroller->setActive(true);
    frame(kFrame);
    EXPECT_TRUE(finishmenu->activeSelf());
    EXPECT_FALSE(kontroller->activeSelf());
}

TEST_F(timerTest, StartingAtZeroFinishesInTheFirstFrame) {
    countdown->timeLeft = 0;
    frame();
    EXPECT_TRUE(finishmenu->activeSelf());
    EXPECT_FALSE(kontroller->activeSelf());
    EXPECT_EQ(text->text, "0");
}

} // namespace
} // namespace game
