#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace eng {

// A line or block of text on the canvas. Assigning `text` reuses its storage, so a text
// rewritten every frame with numbers of similar length does not allocate.
class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 14; // pixels
};

} // namespace eng
