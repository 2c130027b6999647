#pragma once

#include <string>

struct ImFont;

namespace eng {
class StoredSettings;
} // namespace eng

namespace app {

// A notice across the top of the window, for kShowSeconds, when the player's progress stops
// reaching the disk: the data folder cannot be written, or the settings file cannot be read
// or saved. It shows again only after saving has worked in between. Main thread only.
class SaveProblemBanner {
  public:
    static constexpr float kShowSeconds = 8.f;

    // Follows the store once per frame; `seconds`: wall time since the previous frame.
    void update(const eng::StoredSettings& settings, float seconds);
    bool showing() const { return remaining_ > 0.f; }
    const std::string& text() const { return text_; }
    // Needs a current ImGui frame.
    void draw(float windowWidth, ImFont* font) const;

  private:
    bool failing_ = false;
    float remaining_ = 0.f;
    std::string text_;
};

} // namespace app
