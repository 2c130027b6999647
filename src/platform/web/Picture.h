#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// A decoded picture: width x height pixels, four bytes each (red, green, blue, alpha), rows from
// the top. Empty (0 x 0) when nothing was decoded.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width == 0 || height == 0; }
};

} // namespace eng
