/*
 * Loads each crane level in turn and checks that no button's shortcut is also used by another
 * button or read by the level's controls. The keys already in use are gathered first, from the
 * values held by the loaded scene's objects, and each button's shortcut is then looked up among
 * them. No key is pressed; the check compares assignments only.
 */
#include "app/KeyBindingTable.h"
#include "keys/KeyController.h"
#include "platform/core/Engine.h"
#include "scenes/SceneList.h"
#include "scenes/hud/KeyButton.h"
#include "support/SceneFixture.h"
#include "vehicles/Cabin.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace app {
namespace {

class SceneShortcutsTest : public eng::test::SceneFixture, public ::testing::Test {};

// Every key the truck-crane level reads, with who reads it, from the record and the cabins.
std::multimap<eng::KeyCode, std::string> levelKeys(const eng::Engine& engine) {
    // A multimap, because two readers may share a key and neither entry should push the other out.
    std::multimap<eng::KeyCode, std::string> keys;
    for (const auto& object : engine.objects()) {
        if (const auto* record = object->getComponent<game::KeyController>()) {
            for (const KeyBinding& binding : keyBindings()) {
                keys.emplace(record->*binding.field, std::string(binding.name));
            }
        }
        if (const auto* cabin = object->getComponent<game::Cabin>()) {
            for (const eng::KeyCode key : {cabin->keyLeftDoor, cabin->keyRightDoor,
                                           cabin->keyLeftWindow, cabin->keyRightWindow}) {
                keys.emplace(key, object->name() + " cabin");
            }
        }
    }
    return keys;
}

TEST_F(SceneShortcutsTest, ButtonShortcutsOfTheCraneLevelsClashWithNoOtherKey) {
    for (const char* scene : {"TruckCrane", "TruckCrane2", "serbest"}) {
        SCOPED_TRACE(scene);
        scenes::registerScenes(engine.scenes());
        engine.scenes().load(scene);
        frame();
        const auto taken = levelKeys(engine);
        std::map<eng::KeyCode, std::string> shortcuts;
        for (const auto& object : engine.objects()) {
            const auto* button = object->getComponent<scenes::KeyButton>();
            // Buttons without a shortcut all hold None and would otherwise count as sharing a key.
            if (button == nullptr || button->shortcut == eng::KeyCode::None) {
                continue;
            }
            // On a clash emplace keeps the entry already there, so other names the button that
            // came first.
            const auto [other, fresh] = shortcuts.emplace(button->shortcut, object->name());
            EXPECT_TRUE(fresh) << object->name() << " and " << other->second << " share a key";
            const auto clash = taken.find(button->shortcut);
            EXPECT_EQ(clash, taken.end())
                << object->name() << " takes the key of " << clash->second;
        }
        // Without a lower bound the test would pass on a scene where no buttons were found.
        EXPECT_GE(shortcuts.size(), 6u) << "engine starts, outriggers, feet, second trailer";
    }
}

} // namespace
} // namespace app
