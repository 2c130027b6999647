/*
 * Creates canvas widgets as engine objects and returns the component a caller may want to adjust
 * further. The image, text, button and slider builders go through widget, which makes the object,
 * places its centre and adds the rectangle before the component itself goes on. group and
 * soundSwitches skip that step, so their objects get no rectangle.
 */
#include "scenes/menu/CanvasKit.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <string>

namespace scenes::canvas {

namespace {

eng::GameObject& widget(eng::Engine& engine, std::string_view name, eng::Node* parent,
                        eng::Vec2 centre, eng::Vec2 size) {
    eng::GameObject& object = engine.createObject(name, parent);
    object.node().setPosition(eng::Vec3(centre, 0.f));
    object.addComponent<eng::RectNode>().size = size;
    return object;
}

} // namespace

eng::GameObject& group(eng::Engine& engine, std::string_view name, eng::Node* parent) {
    return engine.createObject(name, parent);
}

eng::Image& image(eng::Engine& engine, std::string_view name, eng::Node* parent, eng::Vec2 centre,
                  eng::Vec2 size, eng::Vec4 color, std::string_view sprite) {
    auto& picture = widget(engine, name, parent, centre, size).addComponent<eng::Image>();
    picture.color = color;
    // Copied, because a string_view does not keep the caller's characters alive.
    picture.sprite = std::string(sprite);
    return picture;
}

eng::Text& text(eng::Engine& engine, std::string_view name, eng::Node* parent, eng::Vec2 centre,
                eng::Vec2 size, std::string_view content, int fontSize, eng::Vec4 color) {
    auto& label = widget(engine, name, parent, centre, size).addComponent<eng::Text>();
    label.text = std::string(content);
    label.fontSize = fontSize;
    label.color = color;
    // Otherwise a label lying over a button could take the pointer in its place.
    label.raycastTarget = false;
    return label;
}

eng::Button& button(eng::Engine& engine, std::string_view name, eng::Node* parent, eng::Vec2 centre,
                    eng::Vec2 size, std::string_view caption, std::function<void()> onClick,
                    eng::Vec4 face) {
    eng::GameObject& object = widget(engine, name, parent, centre, size);
    object.addComponent<eng::Image>().color = face;
    auto& pressable = object.addComponent<eng::Button>();
    pressable.onClick.bind(std::move(onClick));
    // The label gets the button's own centre, not an offset of zero, because positions are canvas
    // pixels whatever the parent. Being a child, it hides with the button.
    text(engine, std::string(name) + "/Label", &object.node(), centre, size, caption, 24);
    return pressable;
}

SoundSwitches soundSwitches(eng::Engine& engine, eng::Node* parent) {
    return {&engine.createObject("SoundToggle", parent).addComponent<eng::Toggle>(true),
            &engine.createObject("MusicToggle", parent).addComponent<eng::Toggle>(true)};
}

eng::Slider& slider(eng::Engine& engine, std::string_view name, eng::Node* parent, eng::Vec2 centre,
                    eng::Vec2 size, float minValue, float maxValue, float value) {
    // The start value goes in before the range is set and is not clamped here, so callers pass one
    // within [minValue, maxValue].
    auto& lever = widget(engine, name, parent, centre, size).addComponent<eng::Slider>(value);
    lever.minValue = minValue;
    lever.maxValue = maxValue;
    return lever;
}

} // namespace scenes::canvas
