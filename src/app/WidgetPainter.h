#pragma once

#include "app/CanvasMapping.h"
#include "app/PictureTextures.h"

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
// quads: a picture published under the image's name (eng::PictureRegistry) stretched over the
// rectangle and tinted by the image's colour, else the painter's own shape of that name, else
// the colour with the name written on it; each filled to fillAmount from the left), texts in their
// colour and size, centred in their rectangle; toggles as a box with a tick while on; sliders as a
// track, fill and handle; buttons without a picture of their own as a plain button, and every
// held button darkened. Needs a current ImGui frame. Main thread only.
class WidgetPainter {
  public:
    // `font`: the font for texts, null for ImGui's default. `textures`: where the published
    // pictures' textures are kept.
    WidgetPainter(PictureTextures& textures, ImFont* font = nullptr)
        : textures_(textures), font_(font) {}

    void draw(eng::Engine& engine, const CanvasMapping& canvas, ImDrawList& drawList);

  private:
    void drawObject(const eng::Engine& engine, eng::GameObject& object, const CanvasMapping& canvas,
                    ImDrawList& drawList);

    PictureTextures& textures_;
    ImFont* font_;
    std::vector<eng::GameObject*> objects_;
};

} // namespace app
