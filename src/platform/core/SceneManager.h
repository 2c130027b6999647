#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Engine;

// Builds the objects of one scene into the engine.
using SceneBuilder = std::function<void(Engine&)>;

// The build list of scenes (index = order of adding) and the scene load requests. A load is
// applied by the engine at the start of the next frame: every object not kept across loads is
// destroyed, then the scene's builder runs. Unknown indices and names are logged and ignored.
class SceneManager {
  public:
    int add(std::string name, SceneBuilder builder); // returns the build index
    int count() const { return static_cast<int>(scenes_.size()); }
    const std::string& nameAt(int index) const;
    int indexOf(std::string_view name) const; // -1 when not in the build list

    void load(int index);
    void load(std::string_view name);
    void reloadActive();

    int activeIndex() const { return activeIndex_; }
    const std::string& activeName() const;
    bool loadPending() const { return pending_.has_value(); }

  private:
    friend class Engine;
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };

    std::vector<Entry> scenes_;
    std::optional<int> pending_;
    int activeIndex_ = -1;
};

} // namespace eng
