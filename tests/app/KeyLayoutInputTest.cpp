/*
 * Checks that a key layout placed over a device's input rewrites a level's KeyController before
 * that level's components first run. One test takes an engine through a load, a reload, a scene
 * with no KeyController and another load, while a probe component notes the binding it finds. The
 * scripted device sits beneath the layout, so a key pressed on it must still reach the engine.
 */
#include "app/KeyLayoutInput.h"
#include "keys/KeyController.h"
#include "platform/core/Engine.h"
#include "platform/input/ScriptedInputSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

using eng::KeyCode;

// Records the binding its level's components would see when they first run.
class BindingProbe : public eng::Component {
  public:
    // Static, because a reload makes a new probe; the entries of all loads gather here, and the
    // test clears them before it starts.
    static inline std::vector<KeyCode> seen;
    void onFirstRun() override {
        seen.push_back(engine().findObjectOfType<game::KeyController>()->arrowUp);
    }
};

TEST(KeyLayoutInputTest, LayoutIsOnEachLoadedLevelsRecordBeforeItsComponentsRun) {
    eng::Engine engine;
    const int level = engine.scenes().add("Level", [](eng::Engine& e) {
        auto& keys = e.createObject("Keys").addComponent<game::KeyController>();
        keys.arrowUp = KeyCode::W;
        keys.arrowDown = KeyCode::S;
        e.createObject("Crane").addComponent<BindingProbe>();
    });
    const int menu = engine.scenes().add("Menu", [](eng::Engine& e) { e.createObject("Title"); });
    eng::ScriptedInputSource device;
    KeyLayoutInput input(engine, device, KeyRemap::parse("arrowUp = UpArrow", "keys.txt"));
    engine.setInputSource(&input);
    BindingProbe::seen.clear();

    engine.scenes().load(level);
    engine.advanceFrame(0.02f);
    ASSERT_NE(input.keyController(), nullptr);
    EXPECT_EQ(input.keyController()->arrowUp, KeyCode::UpArrow);
    EXPECT_EQ(input.keyController()->arrowDown, KeyCode::S) << "bindings not in the file stay";

    // A rebuilt level has W in its record again, so the layout must be applied anew.
    engine.scenes().reloadActive();
    engine.advanceFrame(0.02f);
    engine.scenes().load(menu);
    engine.advanceFrame(0.02f);
    EXPECT_EQ(input.keyController(), nullptr);
    engine.scenes().load(level);
    engine.advanceFrame(0.02f);
    EXPECT_EQ(BindingProbe::seen,
              (std::vector<KeyCode>{KeyCode::UpArrow, KeyCode::UpArrow, KeyCode::UpArrow}))
        << "first load, reload of the same level, load after another scene";

    // The device's keys still come through.
    device.press(KeyCode::UpArrow);
    engine.advanceFrame(0.02f);
    EXPECT_TRUE(engine.input().getKey(KeyCode::UpArrow));
}

} // namespace
} // namespace app
