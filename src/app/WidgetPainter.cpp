/*
 * Each draw call first syncs the picture textures, then collects the scene's objects and paints
 * them one by one, later ones over earlier ones. For an object, the rectangle's corners are mapped
 * to window pixels once, and all its parts are placed from those four points and the canvas scale.
 * Inside one widget the layers go from the image or button face, through the button's state,
 * slider and toggle, to the text on top. Nothing is kept between frames except the texture store
 * and the reused object list.
 */
#include "app/WidgetPainter.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneObjects.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>

namespace app {

namespace {

ImU32 packColor(eng::Vec4 color) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

ImVec2 toImVec(eng::Vec2 v) {
    return {v.x, v.y};
}

// The rectangle's corners in window pixels: bottom left, top left, top right, bottom right.
std::array<ImVec2, 4> windowCorners(const eng::RectNode& rect, const CanvasMapping& canvas) {
    std::array<eng::Vec3, 4> corners;
    rect.getWorldCorners(corners);
    std::array<ImVec2, 4> out;
    for (int i = 0; i < 4; ++i) {
        out[i] = toImVec(canvas.toWindow(eng::Vec2(corners[i])));
    }
    return out;
}

ImVec2 lerp(ImVec2 a, ImVec2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The corners must go round the rectangle in order, as windowCorners returns them; swapping two
// would fold the quad over itself.
void quad(ImDrawList& drawList, const std::array<ImVec2, 4>& c, ImU32 color) {
    drawList.AddQuadFilled(c[0], c[1], c[2], c[3], color);
}

// Text centred on `centre`, at most `width` pixels per line.
void centredText(ImDrawList& drawList, ImFont* font, float size, ImVec2 centre, float width,
                 ImU32 color, const char* begin, const char* end) {
    ImFont* used = font != nullptr ? font : ImGui::GetFont();
    // Measured with the same wrap width that AddText gets below; with different widths the lines
    // would break elsewhere and the block would sit off centre.
    const ImVec2 extent = used->CalcTextSizeA(size, FLT_MAX, width, begin, end);
    const ImVec2 at(centre.x - 0.5f * extent.x, centre.y - 0.5f * extent.y);
    drawList.AddText(used, size, at, color, begin, end, width);
}

// Pictures the painter draws itself, by the image's picture name, filling the rectangle:
// "star" a five-pointed star, "dial" a round face with a rim.
bool drawShape(ImDrawList& drawList, std::string_view sprite, ImVec2 centre, float width,
               float height, ImU32 color) {
    // The shorter side sets the radius, so the shape keeps its proportions in a long rectangle.
    const float radius = 0.5f * std::min(width, height);
    if (sprite == "star") {
        constexpr int kPoints = 5;
        std::array<ImVec2, 2 * kPoints> rim;
        for (int i = 0; i < 2 * kPoints; ++i) {
            // Even points are tips and odd ones the notches between them, at 0.42 of the radius.
            // Point 0 lies at -90 degrees, which is straight up because window y grows downwards;
            // point 1 follows at -54 degrees.
            const float r = i % 2 == 0 ? radius : 0.42f * radius;
            const float angle =
                std::numbers::pi_v<float> * (static_cast<float>(i) / kPoints - 0.5f);
            rim[static_cast<std::size_t>(i)] =
                ImVec2(centre.x + r * std::cos(angle), centre.y + r * std::sin(angle));
        }
        // A fan of triangles from the centre (the star is not convex), without the
        // anti-aliased fringe that would show each triangle's seam.
        const ImDrawListFlags flags = drawList.Flags;
        drawList.Flags &= ~ImDrawListFlags_AntiAliasedFill;
        for (std::size_t i = 0; i < rim.size(); ++i) {
            drawList.AddTriangleFilled(centre, rim[i], rim[(i + 1) % rim.size()], color);
        }
        // The draw list is shared with everything painted after this, so its anti-aliasing setting
        // has to be put back.
        drawList.Flags = flags;
        return true;
    }
    if (sprite == "dial") {
        drawList.AddCircleFilled(centre, radius, color, 48);
        // The rim has a fixed colour, not the image's tint, and is pulled in by a pixel to lie
        // over the edge of the face.
        drawList.AddCircle(centre, radius - 1.f, IM_COL32(220, 220, 225, 200), 48,
                           std::max(2.f, 0.03f * radius));
        return true;
    }
    // An unknown name draws nothing, and false tells the caller to fall back to a labelled box.
    return false;
}

} // namespace

void WidgetPainter::draw(eng::Engine& engine, const CanvasMapping& canvas, ImDrawList& drawList) {
    // Has to run before the loop, because drawObject looks its pictures up in this same store.
    textures_.sync(engine.pictures());
    eng::collectSceneObjects(engine, objects_);
    for (eng::GameObject* object : objects_) {
        drawObject(engine, *object, canvas, drawList);
    }
}

void WidgetPainter::drawObject(const eng::Engine& engine, eng::GameObject& object,
                               const CanvasMapping& canvas, ImDrawList& drawList) {
    const auto* rect = object.getComponent<eng::RectNode>();
    if (rect == nullptr || !rect->isActiveAndEnabled()) {
        return;
    }
    const auto* image = object.getComponent<eng::Image>();
    const auto* text = object.getComponent<eng::Text>();
    const auto* button = object.getComponent<eng::Button>();
    const auto* toggle = object.getComponent<eng::Toggle>();
    const auto* slider = object.getComponent<eng::Slider>();
    const bool showImage = image != nullptr && image->isActiveAndEnabled();
    const bool showButton = button != nullptr && button->isActiveAndEnabled();
    // Objects with no active widget part leave here, before any corner is mapped.
    if (!showImage && !showButton && (text == nullptr || !text->isActiveAndEnabled()) &&
        (toggle == nullptr || !toggle->isActiveAndEnabled()) &&
        (slider == nullptr || !slider->isActiveAndEnabled())) {
        return;
    }
    const std::array<ImVec2, 4> c = windowCorners(*rect, canvas);
    // The middle of a diagonal is the centre even when the rectangle is rotated.
    const ImVec2 centre = lerp(c[0], c[2], 0.5f);
    // Both sizes are at least one pixel. ImGui takes a wrap width of 0 as no wrapping, so a
    // collapsed rectangle would otherwise let its text run on in one line.
    const float width = std::max(std::abs(c[3].x - c[0].x), 1.f);
    const float height = std::max(std::abs(c[1].y - c[0].y), 1.f);
    const float scale = canvas.scale();

    const float fill = showImage ? std::clamp(image->fillAmount, 0.f, 1.f) : 0.f;
    // Only the right edge moves with the fill: at 0.25, a rectangle 200 pixels wide is covered for
    // its left 50.
    const std::array<ImVec2, 4> filled{c[0], c[1], lerp(c[1], c[2], fill), lerp(c[0], c[3], fill)};
    const PictureTextures::Texture* picture = showImage && !image->sprite.empty()
                                                  ? textures_.find(engine.pictures(), image->sprite)
                                                  : nullptr;
    // Called for its drawing as well as its result, and only when no picture was found. True also
    // keeps the plain box below from covering the shape.
    const bool drewShape =
        showImage && picture == nullptr &&
        drawShape(drawList, image->sprite, centre, width, height, packColor(image->color));
    // Corners are passed from the top left, while `filled` starts at the bottom left. The
    // right-hand u equals the fill, so a partly filled picture is cut off, not squeezed.
    if (picture != nullptr) {
        // Picture rows run from the top: v = 0 on the rectangle's top edge.
        drawList.AddImageQuad(
            reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(picture->name)), filled[1],
            filled[2], filled[3], filled[0], ImVec2(0.f, 0.f), ImVec2(fill, 0.f), ImVec2(fill, 1.f),
            ImVec2(0.f, 1.f), packColor(image->color));
    } else if (showImage && !drewShape) {
        quad(drawList, filled, packColor(image->color));
        // Nearly transparent images get no label. The ink contrasts with the box: grey 0.6 sums to
        // 1.8, above 1.6, and gets black; grey 0.5 sums to 1.5 and gets white. It takes three
        // quarters of the image's alpha, so both fade together.
        if (!image->sprite.empty() && image->color.a > 0.05f) {
            // No picture files: the sprite's name labels its box.
            const eng::Vec4 ink = (image->color.r + image->color.g + image->color.b) > 1.6f
                                      ? eng::Vec4(0.f, 0.f, 0.f, 0.75f * image->color.a)
                                      : eng::Vec4(1.f, 1.f, 1.f, 0.75f * image->color.a);
            const float size = std::clamp(0.55f * height, 9.f, 18.f * scale);
            centredText(drawList, font_, size, centre, width, packColor(ink), image->sprite.data(),
                        image->sprite.data() + image->sprite.size());
        }
    } else if (showButton) {
        // Reached only without an active image; a button that has one uses it as its face.
        quad(drawList, c, packColor({0.85f, 0.85f, 0.88f, 0.9f}));
    }
    if (showButton) {
        // The grey veil wins over the held look, so a disabled button never appears pressed.
        if (!button->interactable) {
            quad(drawList, c, packColor({0.5f, 0.5f, 0.5f, 0.35f}));
        } else if (button->isHeld()) {
            // Pressed: lit from inside and outlined, so a held motion is plain to see.
            quad(drawList, c, packColor({0.25f, 0.55f, 0.95f, 0.45f}));
            drawList.AddPolyline(c.data(), 4, packColor({0.55f, 0.8f, 1.f, 1.f}),
                                 ImDrawFlags_Closed, std::max(2.f, 2.f * scale));
        }
    }
    if (slider != nullptr && slider->isActiveAndEnabled()) {
        const float t = std::clamp(slider->normalizedValue(), 0.f, 1.f);
        // The track joins the middles of the left and right edges, so it follows a rotated
        // rectangle.
        const ImVec2 left = lerp(c[0], c[1], 0.5f);
        const ImVec2 right = lerp(c[3], c[2], 0.5f);
        const float thickness = std::max(0.25f * height, 2.f);
        drawList.AddLine(left, right, packColor({0.3f, 0.3f, 0.32f, 0.9f}), thickness);
        // The handle sits at the value's share of the track: 0.25 on a 200 pixel track puts it 50
        // pixels from the left, and the blue part ends there.
        const ImVec2 handle = lerp(left, right, t);
        drawList.AddLine(left, handle, packColor({0.3f, 0.6f, 0.95f, 1.f}), thickness);
        drawList.AddCircleFilled(handle, std::max(0.5f * height, 4.f),
                                 packColor({0.95f, 0.95f, 0.97f, 1.f}));
    }
    if (toggle != nullptr && toggle->isActiveAndEnabled()) {
        // The box is sized by the shorter side and starts just inside the left edge: a toggle 200
        // wide and 40 high gets a 32 pixel box, 4 pixels in and centred vertically.
        const float box = std::min(height, width) * 0.8f;
        const ImVec2 low(c[1].x + 0.1f * height, centre.y - 0.5f * box);
        const ImVec2 high(low.x + box, low.y + box);
        drawList.AddRectFilled(low, high, packColor({0.95f, 0.95f, 0.95f, 0.95f}), 3.f);
        drawList.AddRect(low, high, packColor({0.2f, 0.2f, 0.2f, 1.f}), 3.f, 0,
                         std::max(1.f, 1.5f * scale));
        if (toggle->isOn()) {
            // The tick's points are fractions of the box with y growing downwards, so b is its
            // lowest point and d its upper right end.
            const ImVec2 a(low.x + 0.2f * box, low.y + 0.55f * box);
            const ImVec2 b(low.x + 0.42f * box, low.y + 0.78f * box);
            const ImVec2 d(low.x + 0.82f * box, low.y + 0.22f * box);
            drawList.AddLine(a, b, packColor({0.1f, 0.55f, 0.2f, 1.f}), 0.14f * box);
            drawList.AddLine(b, d, packColor({0.1f, 0.55f, 0.2f, 1.f}), 0.14f * box);
        }
    }
    if (text != nullptr && text->isActiveAndEnabled() && !text->text.empty()) {
        // The font size follows the canvas but stays at 6 pixels or more: size 20 at scale 1.5
        // gives 30, while at 0.25 it would give 5 and is raised to 6.
        const float size = std::max(static_cast<float>(text->fontSize) * scale, 6.f);
        centredText(drawList, font_, size, centre, width, packColor(text->color), text->text.data(),
                    text->text.data() + text->text.size());
    }
}

} // namespace app
