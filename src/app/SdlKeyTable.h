#pragma once

#include "platform/input/KeyCode.h"

#include <SDL_scancode.h>

namespace app {

// The engine key of a physical keyboard key (SDL scancode, US layout positions); None for keys
// the engine has no code for.
eng::KeyCode keyCodeForScancode(SDL_Scancode scancode);

// The engine code of an SDL mouse button (SDL_BUTTON_LEFT ... SDL_BUTTON_X2): left Mouse0,
// right Mouse1, middle Mouse2, then the side buttons; None for others.
eng::KeyCode keyCodeForMouseButton(int sdlButton);

} // namespace app
