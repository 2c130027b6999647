#pragma once

namespace game {
class KeyController;
}

namespace scenes {

// The truck-crane's keyboard layout for a standard keyboard (the table in the README).
// The crane's paired motions share two keys, '=' (first action) and '-' (second action), and
// a held number key chooses which motion they work: 1 boom sections, 2 rope, 3-6 outrigger
// racks, 7-0 support beams. The reserved hook-rotation bindings stay unassigned.
void applyDefaultKeyLayout(game::KeyController& keys);

} // namespace scenes
