#include "platform/core/Engine.h"
#include "platform/store/StoredSettings.h"
#include "platform/store/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace eng {
namespace {

// Pause and quit write the stored settings before they return: a second reader of the file
// sees the values at once. A scene change only requests the save.
TEST(EngineSavePointsTest, PauseAndQuitReturnWithTheSettingsOnDisk) {
    struct Case {
        const char* reason;
        std::function<void(Engine&)> savePoint;
    };
    const std::vector<Case> cases = {
        {"pause", [](Engine& engine) { engine.notifyApplicationPause(true); }},
        {"quit", [](Engine& engine) { engine.shutdown(); }},
        {"scene change, then waiting",
         [](Engine& engine) {
             engine.scenes().load(0);
             engine.advanceFrame(0.02f);
             EXPECT_TRUE(engine.settings().waitForSaves());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        test::TempFolder folder;
        const std::filesystem::path file = folder.path() / "settings.sqlite";
        Engine engine(file);
        engine.scenes().add("Level", [](Engine&) {});
        // Enough values that writing them takes a while.
        for (int i = 0; i < 2000; ++i) {
            engine.settings().setInt("key" + std::to_string(i), i);
        }
        c.savePoint(engine);
        StoredSettings reader(file);
        EXPECT_EQ(reader.getInt("key1999", -1), 1999);
    }
}

} // namespace
} // namespace eng
