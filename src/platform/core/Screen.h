#pragma once

namespace eng {

enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

// The display the game draws on, in pixels. The app keeps the size current.
struct Screen {
    int width = 1280;
    int height = 720;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;

    bool isPortrait() const {
        return orientation == ScreenOrientation::Portrait ||
               orientation == ScreenOrientation::PortraitUpsideDown;
    }
};

} // namespace eng
