/*
 * Flattens the scene's object trees into one list, parents before their children, starting from
 * each object without a parent.
 */
#include "app/SceneObjects.h"

#include "platform/core/Engine.h"

namespace app {

namespace {

void appendSubtree(eng::GameObject& object, std::vector<eng::GameObject*>& out) {
    // Returning here drops the whole subtree, not just this object.
    if (!object.activeInHierarchy() || object.destroyRequested()) {
        return;
    }
    out.push_back(&object);
    for (eng::Node* child : object.node().children()) {
        appendSubtree(child->object(), out);
    }
}

} // namespace

void collectSceneObjects(const eng::Engine& engine, std::vector<eng::GameObject*>& out) {
    out.clear();
    for (const auto& object : engine.objects()) {
        if (object->node().parent() == nullptr) {
            appendSubtree(*object, out);
        }
    }
}

} // namespace app
