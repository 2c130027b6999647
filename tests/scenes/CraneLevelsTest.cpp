/*
 * Plays the crane levels from the menu to the result screen and back to the level select, and
 * checks that a finished level is recorded, shown with its stars and still there after a restart.
 * The path runs through real buttons and scene loads; the last delivery alone is shortened, by
 * setting the shared count and placing a crate in the zone. Further tests cover free mode, which
 * counts without completing, the opening view of the three crane scenes and the mirrored layout of
 * the second level.
 */
#include "GameScenesFixture.h"

#include "game/kargosistem.h"
#include "game/kargosistem1.h"
#include "platform/levels/LevelManager.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasProjection.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "scenes/cranelevels/CraneLevelScenes.h"
#include "scenes/cranelevels/ResultScreen.h"
#include "scenes/levelselect/LevelSelectScene.h"
#include "scenes/menu/GameLevels.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/truckcrane/TruckCraneLevel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace scenes::test {
namespace {

namespace result = result_screen;
namespace select = level_select;

// Stars the level select shows earned for a level.
int starsShown(const GameScenes& game, const std::string& level) {
    // Each star has a picture whether earned or not, and the colour tells them apart. A picture
    // that is not shown counts as not earned, so a result of 0 means something only while the
    // level select is the active scene, which the callers make sure of first.
    int stars = 0;
    for (int star = 1; star <= kCraneLevelStars; ++star) {
        eng::GameObject* picture = game.shown(select::starName(level, star));
        if (picture != nullptr &&
            picture->getComponent<eng::Image>()->color == select::kEarnedStar) {
            ++stars;
        }
    }
    return stars;
}

// The last delivery of a crane level, as a zone sees it: the shared count one short of the
// target, and a crate the delivery zone counts ("kargo2") set down inside it.
void deliverLastCrate(GameScenes& game) {
    // A fatal check ends this helper but not the test that called it; the test goes on with the
    // failure recorded.
    eng::GameObject* zone = game.shown("DeliveryZone");
    ASSERT_NE(zone, nullptr);
    const int target = zone->getComponent<game::kargosistem>()->kargosayisi;
    // With a target of 3 this writes 2, so the one crate set down below brings the count to the
    // target. The target is read from the zone, so the helper follows a changed level.
    game.engine().settings().setInt("sayi", target - 1);
    eng::GameObject* crate = game.shown("Crate3");
    ASSERT_NE(crate, nullptr);
    // The tag decides whether the zone counts the crate, so a changed tag is reported here and not
    // as a level that never ends.
    ASSERT_EQ(crate->tag(), "kargo2");
    crate->node().setPosition(zone->node().position() + eng::Vec3(0.f, 1.2f, 0.f));
    game.run(10);
}

// From the menu through the level select into the level.
void openLevel(GameScenes& game, const std::string& level) {
    game.start("Giris");
    // Opening the level by its buttons, not by its scene, is what lets the level manager know it
    // by name; the completion test checks that name.
    ASSERT_TRUE(game.tap(menu_buttons::kCraneLevels));
    ASSERT_TRUE(game.tap(select::buttonName(level)));
    game.run(30);
}

// The level's name in the level manager, the scene it loads, and the level that must stay
// untouched when this one is completed.
struct Level {
    const char* name;
    const char* scene;
    const char* other;
};
const std::vector<Level> kLevels = {{"Crane 1", "TruckCrane", "Crane 2"},
                                    {"Crane 2", "TruckCrane2", "Crane 1"}};

TEST(CraneLevelsTest, CompletionShowsTheResultScreenWhoseStarsReachTheLevelSelect) {
    for (const Level& level : kLevels) {
        SCOPED_TRACE(level.name);
        GameScenes game;
        openLevel(game, level.name);
        EXPECT_EQ(game.activeScene(), level.scene);
        EXPECT_EQ(eng::LevelManager::of(game.engine())->currentLevelName(), level.name);
        EXPECT_EQ(game.shown(result::kSuccessPanel), nullptr);

        deliverLastCrate(game);
        // Completion is checked in two stages, so a failure tells whether the zone or the step
        // from the zone to the result screen broke.
        EXPECT_NE(game.shown("LevelComplete"), nullptr) << "the zone completed the level";
        ASSERT_NE(game.shown(result::kSuccessPanel), nullptr) << "the win token reached win";

        ASSERT_TRUE(game.tap(result::kClaimButton)); // win::Execute
        // Collecting leads straight to the level select, so the text and stars below are read from
        // a scene built after the result was recorded.
        EXPECT_EQ(game.activeScene(), "Level Selects");
        EXPECT_EQ(game.text(select::statusName(level.name)), select::kCompletedText);
        EXPECT_EQ(starsShown(game, level.name), kCraneLevelStars);
        EXPECT_EQ(game.text(select::statusName(level.other)), select::kOpenText);
        EXPECT_EQ(starsShown(game, level.other), 0);
        EXPECT_EQ(game.unexpectedLog(), std::vector<std::string>());
    }
}

TEST(CraneLevelsTest, ResultScreenButtons) {
    struct Row {
        const char* button;
        const char* scene;
    };
    for (const Row& row :
         {Row{result::kHomeButton, "Giris"}, Row{result::kLevelSelectButton, "Level Selects"},
          Row{result::kReplayButton, "TruckCrane"}}) {
        SCOPED_TRACE(row.button);
        GameScenes game;
        openLevel(game, "Crane 1");
        // The level is finished but nothing is collected, so leaving by one of these buttons must
        // not mark it as completed.
        deliverLastCrate(game);
        ASSERT_TRUE(game.tap(row.button));
        EXPECT_EQ(game.activeScene(), row.scene);
        EXPECT_EQ(game.shown(result::kSuccessPanel), nullptr);
        EXPECT_FALSE(eng::LevelManager::of(game.engine())->isLevelCompleted("Crane 1"))
            << "only the collect button records the result";
    }
}

TEST(CraneLevelsTest, LevelSelectShowsTheProfileAfterARestart) {
    // The process id in the name keeps test runs at the same time apart, and the folder is emptied
    // first in case an earlier process had the same id.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("cranesim-levels-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const std::filesystem::path file = folder / "settings.sqlite";
    {
        GameScenes game(file);
        openLevel(game, "Crane 2");
        deliverLastCrate(game);
        ASSERT_TRUE(game.tap(result::kClaimButton));
        ASSERT_EQ(game.activeScene(), "Level Selects");
        // The first game is shut down and destroyed before the second one opens the same file, so
        // the file is all that links the two.
        game.engine().shutdown();
    }
    {
        GameScenes restarted(file);
        restarted.start("Giris");
        ASSERT_TRUE(restarted.tap(menu_buttons::kCraneLevels));
        EXPECT_EQ(restarted.text(select::statusName("Crane 2")), select::kCompletedText);
        EXPECT_EQ(starsShown(restarted, "Crane 2"), kCraneLevelStars);
        // The level that was not played must come back as open, which shows that the profile is
        // kept per level.
        EXPECT_EQ(restarted.text(select::statusName("Crane 1")), select::kOpenText);
    }
    std::filesystem::remove_all(folder);
}

TEST(CraneLevelsTest, FreeModeCountsDeliveriesWithoutCompleting) {
    GameScenes game;
    game.start("serbest");
    game.run(10);
    EXPECT_EQ(game.shown("DeliveryZone")->getComponent<game::kargosistem>()->kargosayisi,
              kFreeModeTarget);
    EXPECT_EQ(game.shown("CargoZone")->getComponent<game::kargosistem1>()->kargosayisi,
              kFreeModeTarget);
    // Starting from 5, the crate makes 6, the number at the end of the log line checked below. The
    // count goes on while no completion appears.
    game.engine().settings().setInt("sayi", 5);
    eng::GameObject* crate = game.shown("Crate3");
    crate->node().setPosition(game.shown("DeliveryZone")->node().position() +
                              eng::Vec3(0.f, 1.2f, 0.f));
    game.run(10);
    EXPECT_TRUE(game.log().contains("Kargo Bırakıldı6"));
    EXPECT_EQ(game.shown("LevelComplete"), nullptr);
    // No request may be waiting before the tap, or the check after it would prove nothing about
    // the button.
    EXPECT_FALSE(game.engine().application().takePauseMenuRequest());
    ASSERT_TRUE(game.tap(kPauseButton));
    EXPECT_TRUE(game.engine().application().takePauseMenuRequest())
        << "the pause button asks the program for its pause menu (Main menu is there)";
}

// A new player first sees both machines and the work: the crane vehicle, the truck and its
// trailer, the crates and the zones are all inside the picture, under no widget, when the level
// starts.
TEST(CraneLevelsTest, EachCraneLevelStartsWithBothMachinesAndTheWorkInView) {
    for (const char* scene : {"TruckCrane", "TruckCrane2", "serbest"}) {
        SCOPED_TRACE(scene);
        GameScenes game;
        game.start(scene);
        game.run(2);
        const eng::Camera* camera = eng::Camera::current(game.engine());
        ASSERT_NE(camera, nullptr);
        ASSERT_EQ(camera->object().name(), "MainCamera");
        for (const char* name : {"CraneTruck", "Truck", "TrailerCenterOfMass", "Crate1", "Crate2",
                                 "Crate3", "DeliveryZone", "CargoZone"}) {
            SCOPED_TRACE(name);
            const eng::GameObject* object = game.shown(name);
            ASSERT_NE(object, nullptr);
            // The position is projected to canvas units, with no value for a point behind the
            // camera. The point tested is the object's origin, so parts of a large machine may
            // still reach out of the picture.
            const auto seen =
                eng::projectToCanvas(*camera, object->node().position(), eng::kCanvasSize);
            ASSERT_TRUE(seen.has_value()) << "behind the camera";
            // A margin of 40 canvas units on all four sides keeps the point clear of the border.
            EXPECT_GT(seen->x, 40.f);
            EXPECT_LT(seen->x, eng::kCanvasSize.x - 40.f);
            EXPECT_GT(seen->y, 40.f);
            EXPECT_LT(seen->y, eng::kCanvasSize.y - 40.f);
            for (const auto& widget : game.engine().objects()) {
                const auto* rect = widget->getComponent<eng::RectNode>();
                const auto* image = widget->getComponent<eng::Image>();
                // A widget hides the point if it is active, has a visible picture and its
                // rectangle contains the point. An opacity of 0.05 or less does not count as
                // hiding.
                EXPECT_FALSE(widget->activeInHierarchy() && rect != nullptr && image != nullptr &&
                             image->isActiveAndEnabled() && image->color.a > 0.05f &&
                             rect->containsScreenPoint(*seen))
                    << "under " << widget->name();
            }
        }
    }
}

TEST(CraneLevelsTest, LevelTwoMirrorsTheLevelsZonesAndCargo) {
    const TruckCraneLayout own = defaultTruckCraneLayout();
    const TruckCraneLayout second = craneLevel2Layout();
    // The sizes must match first, as the loop uses one layout's count to index both.
    ASSERT_EQ(own.zones.size(), second.zones.size());
    for (std::size_t i = 0; i < own.zones.size(); ++i) {
        // The mirror flips x and keeps z: a zone at x = 4, z = 7 belongs at x = -4, z = 7.
        EXPECT_FLOAT_EQ(second.zones[i].center.x, -own.zones[i].center.x);
        EXPECT_FLOAT_EQ(second.zones[i].center.z, own.zones[i].center.z);
    }
    for (std::size_t i = 0; i < own.cargo.size(); ++i) {
        EXPECT_FLOAT_EQ(second.cargo[i].position.x, -own.cargo[i].position.x);
    }
}

} // namespace
} // namespace scenes::test
