#pragma once

#include "app/CanvasMapping.h"

#include <vector>

struct ImDrawList;
struct ImFont;

namespace eng {
class Engine;
class GameObject;
} // namespace eng

namespace app {

// Draws the on-screen widgets with Dear ImGui into a draw list, in drawing order (see
// collectSceneObjects), each at its RectNode's corners mapped through the canvas: images as
// quads in their colour (filled to fillAmount from the left; a named picture that is not
// loaded shows as its colour with the picture's name written on it), texts in their colour
// and size, centred in their rectangle; toggles as a box with a tick while on; sliders as a
// track, fill and handle; buttons without a picture of their own as a plain button, and every
// held button darkened. Needs a current ImGui frame. Main thread only.
class WidgetPainter {
  public:
    // `font`: the font for texts, null for ImGui's default.
    explicit WidgetPainter(ImFont* font = nullptr) : font_(font) {}

    void draw(eng::Engine& engine, const CanvasMapping& canvas, ImDrawList& drawList);

  private:
    void drawObject(eng::GameObject& object, const CanvasMapping& canvas, ImDrawList& drawList);

    ImFont* font_;
    std::vector<eng::GameObject*> objects_;
};

} // namespace app
