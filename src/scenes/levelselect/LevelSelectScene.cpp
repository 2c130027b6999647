/*
 * Builds the level select screen from the level manager's list: a camera, a backdrop, a card per
 * playable level and a button back to the menu. Completion and stars are read while the cards are
 * built, so a card keeps what it showed until the scene is built again. Clicks act later, through
 * callbacks that hold the engine by reference, so the engine must outlive the widgets.
 */
#include "scenes/levelselect/LevelSelectScene.h"

#include "platform/core/Engine.h"
#include "platform/levels/LevelManager.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/menu/CanvasKit.h"
#include "scenes/menu/GameLevels.h"

#include <string>
#include <vector>

namespace scenes {

namespace level_select {

std::string buttonName(std::string_view level) {
    return "Level/" + std::string(level);
}

// Extends the button's name, as starName() does, so a change to the prefix reaches all three kinds
// of widget.
std::string statusName(std::string_view level) {
    return buttonName(level) + "/Status";
}

std::string starName(std::string_view level, int star) {
    return buttonName(level) + "/Star" + std::to_string(star);
}

} // namespace level_select

namespace {

using eng::Vec2;
using eng::Vec4;

void buildLevelCard(eng::Engine& engine, const eng::LevelManager& levels, const std::string& level,
                    Vec2 centre) {
    eng::GameObject& card = canvas::group(engine, "Card/" + level);
    eng::Node* at = &card.node();
    canvas::image(engine, "Card/" + level + "/Face", at, centre, Vec2(340.f, 300.f),
                  Vec4(0.18f, 0.24f, 0.32f, 1.f))
        .raycastTarget = false;
    // The callback runs after this call has returned, so it owns a copy of `level` and looks the
    // manager up at click time; with no manager, the click does nothing.
    canvas::button(engine, level_select::buttonName(level), at, centre + Vec2(0.f, 80.f),
                   Vec2(280.f, 80.f), level, [&engine, level] {
                       if (eng::LevelManager* live = eng::LevelManager::of(engine)) {
                           live->loadLevel(level);
                       }
                   });
    const bool completed = levels.isLevelCompleted(level);
    canvas::text(engine, level_select::statusName(level), at, centre + Vec2(0.f, -10.f),
                 Vec2(300.f, 40.f),
                 completed ? level_select::kCompletedText : level_select::kOpenText, 22,
                 completed ? Vec4(0.4f, 1.f, 0.5f, 1.f) : Vec4(0.85f, 0.85f, 0.85f, 1.f));
    for (int star = 1; star <= kCraneLevelStars; ++star) {
        const bool earned = levels.getLevelBool(level, "star_" + std::to_string(star));
        // The row is centred on star 2: stars 1, 2 and 3 sit at x -70, 0 and 70, which leaves 16
        // between the 54-wide images.
        const float x = 70.f * static_cast<float>(star - 2);
        canvas::image(engine, level_select::starName(level, star), at, centre + Vec2(x, -90.f),
                      Vec2(54.f, 54.f),
                      earned ? level_select::kEarnedStar : level_select::kOpenStar, "star")
            .raycastTarget = false;
    }
}

} // namespace

void buildLevelSelectScene(eng::Engine& engine) {
    eng::LevelManager& levels = ensureLevelManager(engine);

    eng::GameObject& eye = engine.createObject("LevelSelectCamera");
    eye.addComponent<eng::Camera>().backgroundColor = Vec4(0.12f, 0.16f, 0.22f, 1.f);
    // A backdrop over the whole canvas, so no ground line of the 3D view shows behind the cards.
    canvas::image(engine, "Backdrop", nullptr, Vec2(canvas::kWidth, canvas::kHeight) * 0.5f,
                  Vec2(canvas::kWidth, canvas::kHeight), Vec4(0.12f, 0.16f, 0.22f, 1.f))
        .raycastTarget = false;
    canvas::text(engine, "Title", nullptr, Vec2(640.f, 640.f), Vec2(800.f, 80.f), "Crane levels",
                 44, Vec4(1.f, 0.85f, 0.3f, 1.f));

    // Every listed level but the level select itself, left to right in list order.
    std::vector<std::string> playable;
    for (const eng::LevelInfo& level : levels.levels) {
        if (level.name != level_names::kLevelSelect) {
            playable.push_back(level.name);
        }
    }
    // Cards are 340 wide, so this leaves a gap of 60 between neighbours.
    const float spacing = 400.f;
    // Centres the row on x 640: three levels start at 640 - 0.5 * 400 * 2 = 240 and go on at 640
    // and 1040. The size becomes a float before 1 is taken off, so an empty list cannot wrap
    // round; it just gets no cards.
    const float first = 640.f - 0.5f * spacing * (static_cast<float>(playable.size()) - 1.f);
    for (std::size_t i = 0; i < playable.size(); ++i) {
        buildLevelCard(engine, levels, playable[i],
                       Vec2(first + spacing * static_cast<float>(i), 380.f));
    }

    canvas::button(engine, level_select::kBackButton, nullptr, Vec2(640.f, 90.f), Vec2(300.f, 64.f),
                   "Back to menu", [&engine] { engine.scenes().load(scene_names::kMenu); });
}

} // namespace scenes
