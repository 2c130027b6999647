#include "scenes/AdTrigger.h"

#include "ads/AdBreakClock.h"
#include "ads/AdsManager.h"
#include "platform/core/Engine.h"

namespace scenes {

eng::SceneBuilder withAdTrigger(eng::SceneBuilder build, std::string menuSceneName) {
    return [build = std::move(build), menuSceneName](eng::Engine& engine) {
        build(engine);
        eng::GameObject& object = engine.createObject("AdsManager");
        auto& trigger = object.addComponent<game::AdsManager>();
        if (!menuSceneName.empty()) {
            trigger.AppOpenShowSceneName = menuSceneName;
        }
        object.addComponent<game::AdBreakClock>();
    };
}

} // namespace scenes
