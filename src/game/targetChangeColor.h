#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

#include <memory>
#include <vector>

namespace eng {
class Material;
class Renderer;
} // namespace eng

namespace game {

// The finish marker's colour display: its renderers turn finishColor while a cargo item (tag
// "Cargo") is inside the marker's trigger and baseColor when it leaves or after a delivery.
// Each renderer of _rend gets a material of its own the first time its colour is set (a copy
// of its material, or a new one), so that other renderers sharing the material keep their
// colour.
class targetChangeColor : public eng::Component {
  public:
    static inline eng::Ref<targetChangeColor> Instance; // set at creation

    std::vector<eng::Ref<eng::Renderer>> _rend;
    eng::Vec4 baseColor{0.f, 0.f, 1.f, 1.f}; // RGBA
    eng::Vec4 finishColor{0.f, 1.f, 0.f, 1.f}; // RGBA

    // Sets every renderer of _rend back to baseColor.
    void ChangeColor();

    void onCreate() override;
    void onTriggerEnter(eng::Collider& other) override;
    void onTriggerLeave(eng::Collider& other) override;

  private:
    void paint(eng::Vec4 color);

    std::vector<std::shared_ptr<eng::Material>> ownMaterials; // made for _rend's renderers
};

} // namespace game
