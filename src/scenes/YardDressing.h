#pragma once

#include "platform/core/Engine.h"
#include "platform/math/Types.h"

namespace scenes {

// What makes a level's ground a working yard rather than an endless plane: purely visual parts
// (no colliders) placed around the play area. Positions on the ground (y = 0), metres.
namespace yard {

// A paved area of `size` (x, z) centred on `centre`, laid a few millimetres over the ground.
void pavement(eng::Engine& engine, eng::Vec3 centre, eng::Vec2 size);
// A patch of packed dirt.
void dirtPatch(eng::Engine& engine, eng::Vec3 centre, eng::Vec2 size, float headingDegrees);
// Painted white lines: a parking row of `count` bays `spacing` apart along +x from `first`.
void parkingBays(eng::Engine& engine, eng::Vec3 first, int count, float spacing);
// A fence of 3 m panels between two ground points.
void fenceLine(eng::Engine& engine, eng::Vec3 from, eng::Vec3 to);
// A fence all round the rectangle `centre` +- `halfSize`, with a gap of `gateWidth` in the
// middle of the -z side.
void fenceRing(eng::Engine& engine, eng::Vec3 centre, eng::Vec2 halfSize, float gateWidth);
// Shipping containers, `count` side by side along +x from `at`, two high where `stacked`.
void containerRow(eng::Engine& engine, eng::Vec3 at, int count, float headingDegrees, bool stacked);
// A site cabin: a portable office with windows, door and steps.
void siteCabin(eng::Engine& engine, eng::Vec3 at, float headingDegrees);
// Low hills and a few buildings out round `centre` at about `radius`; with `grassToHorizon`,
// also a grass plane under it all, a few centimetres below the level's own ground.
void surroundings(eng::Engine& engine, eng::Vec3 centre, float radius, bool grassToHorizon);

} // namespace yard

} // namespace scenes
