#pragma once

#include "platform/core/Component.h"
#include "platform/math/Types.h"

namespace eng {

// A widget that the app draws on the screen-space canvas: the common part of Text and Image.
// The app draws it while isActiveAndEnabled(): hiding a widget is disabling the component or
// deactivating its object. Its rectangle is the RectNode on the same object.
class Graphic : public Component {
  public:
    Vec4 color{1.f}; // RGBA, 0 to 1; multiplies the picture or the glyphs
    bool raycastTarget = true; // pointer events hit this widget's rectangle
};

} // namespace eng
