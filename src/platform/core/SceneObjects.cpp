/*
 * Flattens the object tree by descending from each object without a parent, so children are
 * reached only through their parents.
 */
#include "platform/core/SceneObjects.h"

#include "platform/core/Engine.h"

namespace eng {

namespace {

void appendSubtree(GameObject& object, std::vector<GameObject*>& out) {
    // Returning here skips the whole subtree, including children that have no destroy request of
    // their own.
    if (!object.activeInHierarchy() || object.destroyRequested()) {
        return;
    }
    out.push_back(&object);
    for (Node* child : object.node().children()) {
        appendSubtree(child->object(), out);
    }
}

} // namespace

void collectSceneObjects(const Engine& engine, std::vector<GameObject*>& out) {
    out.clear();
    for (const auto& object : engine.objects()) {
        if (object->node().parent() == nullptr) {
            appendSubtree(*object, out);
        }
    }
}

} // namespace eng
