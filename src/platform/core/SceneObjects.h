#pragma once

#include <vector>

namespace eng {

class Engine;
class GameObject;

// Every object of the engine that is active in the hierarchy and not being destroyed, in
// drawing order: the roots in creation order, each followed by its descendants depth first
// (children in their order). Later objects draw over earlier ones. `out` is cleared first and
// keeps its capacity, so a call per frame allocates only while the scene grows.
void collectSceneObjects(const Engine& engine, std::vector<GameObject*>& out);

} // namespace eng
