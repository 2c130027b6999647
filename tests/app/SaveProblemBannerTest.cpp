/*
 * Drives the banner in fixed 0.1 s steps against two stores, one that saves fine and one that
 * cannot, and checks that a lasting failure is announced for a limited time and then stays quiet.
 */
#include "app/SaveProblemBanner.h"
#include "platform/log/Log.h"
#include "platform/store/StoredSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace app {
namespace {

TEST(SaveProblemBannerTest, ShowsForSomeSecondsWhenSavingFailsAndNotAgainWhileItStillFails) {
    const auto plain =
        std::filesystem::temp_directory_path() / ("cranesim-banner-" + std::to_string(getpid()));
    // A regular file cannot hold a subfolder, so creating "data" beneath it fails whatever rights
    // the user has.
    std::ofstream(plain) << "a regular file where the data folder should be";
    const eng::LogCapture quiet;
    SaveProblemBanner banner;
    {
        eng::StoredSettings fine{};
        banner.update(fine, 0.1f);
        EXPECT_FALSE(banner.showing()) << "a store in memory only saves fine";
    }
    eng::StoredSettings store(plain / "data" / "settings.sqlite");
    banner.update(store, 0.1f);
    ASSERT_TRUE(banner.showing());
    EXPECT_EQ(banner.text(), "Your progress cannot be saved in " + (plain / "data").string() +
                                 ". You can play on; changes are lost when the game closes.");
    float shown = 0.f;
    for (int frame = 0; frame < 1000 && banner.showing(); ++frame) {
        banner.update(store, 0.1f);
        shown += 0.1f;
    }
    // The sum moves in steps of 0.1 s, so the tolerance covers one step and some rounding.
    EXPECT_NEAR(shown, SaveProblemBanner::kShowSeconds, 0.15f);
    // Another save while the failure lasts; waiting for it puts its outcome before the 100 frames.
    store.save();
    store.waitForSaves();
    for (int frame = 0; frame < 100; ++frame) {
        banner.update(store, 0.1f);
        EXPECT_FALSE(banner.showing()) << "frame " << frame;
    }
    std::filesystem::remove(plain);
}

} // namespace
} // namespace app
