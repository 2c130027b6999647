#pragma once

#include "app/CanvasMapping.h"
#include "app/PictureTextures.h"
#include "platform/math/Types.h"

#include <vector>

struct ImDrawList;
struct ImFont;

namespace eng {
class Engine;
class GameObject;
} // namespace eng

namespace app {

// Draws the house ads of an engine (its eng::ads::HouseAdScreen) over the game and answers the
// pointer on them: the banner at its size (one canvas pixel a density-independent pixel) and
// position code, moved away from its edge until it covers none of the on-screen controls,
// readouts and the inset view, its picture cut to the banner's shape; and the full-screen card over
// a dark backdrop, its picture fitted whole, with a countdown for a rewarded card and a close
// control once it may close. A click on a picture opens its link through the application's safe
// opener; a click on the close control closes the card through the backend. Main thread only.
class AdOverlay {
  public:
    // A rectangle in window pixels, y down.
    struct Box {
        eng::Vec2 min{0.f};
        eng::Vec2 max{0.f};
        bool shown = false;
        bool contains(eng::Vec2 point) const {
            return shown && point.x >= min.x && point.x <= max.x && point.y >= min.y &&
                   point.y <= max.y;
        }
        eng::Vec2 centre() const { return 0.5f * (min + max); }
    };

    AdOverlay(PictureTextures& textures, ImFont* font) : textures_(textures), font_(font) {}

    // The banner goes on `widgets` (the list the game's widgets are on), the card on `top` (over
    // every window). `playerCloses`: a player is there to close the cards (false for scripted
    // runs).
    void draw(eng::Engine& engine, const CanvasMapping& canvas, ImDrawList& widgets,
              ImDrawList& top, bool playerCloses);
    // A press (down) or release of the primary button at a window point. True when the ads took
    // it: every press while a card is up, and presses on the banner.
    bool pointer(eng::Engine& engine, eng::Vec2 window, bool down);
    // Esc while a card is up: closes it when it may close.
    void escape(eng::Engine& engine);
    // A card is up: the game's widgets get no pointer.
    bool cardShown() const { return card_.shown; }

    // Where things were drawn in the last frame.
    const Box& banner() const { return banner_; }
    const Box& card() const { return card_; }
    const Box& closeControl() const { return close_; }

  private:
    enum class Target { None, Banner, Card, Close };
    struct CanvasRect {
        eng::Vec2 min;
        eng::Vec2 max;
    };

    void drawBanner(eng::Engine& engine, const CanvasMapping& canvas, ImDrawList& drawList);
    void drawCard(eng::Engine& engine, const CanvasMapping& canvas, ImDrawList& drawList);
    // What a banner must leave visible, in canvas pixels: the on-screen widgets and the inset
    // view.
    void collectObstacles(const eng::Engine& engine, const CanvasMapping& canvas);
    bool coversObstacle(const CanvasRect& rect) const;
    Target hit(eng::Vec2 window) const;

    PictureTextures& textures_;
    ImFont* font_;
    std::vector<eng::GameObject*> objects_;
    std::vector<CanvasRect> obstacles_;
    Box banner_;
    Box card_;
    Box close_;
    Target pressed_ = Target::None;
};

} // namespace app
