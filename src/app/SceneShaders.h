#pragma once

namespace app::shaders {

// The lit parts: instanced (see DrawInstance), sun with a filtered shadow map, sky and ground
// ambient, fill, up to four point or spot lights per part, procedural patterns, haze,
// and gamma-encoded output. The fragment source has no #version line: the renderer puts it
// first with the defines SHADOW_TAPS (0 for none, 1, 4 or 9), CHEAP (0 or 1, no highlights),
// POINT_LIGHTS (0 or 1) and PATTERNS (0 or 1).
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Depth only, for the sun's shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// A full-screen gradient sky with the sun, behind everything.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Unlit coloured lines (ropes, drop lines), colours already gamma-encoded.
extern const char* const kFlatVertex;
extern const char* const kFlatFragment;

} // namespace app::shaders
