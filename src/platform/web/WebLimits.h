#pragma once

#include <cstddef>
#include <string>

namespace eng {

// Bounds every web request keeps. Timeouts are wall time, so they run on while the game's time
// scale is 0.
struct WebLimits {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;
    std::size_t maxTextBytes = 1 << 20; // a longer text reply is a data-processing error
    std::size_t maxImageBytes = 4 << 20; // likewise for the encoded picture
    int maxImageSide = 4096; // pixels; a larger picture is not decoded
    int maxRedirects = 5;
    std::string userAgent = "cranesim/0.1.0";
};

} // namespace eng
