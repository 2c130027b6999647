#pragma once

#include "platform/web/Picture.h"

#include <string>

namespace eng {

// The picture as the bytes of a PNG file; empty for an empty picture.
std::string encodePng(const Picture& picture);

} // namespace eng
