#pragma once

#include <functional>
#include <string>

namespace eng {

class GameObject;

// A template that Engine::instantiate copies into the scene: `build` adds the components and
// children of a fresh root object named `name`. An empty prefab builds nothing.
struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace eng
