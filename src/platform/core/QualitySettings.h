#pragma once

#include <string>
#include <vector>

namespace eng {

// The graphics quality levels: a configured list of names and the current level.
class QualitySettings {
  public:
    QualitySettings();
    explicit QualitySettings(std::vector<std::string> names, int level = 0);

    int level() const { return level_; }
    int levelCount() const { return static_cast<int>(names_.size()); }
    const std::string& levelName() const;
    const std::vector<std::string>& names() const { return names_; }

    void setLevel(int level); // clamped to the list
    void increaseLevel(); // stops at the highest level
    void decreaseLevel(); // stops at the lowest level

  private:
    std::vector<std::string> names_;
    int level_ = 0;
};

} // namespace eng
