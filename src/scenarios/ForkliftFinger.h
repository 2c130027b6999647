#pragma once

#include "platform/math/Types.h"
#include "platform/ui/PointerRouter.h"

#include <string_view>

namespace eng {
class Engine;
class GameObject;
} // namespace eng

namespace app {

// One finger on the 1280 x 720 canvas, for scripted play: it goes down, moves and lifts
// through the app's pointer routing, so the widget under it gets exactly the events a touch
// gives it (a button presses on down and clicks on lift; a slider follows; a drag turns the
// steering wheel). Several fingers touch at once, each with its own routing. Call touch or
// lift at most once per frame, before the frame runs.
class ForkliftFinger {
  public:
    // Puts the finger down at `point`, or moves it there while down.
    void touch(eng::Engine& engine, eng::Vec2 point);
    // Lifts the finger where it is (nothing while up).
    void lift(eng::Engine& engine);
    bool isDown() const { return down_; }
    eng::Vec2 point() const { return point_; }
    // The object that took the finger's press, or null.
    eng::GameObject* pressed() const { return router_.pressedObject(); }

  private:
    eng::PointerRouter router_;
    eng::Vec2 point_{0.f};
    bool down_ = false;
};

// The named widget if it is shown (active, with a rectangle), else null; `centre` gets the
// centre of its rectangle in canvas pixels.
eng::GameObject* shownWidget(eng::Engine& engine, std::string_view name, eng::Vec2& centre);

// Taps a named on-screen button over two frames: step() puts the finger on the button the
// first time and lifts it the next (a click), then reports done. Fails when the button is not
// shown or something else lies over it.
class ForkliftTap {
  public:
    enum class State { Idle, Pressing, Done, Failed };

    void start(std::string_view buttonName);
    State step(eng::Engine& engine);
    State state() const { return state_; }
    std::string_view button() const { return name_; }

  private:
    ForkliftFinger finger_;
    std::string_view name_;
    State state_ = State::Idle;
};

} // namespace app
