/*
 * Colours a set of renderers in response to cargo trigger events and to ChangeColor(), which other
 * components reach through Instance. Each of these paths ends in paint(), which makes sure a
 * renderer has its own material before changing the colour.
 */
#include "game/targetChangeColor.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Material.h"
#include "platform/ui/Renderer.h"

#include <algorithm>
#include <memory>

namespace game {

void targetChangeColor::onCreate() {
    Instance = this;
}

void targetChangeColor::ChangeColor() {
    paint(baseColor);
}

void targetChangeColor::onTriggerEnter(eng::Collider& other) {
    if (other.object().compareTag("Cargo")) {
        paint(finishColor);
    }
}

void targetChangeColor::onTriggerLeave(eng::Collider& other) {
    if (other.object().compareTag("Cargo")) {
        paint(baseColor);
    }
}

void targetChangeColor::paint(eng::Vec4 color) {
    for (const eng::Ref<eng::Renderer>& renderer : _rend) {
        if (!renderer) {
            continue;
        }
        // Taken by reference, so that assigning the copy below also puts it into the renderer.
        std::shared_ptr<eng::Material>& material = renderer->material;
        // A material listed in ownMaterials is reused; one put on the renderer since the last
        // painting is copied first.
        if (std::find(ownMaterials.begin(), ownMaterials.end(), material) == ownMaterials.end()) {
            material = material ? std::make_shared<eng::Material>(*material)
                                : std::make_shared<eng::Material>();
            ownMaterials.push_back(material);
        }
        material->color = color;
    }
}

} // namespace game
