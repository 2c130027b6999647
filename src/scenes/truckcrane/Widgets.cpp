/*
 * Builds widgets in layers: rect makes the object and its rectangle, image and text each add a
 * component to one, button combines a background, a press component and a label, and keyButton
 * extends a finished button.
 */
#include "scenes/truckcrane/Widgets.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Text.h"
#include "scenes/hud/KeyButton.h"

#include <string>

namespace scenes::widgets {

eng::GameObject& group(eng::Engine& engine, std::string_view name) {
    return engine.createObject(name);
}

eng::GameObject& rect(eng::Engine& engine, std::string_view name, eng::GameObject& parent,
                      eng::Vec2 centre, eng::Vec2 size) {
    eng::GameObject& made = engine.createObject(name, &parent.node());
    // The centre is a canvas point, not an offset from the parent, and z stays 0.
    made.node().setPosition(eng::Vec3(centre, 0.f));
    made.addComponent<eng::RectNode>().size = size;
    return made;
}

eng::Image& image(eng::Engine& engine, std::string_view name, eng::GameObject& parent,
                  eng::Vec2 centre, eng::Vec2 size, eng::Vec4 color, std::string_view sprite) {
    auto& made = rect(engine, name, parent, centre, size).addComponent<eng::Image>();
    made.color = color;
    // Copies the characters, so the caller's view need not outlive the call.
    made.sprite = std::string(sprite);
    return made;
}

eng::Text& text(eng::Engine& engine, std::string_view name, eng::GameObject& parent,
                eng::Vec2 centre, eng::Vec2 size, std::string_view content, int fontSize,
                eng::Vec4 color) {
    auto& made = rect(engine, name, parent, centre, size).addComponent<eng::Text>();
    made.text = std::string(content);
    made.fontSize = fontSize;
    made.color = color;
    // Keeps the text out of pointer hits; a button's label covers the whole button and would
    // otherwise lie in the way of presses.
    made.raycastTarget = false;
    return made;
}

eng::Button& button(eng::Engine& engine, std::string_view name, eng::GameObject& parent,
                    eng::Vec2 centre, eng::Vec2 size, std::string_view label) {
    eng::GameObject& made = rect(engine, name, parent, centre, size);
    made.addComponent<eng::Image>().color = eng::Vec4(0.15f, 0.18f, 0.22f, 0.85f);
    auto& pressable = made.addComponent<eng::Button>();
    // The label takes the button's own centre and size. It must stay the first child, because
    // keyButton looks it up by index.
    text(engine, std::string(name) + "Label", made, centre, size, label, 16);
    return pressable;
}

KeyButton& keyButton(eng::Engine& engine, std::string_view name, eng::GameObject& parent,
                     eng::Vec2 centre, eng::Vec2 size, std::string_view action) {
    eng::Button& made = button(engine, name, parent, centre, size, action);
    auto& keyed = made.object().addComponent<KeyButton>();
    keyed.button = &made;
    // Child 0 is the label that button has just made, initially showing the action text. Giving
    // button another child ahead of it would make this lookup find the wrong object.
    keyed.label = made.object().node().child(0)->object().getComponent<eng::Text>();
    keyed.action = std::string(action);
    return keyed;
}

} // namespace scenes::widgets
