/*
 * Sends scripted touches through a pointer router and builds a two-frame button tap on top of
 * them, with the router's pressed object deciding whether the tap hit its button.
 */
#include "scenarios/ForkliftFinger.h"

#include "platform/core/Engine.h"
#include "platform/ui/RectNode.h"

namespace app {

void ForkliftFinger::touch(eng::Engine& engine, eng::Vec2 point) {
    point_ = point;
    down_ = true;
    router_.update(engine, point, true);
}

void ForkliftFinger::lift(eng::Engine& engine) {
    if (!down_) {
        return;
    }
    down_ = false;
    // The release goes to the last touched point, since lifting has no position of its own.
    router_.update(engine, point_, false);
}

eng::GameObject* shownWidget(eng::Engine& engine, std::string_view name, eng::Vec2& centre) {
    eng::GameObject* object = engine.find(name);
    const eng::RectNode* rect = object != nullptr ? object->getComponent<eng::RectNode>() : nullptr;
    // When null is returned, `centre` is left as it was.
    if (rect == nullptr || !rect->isActiveAndEnabled()) {
        return nullptr;
    }
    centre = rect->screenCenter();
    return object;
}

void ForkliftTap::start(std::string_view buttonName) {
    // Only a view is kept, so the name's characters must outlive the tap.
    name_ = buttonName;
    state_ = State::Idle;
}

ForkliftTap::State ForkliftTap::step(eng::Engine& engine) {
    switch (state_) {
    case State::Idle: {
        eng::Vec2 centre;
        eng::GameObject* target = shownWidget(engine, name_, centre);
        if (target == nullptr) {
            state_ = State::Failed;
            break;
        }
        finger_.touch(engine, centre);
        // The press must land on the named object itself; if another object takes it, the tap
        // fails and the finger is lifted at once.
        state_ = finger_.pressed() == target ? State::Pressing : State::Failed;
        if (state_ == State::Failed) {
            finger_.lift(engine);
        }
        break;
    }
    case State::Pressing:
        finger_.lift(engine);
        state_ = State::Done;
        break;
    case State::Done:
    case State::Failed:
        break;
    }
    return state_;
}

} // namespace app
