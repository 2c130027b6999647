/*
 * Checks the two lookups that turn SDL scancodes and mouse button numbers into engine key codes,
 * including inputs that have no engine code and must give None.
 */
#include "app/SdlKeyTable.h"

#include <SDL_mouse.h>

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

using eng::KeyCode;

TEST(SdlKeyTableTest, ScancodesMapToEngineKeys) {
    struct Case {
        SDL_Scancode scancode;
        KeyCode key;
        const char* reason;
    };
    // Several rows sit at the ends of runs, where an offset that is one out shows first. SDL
    // orders its digits 1 to 9 and then 0, so 0 needs a row of its own.
    const std::vector<Case> cases{
        {SDL_SCANCODE_A, KeyCode::A, "first letter"},
        {SDL_SCANCODE_Z, KeyCode::Z, "last letter"},
        {SDL_SCANCODE_1, KeyCode::Alpha1, "digit row starts at 1"},
        {SDL_SCANCODE_0, KeyCode::Alpha0, "digit row ends at 0"},
        {SDL_SCANCODE_KP_0, KeyCode::Keypad0, "keypad 0 comes after keypad 9 in SDL"},
        {SDL_SCANCODE_KP_9, KeyCode::Keypad9, "keypad digits"},
        {SDL_SCANCODE_UP, KeyCode::UpArrow, "arrows"},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow, "arrows"},
        {SDL_SCANCODE_RSHIFT, KeyCode::RightShift, "modifiers, right"},
        {SDL_SCANCODE_LCTRL, KeyCode::LeftControl, "modifiers, left"},
        {SDL_SCANCODE_F12, KeyCode::F12, "function keys"},
        {SDL_SCANCODE_F15, KeyCode::F15, "high function keys"},
        {SDL_SCANCODE_SPACE, KeyCode::Space, "space"},
        {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote, "punctuation by position"},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape, "escape"},
        {SDL_SCANCODE_F24, KeyCode::None, "no engine code"},
        {SDL_NUM_SCANCODES, KeyCode::None, "past the table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(keyCodeForScancode(c.scancode), c.key);
    }
    EXPECT_EQ(keyCodeForMouseButton(SDL_BUTTON_LEFT), KeyCode::Mouse0);
    // SDL numbers the middle button 2 and the right one 3, while the engine puts right before
    // middle, so subtracting one from SDL's number would swap them.
    EXPECT_EQ(keyCodeForMouseButton(SDL_BUTTON_RIGHT), KeyCode::Mouse1);
    EXPECT_EQ(keyCodeForMouseButton(SDL_BUTTON_MIDDLE), KeyCode::Mouse2);
    EXPECT_EQ(keyCodeForMouseButton(9), KeyCode::None);
}

} // namespace
} // namespace app
