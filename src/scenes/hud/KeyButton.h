#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"

#include <array>
#include <string>

namespace eng {
class Button;
class Text;
} // namespace eng

namespace game {
class KeyController;
} // namespace game

namespace scenes {

// Puts the key that works an on-screen button on its label ("Boom up  R", "Extend  1 + =")
// and keeps it current when the key layout changes. The key is either a scene shortcut of
// the button, which this component turns into the button's own press, click and release, or
// up to two bindings of the level's key record (two make a chord) that do the same job
// through the record. Lives on the button's object, so a hidden button takes no shortcut.
class KeyButton : public eng::Component {
  public:
    using Binding = eng::KeyCode game::KeyController::*;

    eng::Ref<eng::Button> button;
    eng::Ref<eng::Text> label;
    std::string action; // the words before the key
    eng::KeyCode shortcut = eng::KeyCode::None; // the scene's own key for this button
    eng::KeyCode shown = eng::KeyCode::None; // a key the program handles itself (Esc), only shown
    eng::Ref<game::KeyController> keys;
    std::array<Binding, 2> bindings{}; // record bindings shown instead of a shortcut

    // The key text as it stands on the label: "E", "1 + =", or empty without a key.
    std::string keyText() const;

    void onFrame() override;

  private:
    std::array<eng::KeyCode, 2> shownKeys() const;
    void appendKeyText(std::string& out) const;
    void refreshLabel();

    std::array<eng::KeyCode, 2> labelled_{eng::KeyCode::Escape, eng::KeyCode::Escape};
    std::string composed_; // the label as last composed
};

} // namespace scenes
