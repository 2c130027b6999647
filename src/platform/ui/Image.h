#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace eng {

// A picture on the canvas, tinted by `color` (inherited from Graphic).
class Image : public Graphic {
  public:
    std::string sprite; // name of the picture to show (the override picture); empty: plain colour
    float fillAmount = 1.f; // shown fraction of the picture, 0 to 1
};

} // namespace eng
