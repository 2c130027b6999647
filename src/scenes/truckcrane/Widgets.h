#pragma once

#include "platform/core/Engine.h"

#include <string_view>

namespace scenes {
class KeyButton;
} // namespace scenes

namespace eng {
class Button;
class Image;
class Text;
} // namespace eng

// On-screen widgets of the level. Positions are canvas pixels of the 1280 x 720 reference
// screen (origin bottom left, y up); a widget's parent must sit at the canvas origin, since
// several components place widgets by their world position.
namespace scenes::widgets {

inline const eng::Vec4 kWhite{1.f, 1.f, 1.f, 1.f};
// An icon that is off: white at alpha 50/255.
inline const eng::Vec4 kDim{1.f, 1.f, 1.f, 50.f / 255.f};

// A root at the canvas origin that groups widgets (hiding it hides them all).
eng::GameObject& group(eng::Engine& engine, std::string_view name);

// An object with a rectangle of `size` centred on `centre`.
eng::GameObject& rect(eng::Engine& engine, std::string_view name, eng::GameObject& parent,
                      eng::Vec2 centre, eng::Vec2 size);

eng::Image& image(eng::Engine& engine, std::string_view name, eng::GameObject& parent,
                  eng::Vec2 centre, eng::Vec2 size, eng::Vec4 color, std::string_view sprite = {});

eng::Text& text(eng::Engine& engine, std::string_view name, eng::GameObject& parent,
                eng::Vec2 centre, eng::Vec2 size, std::string_view content, int fontSize = 16,
                eng::Vec4 color = kWhite);

// A plain button with a label; bind its hooks (onClick, or onPress and onRelease) afterwards.
eng::Button& button(eng::Engine& engine, std::string_view name, eng::GameObject& parent,
                    eng::Vec2 centre, eng::Vec2 size, std::string_view label);

// A button whose label carries the key that works it (see KeyButton); set the key source
// (a shortcut, or record bindings) on the returned component.
KeyButton& keyButton(eng::Engine& engine, std::string_view name, eng::GameObject& parent,
                     eng::Vec2 centre, eng::Vec2 size, std::string_view action);

} // namespace scenes::widgets
