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

    // A new size; the orientation follows the shape: landscape when wider than tall.
    void setSize(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        orientation =
            width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }
    bool isLandscape() const {
        return orientation == ScreenOrientation::LandscapeLeft ||
               orientation == ScreenOrientation::LandscapeRight;
    }
    bool isPortrait() const {
        return orientation == ScreenOrientation::Portrait ||
               orientation == ScreenOrientation::PortraitUpsideDown;
    }
};

} // namespace eng
