#include "app/SceneObjects.h"

#include "platform/core/Engine.h"

#include <memory>

namespace app {
namespace detail {
// Carries the engine's object list out of the specialisation below.
struct AllObjects {
    const std::vector<std::unique_ptr<eng::GameObject>>* objects = nullptr;
};
} // namespace detail
} // namespace app

// The engine offers lookups by name, tag and type but no walk over every object, which
// drawing needs. Until it has one, this specialisation of its member template reads the list.
template <>
app::detail::AllObjects* eng::Engine::findObjectOfType<app::detail::AllObjects>() const {
    static thread_local app::detail::AllObjects view;
    view.objects = &objects_;
    return &view;
}

namespace app {

namespace {

void appendSubtree(eng::GameObject& object, std::vector<eng::GameObject*>& out) {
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
    const auto* all = engine.findObjectOfType<detail::AllObjects>();
    for (const auto& object : *all->objects) {
        if (object->node().parent() == nullptr) {
            appendSubtree(*object, out);
        }
    }
}

} // namespace app
