#pragma once

#include "app/DrawList.h"
#include "platform/math/Types.h"

#include <vector>

namespace app {

// What the sun's shadow map was last drawn from: the light's view and projection and each
// caster's shape and model. While neither changes the map still holds, so the shadow pass can
// be skipped. Storage is kept between frames.
class ShadowCasterRecord {
  public:
    // True when the map must be drawn again for `lightViewProjection` and the draw list's
    // shadow casters; the record then takes them as what the map will hold.
    bool changed(const eng::Mat4& lightViewProjection, const DrawList& list);
    // The map was cleared or made anew: the next call reports a change.
    void forget() { valid_ = false; }

  private:
    struct Caster {
        eng::Renderer::Shape shape;
        eng::Mat4 model;
        bool operator==(const Caster&) const = default;
    };

    bool valid_ = false;
    eng::Mat4 lightViewProjection_{1.f};
    std::vector<Caster> casters_;
    std::vector<Caster> seen_;
};

} // namespace app
