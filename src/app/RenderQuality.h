#pragma once

namespace app {

// What a graphics quality level draws: the sun's shadow map (texels a side, filter taps, and
// the radius in metres around the view it covers), multisampling (samples per pixel, 0 off, taken
// only where the driver offers it and rasterises in hardware), distance haze (density per metre,
// 0 off), the draw distance in metres, the surface patterns, how far parts keep their full
// meshes, per-vertex lighting and whether an inset camera is drawn. Each level adds a cost: 0
// lights per vertex, 1 per pixel with highlights and haze, 2 adds the sun's shadows, 3 the
// surface patterns, 4 and 5 softer and larger shadow maps and multisampling. Levels past the
// table take its last row.
struct RenderQuality {
    int shadowMapSize = 1024; // 0: no shadows
    int shadowTaps = 4; // 1 (bilinear) to 9: softer edges
    float shadowRadius = 45.f;
    int samples = 0;
    float hazeDensity = 0.004f;
    float drawDistance = 400.f;
    bool patterns = true; // the materials' surface patterns
    float fullDetailDistance = 40.f; // m: farther parts take the lighter meshes (0: all do)
    // Lit per vertex (no shadows, highlights, patterns or haze), and the sky's sharp peak round
    // the sun left to its per-vertex grid: the pixels only take an interpolated colour.
    bool vertexLit = false;
    bool insetView = true; // a picture-in-picture camera is drawn

    static RenderQuality forLevel(int level);
};

} // namespace app
