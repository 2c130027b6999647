/*
 * Runs the game's scenes in an engine without a real player. The constructor wires scripted input
 * and the scene list into the engine, start loads a scene, and run advances it in fixed steps, so
 * a test controls how much game time passes. tap, shown and text find objects by name, and
 * unexpectedLog filters the captured log.
 */
#include "GameScenesFixture.h"

#include "platform/ui/PointerDelivery.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Text.h"
#include "scenes/SceneList.h"

namespace scenes::test {

GameScenes::GameScenes(std::filesystem::path settingsFile)
    : engine_(std::make_unique<eng::Engine>(std::move(settingsFile))) {
    // The engine gets the address of keys_. As engine_ is declared after keys_, it is destroyed
    // first and the input source outlives it.
    engine_->setInputSource(&keys_);
    registerScenes(engine_->scenes());
}

void GameScenes::start(std::string_view scene) {
    engine_->scenes().load(scene);
    run(1);
}

void GameScenes::run(int frameCount) {
    for (int i = 0; i < frameCount; ++i) {
        engine_->advanceFrame(kFrame);
    }
}

bool GameScenes::tap(std::string_view name) {
    eng::GameObject* widget = shown(name);
    const eng::RectNode* rect = widget != nullptr ? widget->getComponent<eng::RectNode>() : nullptr;
    if (rect == nullptr) {
        return false;
    }
    eng::PointerEvent event;
    event.position = event.pressPosition = rect->screenCenter();
    // The events go straight to the named widget without a pick by position, so a tap here does
    // not prove that the widget is uncovered.
    eng::deliverPointer(*widget, eng::PointerPhase::Down, event);
    eng::deliverPointer(*widget, eng::PointerPhase::Up, event);
    eng::deliverPointer(*widget, eng::PointerPhase::Click, event);
    run(2);
    return true;
}

eng::GameObject* GameScenes::shown(std::string_view name) const {
    return engine_->find(name);
}

std::string GameScenes::text(std::string_view name) const {
    eng::GameObject* object = shown(name);
    const eng::Text* label = object != nullptr ? object->getComponent<eng::Text>() : nullptr;
    return label != nullptr ? label->text : std::string();
}

std::vector<std::string> GameScenes::unexpectedLog() const {
    std::vector<std::string> lines;
    for (const std::string& line : log_.lines()) {
        // Accepts lines made only of digits, dots and minus signs, such as "-12.5". An empty line
        // is excluded explicitly, since find_first_not_of returns npos for it as well, and so it
        // is reported.
        const bool number =
            !line.empty() && line.find_first_not_of("0123456789.-") == std::string::npos;
        const bool progress = line.starts_with("Kargo Bırakıldı") || line == "Level Tamamlandı" ||
                              line == "GasDown" || line == "GasUp" || line == "brake" ||
                              line == "START" || number; // "START": the country detection begins
        if (!progress) {
            lines.push_back(line);
        }
    }
    return lines;
}

} // namespace scenes::test
