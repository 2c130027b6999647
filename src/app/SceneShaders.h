#pragma once

namespace app::shaders {

// The lit parts: instanced (see DrawInstance), sun with a filtered shadow map, sky and ground
// ambient, fill, up to four point or spot lights per part, procedural patterns, haze,
// and gamma-encoded output. The sources have no #version line: the renderer puts it first with
// the defines VERTEX_LIT (0, or 1: lit per vertex without shadow, highlight, pattern or haze),
// SHADOW_TAPS (0 for none, 1, 4 or 9), CHEAP (0 or 1, no highlights), POINT_LIGHTS (0 or 1) and
// PATTERNS (0 or 1), then kLitLighting (the light sum both stages use), then the stage's source.
extern const char* const kLitLighting;
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Depth only, for the sun's shadow map.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// A full-screen gradient sky with the sun, behind everything. Like the lit sources: the
// #version line and the defines PER_VERTEX (0, or 1 with GRID_COLUMNS and GRID_ROWS: coloured
// per vertex of a screen grid, coarse only round the sun), then kSkyColour, then the stage's
// source.
extern const char* const kSkyColour;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Unlit coloured lines (ropes, drop lines), colours already gamma-encoded.
extern const char* const kFlatVertex;
extern const char* const kFlatFragment;

} // namespace app::shaders
