/*
 * Adds the success panel to a crane level and the physics that reveals it. The win component sits
 * on an object with a trigger volume, and each finish object gets a tagged token placed in that
 * volume. The zones must already exist, since their finish objects are read from the counters
 * found on them.
 */
#include "scenes/cranelevels/ResultScreen.h"

#include "game/kargosistem.h"
#include "game/kargosistem1.h"
#include "game/win.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/AdTrigger.h"
#include "scenes/menu/CanvasKit.h"
#include "scenes/menu/GameLevels.h"

#include <algorithm>
#include <vector>

namespace scenes {

namespace {

using eng::Vec2;
using eng::Vec3;
using eng::Vec4;
namespace names = result_screen;

// The trigger and the tokens meet at this canvas point (also a physics position, far from
// the level's ground and machines).
const Vec3 kMeetingPoint(640.f, 400.f, 0.f);
// Both boxes share one centre, so a token reaching 0.5 each way lies well within a trigger
// reaching 2.
const Vec3 kTriggerSize(4.f);
const Vec3 kTokenSize(1.f);

// The objects the layout's zones show when they complete the level.
std::vector<eng::GameObject*> finishObjects(eng::Engine& engine, const TruckCraneLayout& layout) {
    // Zones may share a finish object; keeping each one once avoids stacking several tokens under
    // it. Null references are dropped too.
    std::vector<eng::GameObject*> found;
    auto keep = [&found](eng::GameObject* object) {
        if (object != nullptr && std::find(found.begin(), found.end(), object) == found.end()) {
            found.push_back(object);
        }
    };
    for (const auto& zone : layout.zones) {
        eng::GameObject* object = engine.find(zone.name);
        // A zone name without an object is skipped, and its finish objects get no token.
        if (object == nullptr) {
            continue;
        }
        // This counter has two objects to show, finish and gorev, while kargosistem1 contributes
        // only finish.
        if (auto* counter = object->getComponent<game::kargosistem>()) {
            keep(counter->finish.get());
            keep(counter->gorev.get());
        }
        if (auto* counter = object->getComponent<game::kargosistem1>()) {
            keep(counter->finish.get());
        }
    }
    return found;
}

// As a child of the finish object, the token becomes active along with it. The body is kinematic
// so that gravity cannot pull it out of the trigger.
void addToken(eng::Engine& engine, eng::GameObject& finish) {
    eng::GameObject& token = engine.createObject(names::kWinToken, &finish.node());
    token.node().setPosition(kMeetingPoint);
    token.setTag("win");
    token.addComponent<eng::BoxCollider>().size = kTokenSize;
    token.addComponent<eng::RigidBody>().setKinematic(true);
}

// Lays out the panel and binds its buttons to the given win component. Reads starsCount while
// building, so the count must be set before the call; a later change adds no stars.
eng::GameObject& buildSuccessPanel(eng::Engine& engine, game::win& result) {
    eng::GameObject& panel = canvas::group(engine, names::kSuccessPanel);
    eng::Node* at = &panel.node();
    canvas::image(engine, "LevelSuccessFace", at, Vec2(640.f, 360.f), Vec2(640.f, 460.f),
                  Vec4(0.08f, 0.12f, 0.18f, 1.f));
    canvas::text(engine, "LevelSuccessTitle", at, Vec2(640.f, 540.f), Vec2(560.f, 60.f),
                 "Level successful!", 40, Vec4(1.f, 0.85f, 0.3f, 1.f));
    for (int star = 1; star <= result.starsCount; ++star) {
        // Centres the row on x = 640 with 90 between stars: three stars land at 550, 640 and 730.
        const float x = 640.f + 90.f * (static_cast<float>(star) - 0.5f * (result.starsCount + 1));
        canvas::image(engine, "LevelSuccessStar" + std::to_string(star), at, Vec2(x, 450.f),
                      Vec2(70.f), Vec4(1.f, 0.8f, 0.15f, 1.f), "star")
            .raycastTarget = false;
    }
    eng::Button& claim = canvas::button(
        engine, names::kClaimButton, at, Vec2(640.f, 350.f), Vec2(360.f, 64.f), "Collect stars",
        call(result, &game::win::Execute), Vec4(0.2f, 0.55f, 0.25f, 1.f));
    const Vec2 small(180.f, 56.f);
    eng::Button& home = canvas::button(engine, names::kHomeButton, at, Vec2(440.f, 230.f), small,
                                       "Menu", call(result, &game::win::home));
    eng::Button& replay = canvas::button(engine, names::kReplayButton, at, Vec2(640.f, 230.f),
                                         small, "Replay", call(result, &game::win::tekrargame));
    eng::Button& levels = canvas::button(engine, names::kLevelSelectButton, at, Vec2(840.f, 230.f),
                                         small, "Levels", call(result, &game::win::levelsec));
    // All four buttons leave the result screen, so each is hooked up to the interstitial.
    for (eng::Button* leave : {&claim, &home, &replay, &levels}) {
        showInterstitialOnClick(engine, *leave);
    }
    // Hidden until win shows it through levelbasarili.
    panel.setActive(false);
    return panel;
}

} // namespace

void addResultScreen(eng::Engine& engine, const TruckCraneLayout& layout) {
    eng::GameObject& screen = engine.createObject(names::kScreen);
    screen.node().setPosition(kMeetingPoint);
    auto& trigger = screen.addComponent<eng::BoxCollider>();
    trigger.size = kTriggerSize;
    trigger.isTrigger = true;
    auto& result = screen.addComponent<game::win>();
    // Set before buildSuccessPanel, which draws this many stars.
    result.starsCount = kCraneLevelStars;
    result.completeLevel = true;
    result.levelbasarili = &buildSuccessPanel(engine, result);
    // One token per finish object, so whichever is shown can set off the result.
    for (eng::GameObject* finish : finishObjects(engine, layout)) {
        addToken(engine, *finish);
    }
}

} // namespace scenes
