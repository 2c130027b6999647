/*
 * Wraps a scene builder so the finished scene also carries the ad trigger and the break clock,
 * then lets other code reach that trigger by object name. The wrapper runs the original builder
 * first and adds its own object afterwards, each time the scene is built.
 */
#include "scenes/AdTrigger.h"

#include "ads/AdBreakClock.h"
#include "ads/AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

namespace scenes {

eng::SceneBuilder withAdTrigger(eng::SceneBuilder build, std::string menuSceneName) {
    return [build = std::move(build), menuSceneName](eng::Engine& engine) {
        build(engine);
        eng::GameObject& object = engine.createObject(kAdTriggerName);
        auto& trigger = object.addComponent<game::AdsManager>();
        // An empty name leaves the component's own default in place.
        if (!menuSceneName.empty()) {
            trigger.AppOpenShowSceneName = menuSceneName;
        }
        object.addComponent<game::AdBreakClock>();
    };
}

game::AdsManager* adTrigger(const eng::Engine& engine) {
    eng::GameObject* object = engine.find(kAdTriggerName);
    return object != nullptr ? object->getComponent<game::AdsManager>() : nullptr;
}

void showInterstitialOnClick(eng::Engine& engine, eng::Button& button) {
    // The trigger is looked up at click time, so a scene without one makes the click do nothing
    // here. The engine is captured by reference and must outlive the button's binding.
    button.onClick.bind([&engine] {
        if (game::AdsManager* trigger = adTrigger(engine)) {
            trigger->ShowGecis();
        }
    });
}

} // namespace scenes
