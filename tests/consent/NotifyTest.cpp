/*
 * Checks the reminder notifications that are scheduled when the application goes to the background
 * and dropped when it returns. A recording notification centre is installed in the engine, so the
 * tests drive everything through `notifyApplicationPause` and then read back what is pending,
 * delivered or cancelled. Time comes from a clock field that the tests move by hand, so delays of
 * days need no waiting.
 */
#include "consent/Notify.h"
#include "platform/locale/Localization.h"
#include "platform/locale/Words.h"
#include "platform/notify/Notifications.h"
#include "platform/notify/RecordingNotificationCentre.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using eng::WordIDs;
using Clock = eng::RecordingNotificationCentre::Clock;

class Reminders : public eng::test::SceneFixture, public ::testing::Test {
  public:
    Reminders() {
        // The raw pointer is taken before ownership moves to the engine, since `owned` is empty
        // afterwards.
        auto owned = std::make_unique<eng::RecordingNotificationCentre>();
        centre = owned.get();
        centre->now = [this] { return clock; };
        eng::installNotificationCentre(engine, std::move(owned));
        engine.settings().setString(eng::Localization::kLanguageKey, "English");
        addObjectWith<Notify>("Notify");
        frame();
    }
    std::string text(WordIDs id) { return eng::word(engine, id); }

    eng::RecordingNotificationCentre* centre = nullptr;
    Clock::time_point clock = Clock::time_point(std::chrono::hours(24 * 20000));
};

TEST_F(Reminders, PauseSchedulesTheLadderExactlyNDaysAheadInBlueWithTheBell) {
    struct Step {
        int days;
        WordIDs title;
        WordIDs text;
        const char* titleKey;
    };
    const Step ladder[] = {
        {2, WordIDs::NotifiyTittleOne, WordIDs::NotifiyDescOne, "NotifiyTittleOne"},
        {4, WordIDs::NotifiyTittleTwo, WordIDs::NotifiyDescTwo, "NotifiyTittleTwo"},
        {6, WordIDs::NotifyTittleThree, WordIDs::NotifyDescThree, "NotifyTittleThree"},
        {8, WordIDs::NotifiyTittleFour, WordIDs::NotifiyDescFour, "NotifiyTittleFour"},
        {10, WordIDs::NotifiyTittleFive, WordIDs::NotifiyDescFive, "NotifiyTittleFive"},
        {15, WordIDs::NotifiyTittleSix, WordIDs::NotifiyDescSix, "NotifiyTittleSix"},
    };
    // The third entry's identifiers are spelled differently from the other five, and the table
    // only checks title keys, so its text key is checked here.
    EXPECT_EQ(eng::wordKey(WordIDs::NotifyDescThree), "NotifyDescThree");
    engine.notifyApplicationPause(true);
    // An assertion rather than an expectation, because the loop below indexes six entries.
    ASSERT_EQ(centre->pending().size(), 6u);
    EXPECT_EQ(centre->cancelCalls(), 1);
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index + 1);
        const auto& scheduled = centre->pending()[index];
        EXPECT_EQ(eng::wordKey(ladder[index].title), ladder[index].titleKey);
        EXPECT_EQ(scheduled.notification.delay, std::chrono::hours(24 * ladder[index].days));
        EXPECT_EQ(scheduled.notification.title, text(ladder[index].title));
        EXPECT_EQ(scheduled.notification.text, text(ladder[index].text));
        EXPECT_FALSE(scheduled.notification.title.empty());
        EXPECT_EQ(scheduled.notification.smallIconColour, eng::Vec4(0.f, 0.f, 1.f, 1.f));
        EXPECT_EQ(scheduled.notification.smallIconKind, eng::SmallIconKind::Bell);
    }
}

TEST_F(Reminders, PauseResumePauseLeavesOneLadderFromTheSecondPause) {
    engine.notifyApplicationPause(true);
    clock += std::chrono::hours(30);
    engine.notifyApplicationPause(false);
    EXPECT_TRUE(centre->pending().empty());
    clock += std::chrono::hours(5);
    engine.notifyApplicationPause(true);
    ASSERT_EQ(centre->pending().size(), 6u);
    // The second pause is 35 hours after the first (30 + 5), so an entry left over from the first
    // would carry the earlier time.
    for (const auto& scheduled : centre->pending()) {
        EXPECT_EQ(scheduled.scheduledAt, clock);
    }
    // One cancel for each of the three calls: pausing clears the old set before scheduling, and
    // resuming clears it too.
    EXPECT_EQ(centre->cancelCalls(), 3);
}

TEST_F(Reminders, ReturningOnDayFiveFindsTwoShownAndCancelsTheRest) {
    engine.notifyApplicationPause(true);
    // By day five the reminders for days 2 and 4 are due; those for 6, 8, 10 and 15 stay pending
    // until the resume.
    centre->deliverDue(clock + std::chrono::days(5));
    engine.notifyApplicationPause(false);
    ASSERT_EQ(centre->delivered().size(), 2u);
    EXPECT_EQ(centre->delivered()[1].notification.title, text(WordIDs::NotifiyTittleTwo));
    EXPECT_TRUE(centre->pending().empty());
}

TEST_F(Reminders, TextsFollowTheLanguageAtTheMomentOfBackgrounding) {
    engine.notifyApplicationPause(true);
    // Copied, because resuming empties the pending list that holds the string. Index 2 is the
    // six-day reminder.
    const std::string english = centre->pending()[2].notification.title;
    engine.notifyApplicationPause(false);
    engine.settings().setString(eng::Localization::kLanguageKey, "Turkish");
    engine.notifyApplicationPause(true);
    const std::string turkish = centre->pending()[2].notification.title;
    EXPECT_EQ(turkish, eng::localization(engine).text(WordIDs::NotifyTittleThree,
                                                      eng::SupportedLanguages::Turkish));
    EXPECT_NE(turkish, english);
}

} // namespace
} // namespace game::test
