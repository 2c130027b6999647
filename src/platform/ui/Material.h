#pragma once

#include "platform/math/Types.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Surface settings shared by the renderers that hold the same std::shared_ptr<Material>:
// changing it changes all of them. Shader keywords switch optional shader features on and
// off (for example "_EMISSION", which makes emissionColor glow). Keyword checks and repeated
// switches of a known keyword allocate nothing. Main thread only.
class Material {
  public:
    std::string name;
    Vec4 color{1.f}; // RGBA, 0 to 1
    Vec4 emissionColor{0.f}; // RGB glow added while "_EMISSION" is enabled
    // A procedural pattern over the colour, laid in metres on the part's own faces.
    enum class Surface { Plain, Asphalt, Dirt, Grass, PaintedMetal, WoodPlanks, Concrete };
    Surface surface = Surface::Plain;
    float shininess = 0.3f; // 0 matte to 1 polished: strength and tightness of highlights
    float selfGlow = 0.f; // share of its own colour the surface gives off (markers, signs)

    void enableKeyword(std::string_view keyword);
    void disableKeyword(std::string_view keyword);
    bool isKeywordEnabled(std::string_view keyword) const;
    std::span<const std::string> enabledKeywords() const { return keywords_; }

  private:
    std::vector<std::string> keywords_;
};

} // namespace eng
