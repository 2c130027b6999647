#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

#include <functional>
#include <string_view>

namespace eng {
class Button;
class Image;
class Slider;
class Text;
class Toggle;
} // namespace eng

namespace scenes {

// Widgets on the 1280 x 720 canvas the app draws and routes the pointer to. Every widget is
// an object with a RectNode whose pivot is the rectangle's centre; `centre` is its world
// position in canvas pixels (origin bottom left, y up), whatever the parent, so widgets can
// sit under a panel object that hides them together.
namespace canvas {

inline constexpr float kWidth = 1280.f;
inline constexpr float kHeight = 720.f;

// A plain object (no rectangle) grouping widgets; hiding it hides them all.
eng::GameObject& group(eng::Engine& engine, std::string_view name, eng::Node* parent = nullptr);

// A rectangle of `color`, or the picture named `sprite` in that colour.
eng::Image& image(eng::Engine& engine, std::string_view name, eng::Node* parent, eng::Vec2 centre,
                  eng::Vec2 size, eng::Vec4 color, std::string_view sprite = {});

// A text centred in its rectangle; it does not catch the pointer.
eng::Text& text(eng::Engine& engine, std::string_view name, eng::Node* parent, eng::Vec2 centre,
                eng::Vec2 size, std::string_view content, int fontSize = 24,
                eng::Vec4 color = eng::Vec4(1.f));

// A button with a coloured face and a caption (a child text named "<name>/Label"); a click
// calls `onClick`.
eng::Button& button(eng::Engine& engine, std::string_view name, eng::Node* parent, eng::Vec2 centre,
                    eng::Vec2 size, std::string_view caption, std::function<void()> onClick,
                    eng::Vec4 face = eng::Vec4(0.2f, 0.35f, 0.6f, 1.f));

// A manager's sound and music toggles ("SoundToggle", "MusicToggle" under `parent`), switched
// on. They have no place on the canvas: the program's settings page shows and works them.
struct SoundSwitches {
    eng::Toggle* sound = nullptr;
    eng::Toggle* music = nullptr;
};
SoundSwitches soundSwitches(eng::Engine& engine, eng::Node* parent);

// A slider over [minValue, maxValue] starting at `value`.
eng::Slider& slider(eng::Engine& engine, std::string_view name, eng::Node* parent, eng::Vec2 centre,
                    eng::Vec2 size, float minValue, float maxValue, float value);

} // namespace canvas

// A listener that calls `method` on `target` while it lives (button bindings outlive nothing).
template <class T> std::function<void()> call(T& target, void (T::*method)()) {
    return [ref = eng::Ref<T>(&target), method] {
        if (T* live = ref.get()) {
            (live->*method)();
        }
    };
}

} // namespace scenes
