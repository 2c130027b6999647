#pragma once

#include "platform/input/KeyCode.h"

#include <bitset>
#include <string_view>

namespace eng {
class Engine;
class GameObject;
class ScriptedInputSource;
} // namespace eng

namespace app {

// The hands of a scripted player for one frame at a time. Each frame the script says which
// keys it holds (hold) and which it taps; apply() then presses the keys newly held and
// releases the ones no longer held, so a key held on consecutive frames stays down. A tap is
// one press for one frame; a tap of a key tapped in the previous frame waits a frame (two taps
// in consecutive frames would read as one press). Buttons are clicked by their object's name,
// as a player can click only what is on the screen.
class ScriptedPlayer {
  public:
    void hold(eng::KeyCode key);
    void tap(eng::KeyCode key);
    // Presses and releases for the coming frame on `input`; call once per frame, after hold
    // and tap.
    void apply(eng::ScriptedInputSource& input);
    // Lets go of every key at the next apply.
    void releaseAll() { wanted_.reset(); }

    // Clicks the eng::Button on the active object of that name; false when there is no such
    // button on the screen (missing, hidden or not interactable).
    static bool click(eng::Engine& engine, std::string_view buttonName);
    // Holds down / lets go of the eng::Button of that name on the screen, for hold buttons;
    // false when there is no such button on the screen.
    static bool pressButton(eng::Engine& engine, std::string_view buttonName);
    static bool releaseButton(eng::Engine& engine, std::string_view buttonName);
    // The active object of that name, or null (hidden objects are not seen).
    static eng::GameObject* see(const eng::Engine& engine, std::string_view name);

  private:
    static bool valid(eng::KeyCode key);

    std::bitset<eng::kKeyCodeCount> wanted_;
    std::bitset<eng::kKeyCodeCount> held_;
    std::bitset<eng::kKeyCodeCount> tapped_; // tapped in the frame being prepared
    std::bitset<eng::kKeyCodeCount> tappedBefore_; // tapped in the previous frame
};

} // namespace app
