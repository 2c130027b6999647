/*
 * Draws the house banner and the full-screen card with ImGui and turns pointer presses on them
 * into opened links or a closed card. Each draw() first clears the three boxes and then records
 * where the banner, card and close control went, and pointer() tests against those boxes, so input
 * follows the last drawn frame. The banner is laid out in canvas pixels, y up, where the game's
 * widgets can be compared with it, and converted to window pixels, y down, only at the end. The
 * card is laid out directly in window pixels. Both take their state from the engine's
 * HouseAdScreen service; without it nothing is drawn and presses pass through.
 */
#include "app/AdOverlay.h"

#include "platform/ads/HouseAdScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace app {

namespace {

using eng::ads::HouseAdScreen;

constexpr float kCanvasWidth = CanvasMapping::kReferenceWidth;
constexpr float kCanvasHeight = CanvasMapping::kReferenceHeight;
constexpr float kBannerStep = 10.f; // canvas pixels a banner moves per try away from its edge
// Widgets larger than this share of the canvas are backgrounds, not controls.
constexpr float kLargestObstacleShare = 0.25f;

ImVec2 im(eng::Vec2 v) {
    return {v.x, v.y};
}

ImTextureID textureId(const PictureTextures::Texture& texture) {
    // The integer name is widened to pointer size first, so the cast also works where ImTextureID
    // is a pointer type.
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture.name));
}

// Measures the text on one line, without a width limit or wrapping, and shifts it by half its
// extent so that `centre` is its middle. A null font falls back to ImGui's current one.
void centredText(ImDrawList& drawList, ImFont* font, float size, ImVec2 centre, ImU32 color,
                 const char* text) {
    ImFont* used = font != nullptr ? font : ImGui::GetFont();
    const ImVec2 extent = used->CalcTextSizeA(size, FLT_MAX, 0.f, text);
    drawList.AddText(used, size, ImVec2(centre.x - 0.5f * extent.x, centre.y - 0.5f * extent.y),
                     color, text);
}

// The small "Ad" mark in a picture's top left corner.
void adBadge(ImDrawList& drawList, ImFont* font, ImVec2 corner, float scale) {
    const ImVec2 size(26.f * scale, 16.f * scale);
    drawList.AddRectFilled(corner, ImVec2(corner.x + size.x, corner.y + size.y),
                           IM_COL32(250, 200, 40, 235), 3.f * scale);
    centredText(drawList, font, 13.f * scale,
                ImVec2(corner.x + 0.5f * size.x, corner.y + 0.5f * size.y),
                IM_COL32(20, 20, 20, 255), "Ad");
}

bool shownWidget(const eng::GameObject& object) {
    const auto shown = [&](const auto* widget) {
        return widget != nullptr && widget->isActiveAndEnabled();
    };
    const auto* image = object.getComponent<eng::Image>();
    const auto* text = object.getComponent<eng::Text>();
    return shown(object.getComponent<eng::Button>()) || shown(object.getComponent<eng::Toggle>()) ||
           shown(object.getComponent<eng::Slider>()) || (shown(image) && image->color.a > 0.05f) ||
           (shown(text) && !text->text.empty());
}

} // namespace

void AdOverlay::draw(eng::Engine& engine, const CanvasMapping& canvas, ImDrawList& widgets,
                     ImDrawList& top, bool playerCloses) {
    // Cleared before any early return, so an ad that is gone cannot be hit through a box from an
    // earlier frame.
    banner_.shown = card_.shown = close_.shown = false;
    HouseAdScreen* screen = engine.services().find<HouseAdScreen>();
    if (screen == nullptr) {
        return;
    }
    screen->setPlayerCloses(playerCloses);
    // The banner is drawn only while the ad object it belongs to still exists. This check also
    // covers the unchecked dereference in drawBanner(), as the one on card() does for drawCard().
    if (screen->banner() && !screen->banner()->ad.expired()) {
        drawBanner(engine, canvas, widgets);
    }
    if (screen->card()) {
        drawCard(engine, canvas, top);
    }
}

void AdOverlay::collectObstacles(const eng::Engine& engine, const CanvasMapping& canvas) {
    eng::collectSceneObjects(engine, objects_);
    obstacles_.clear();
    if (const eng::Camera* inset = eng::Camera::inset(engine)) {
        // Its viewport is in shares of the window, from the bottom left.
        const eng::Vec4 view = inset->viewportRect;
        const eng::Vec2 window(canvas.windowWidth, canvas.windowHeight);
        // Window y runs down while the viewport's y runs up, so the vertical shares are flipped.
        // For a view of x 0.7, y 0.1, width 0.25 and height 0.3 in a 1000 by 500 window, the top
        // left is (700, 300) and the bottom right (950, 450).
        const eng::Vec2 topLeft(view.x * window.x, (1.f - view.y - view.w) * window.y);
        const eng::Vec2 bottomRight((view.x + view.z) * window.x, (1.f - view.y) * window.y);
        // Canvas y runs up again, so the lower canvas corner comes from the window's left and
        // bottom edges, and the upper one from its right and top edges.
        const eng::Vec2 low = canvas.toCanvas({topLeft.x, bottomRight.y});
        const eng::Vec2 high = canvas.toCanvas({bottomRight.x, topLeft.y});
        obstacles_.push_back({low, high});
    }
    for (const eng::GameObject* object : objects_) {
        const auto* rect = object->getComponent<eng::RectNode>();
        if (rect == nullptr || !rect->isActiveAndEnabled() || !shownWidget(*object)) {
            continue;
        }
        std::array<eng::Vec3, 4> corners;
        rect->getWorldCorners(corners);
        // The bounds start at the first corner and grow over all four, which gives an upright box
        // even for a rotated or mirrored widget.
        CanvasRect bounds{eng::Vec2(corners[0]), eng::Vec2(corners[0])};
        for (const eng::Vec3& corner : corners) {
            bounds.min = glm::min(bounds.min, eng::Vec2(corner));
            bounds.max = glm::max(bounds.max, eng::Vec2(corner));
        }
        const eng::Vec2 extent = bounds.max - bounds.min;
        if (extent.x * extent.y < kLargestObstacleShare * kCanvasWidth * kCanvasHeight) {
            obstacles_.push_back(bounds);
        }
    }
}

// Both comparisons are strict, so a banner that merely touches a widget's edge does not cover it.
bool AdOverlay::coversObstacle(const CanvasRect& rect) const {
    return std::any_of(obstacles_.begin(), obstacles_.end(), [&](const CanvasRect& widget) {
        return rect.min.x < widget.max.x && widget.min.x < rect.max.x &&
               rect.min.y < widget.max.y && widget.min.y < rect.max.y;
    });
}

void AdOverlay::drawBanner(eng::Engine& engine, const CanvasMapping& canvas, ImDrawList& drawList) {
    const HouseAdScreen::Banner& banner = *engine.services().find<HouseAdScreen>()->banner();
    // A negative width asks for the full canvas width. Other sizes are kept between 1 and the
    // canvas size, so the banner fits and the division by height further down cannot meet a zero.
    const float width = banner.size.width < 0
                            ? kCanvasWidth
                            : std::clamp(static_cast<float>(banner.size.width), 1.f, kCanvasWidth);
    const float height = std::clamp(static_cast<float>(banner.size.height), 1.f, kCanvasHeight);
    using eng::ads::AdPosition;
    const int position = banner.position;
    const bool atTop = position == AdPosition::Top || position == AdPosition::TopLeft ||
                       position == AdPosition::TopRight;
    // Position codes that name neither a left nor a right corner stay centred, and those that are
    // not a top code sit at the bottom.
    float left = 0.5f * (kCanvasWidth - width);
    if (position == AdPosition::TopLeft || position == AdPosition::BottomLeft) {
        left = 0.f;
    } else if (position == AdPosition::TopRight || position == AdPosition::BottomRight) {
        left = kCanvasWidth - width;
    }
    // From its edge inwards, the first place that hides no control; its edge when none is free.
    collectObstacles(engine, canvas);
    // The offset counts inwards from the banner's own edge: downwards for a top banner, upwards
    // for a bottom one.
    const auto placedAt = [&](float offset) {
        const float bottom = atTop ? kCanvasHeight - height - offset : offset;
        return CanvasRect{{left, bottom}, {left + width, bottom + height}};
    };
    CanvasRect placed = placedAt(0.f);
    // The condition keeps the whole banner on the canvas. With a 50 pixel high bottom banner over
    // a widget reaching from 0 to 35, the offsets 0, 10, 20 and 30 still overlap and 40 is taken.
    for (float offset = 0.f; offset + height <= kCanvasHeight; offset += kBannerStep) {
        if (!coversObstacle(placedAt(offset))) {
            placed = placedAt(offset);
            break;
        }
    }
    // The corners swap their y values because the canvas's upper edge is the smaller y in the
    // window, and contains() needs min above max.
    banner_ = {canvas.toWindow({placed.min.x, placed.max.y}),
               canvas.toWindow({placed.max.x, placed.min.y}), true};
    if (const auto* texture = textures_.find(engine.pictures(), HouseAdScreen::kBannerPicture)) {
        // The picture covers the banner at its own aspect: the middle of it, cut to fit.
        const float shape =
            (static_cast<float>(texture->width) / texture->height) / (width / height);
        // `shown` is the share of the picture that stays visible on each axis. A 400 by 200
        // picture (aspect 2) on a 320 by 50 banner (aspect 6.4) gives a shape of 0.3125: the full
        // width and the middle 31% of the height, from v 0.344 to 0.656. A picture wider than the
        // banner loses its sides instead.
        const eng::Vec2 shown = shape < 1.f ? eng::Vec2(1.f, shape) : eng::Vec2(1.f / shape, 1.f);
        drawList.AddImage(textureId(*texture), im(banner_.min), im(banner_.max),
                          im(0.5f - 0.5f * shown), im(0.5f + 0.5f * shown));
    } else {
        drawList.AddRectFilled(im(banner_.min), im(banner_.max), IM_COL32(60, 60, 66, 255));
    }
    adBadge(drawList, font_, im(banner_.min), canvas.scale());
}

// Needs a HouseAdScreen with a card, which draw() has checked. The backdrop goes down first, since
// later shapes in the list are painted over earlier ones.
void AdOverlay::drawCard(eng::Engine& engine, const CanvasMapping& canvas, ImDrawList& drawList) {
    const HouseAdScreen& screen = *engine.services().find<HouseAdScreen>();
    const HouseAdScreen::Card& card = *screen.card();
    const float scale = canvas.scale();
    const float windowWidth = canvas.windowWidth;
    const float windowHeight = canvas.windowHeight;
    drawList.AddRectFilled(ImVec2(0.f, 0.f), ImVec2(windowWidth, windowHeight),
                           IM_COL32(8, 10, 14, 235));

    // The picture whole, as large as fits in the middle of the window.
    const eng::Vec2 room(0.8f * windowWidth, 0.72f * windowHeight);
    // The middle lies a little above the window's centre: the picture then ends at 82% of the
    // height at the latest, which leaves space for the status line below it.
    const eng::Vec2 middle(0.5f * windowWidth, 0.46f * windowHeight);
    const auto* texture = textures_.find(engine.pictures(), HouseAdScreen::kCardPicture);
    eng::Vec2 size = room;
    if (texture != nullptr) {
        // The smaller ratio makes both sides fit, and small pictures are enlarged too. In a 1280
        // by 720 window the room is 1024 by 518.4, so a 1600 by 800 picture gets min(0.64, 0.648)
        // and is drawn at 1024 by 512.
        const float fit = std::min(room.x / static_cast<float>(texture->width),
                                   room.y / static_cast<float>(texture->height));
        size = fit * eng::Vec2(texture->width, texture->height);
    }
    card_ = {middle - 0.5f * size, middle + 0.5f * size, true};
    if (texture != nullptr) {
        drawList.AddImage(textureId(*texture), im(card_.min), im(card_.max));
    } else {
        drawList.AddRectFilled(im(card_.min), im(card_.max), IM_COL32(60, 60, 66, 255));
    }
    adBadge(drawList, font_, ImVec2(card_.min.x + 6.f * scale, card_.min.y + 6.f * scale), scale);

    // While the card may not close, close_ stays hidden, so a press in this corner counts as one
    // on the card.
    if (card.closable) {
        const float radius = 20.f * scale;
        const eng::Vec2 centre(card_.max.x - radius - 8.f * scale,
                               card_.min.y + radius + 8.f * scale);
        // The hit area is the square around the circle, so its corners respond as well.
        close_ = {centre - eng::Vec2(radius), centre + eng::Vec2(radius), true};
        drawList.AddCircleFilled(im(centre), radius, IM_COL32(20, 22, 28, 235), 32);
        drawList.AddCircle(im(centre), radius, IM_COL32(240, 240, 240, 255), 32, 2.f * scale);
        const float arm = 0.42f * radius;
        const ImU32 white = IM_COL32(245, 245, 245, 255);
        drawList.AddLine(ImVec2(centre.x - arm, centre.y - arm),
                         ImVec2(centre.x + arm, centre.y + arm), white, 3.f * scale);
        drawList.AddLine(ImVec2(centre.x - arm, centre.y + arm),
                         ImVec2(centre.x + arm, centre.y - arm), white, 3.f * scale);
    }

    char status[64];
    // A rewarded card that is closable has finished its countdown, hence the "earned" text in the
    // other branch.
    if (card.rewarded && !card.closable) {
        std::snprintf(status, sizeof status, "Reward in %d s", screen.countdownSeconds());
    } else {
        std::snprintf(status, sizeof status, "%s",
                      card.rewarded ? "Reward earned: close the ad to go on"
                                    : "Close the ad to go on");
    }
    // The text scales with the canvas but never drops below 12 pixels, to stay readable in small
    // windows.
    centredText(drawList, font_, std::max(18.f * scale, 12.f),
                ImVec2(middle.x, card_.max.y + 24.f * scale), IM_COL32(235, 235, 235, 255), status);
}

// Asks the screen to close without looking at `closable`, unlike the pointer, which reaches
// close() only through a control drawn for a closable card.
void AdOverlay::escape(eng::Engine& engine) {
    if (HouseAdScreen* screen = engine.services().find<HouseAdScreen>()) {
        screen->close();
    }
}

// A shown card hides the banner from the pointer even outside the picture. The close control is
// tested first because it lies inside the card's box.
AdOverlay::Target AdOverlay::hit(eng::Vec2 window) const {
    if (card_.shown) {
        if (close_.contains(window)) {
            return Target::Close;
        }
        return card_.contains(window) ? Target::Card : Target::None;
    }
    return banner_.contains(window) ? Target::Banner : Target::None;
}

// A click needs the press and the release on the same target, so sliding off an ad before letting
// go cancels it.
bool AdOverlay::pointer(eng::Engine& engine, eng::Vec2 window, bool down) {
    HouseAdScreen* screen = engine.services().find<HouseAdScreen>();
    if (screen == nullptr || (!card_.shown && !banner_.shown)) {
        // A press is forgotten once no ad is shown, so its release cannot count as a click on an
        // ad that appears later.
        pressed_ = Target::None;
        return false;
    }
    const Target target = hit(window);
    if (down) {
        pressed_ = target;
        return target != Target::None || card_.shown;
    }
    // The press is cleared before acting on it, so one press gives at most one click.
    const Target pressed = std::exchange(pressed_, Target::None);
    if (pressed == Target::None || pressed != target) {
        // Under a card the release is still swallowed; with only a banner up it goes on to the
        // game, which may have received the press.
        return card_.shown;
    }
    switch (target) {
    case Target::Close:
        screen->close();
        break;
    case Target::Card:
        // The boxes date from the last draw, and the card or banner may have gone since, so each
        // is looked up again before its link is used.
        if (screen->card()) {
            engine.application().openUrl(screen->card()->link);
        }
        break;
    case Target::Banner:
        if (screen->banner()) {
            engine.application().openUrl(screen->banner()->link);
            screen->clickBanner();
        }
        break;
    case Target::None:
        break;
    }
    return true;
}

} // namespace app
