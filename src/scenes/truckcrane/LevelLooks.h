#pragma once

#include <memory>

namespace eng {
class Material;
}

namespace scenes {

// The materials the level's parts share. The two headlight materials are the ones the engine
// switch makes emissive while that vehicle's headlights are on.
struct LevelLooks {
    std::shared_ptr<eng::Material> ground;
    std::shared_ptr<eng::Material> truckPaint;
    std::shared_ptr<eng::Material> cranePaint;
    std::shared_ptr<eng::Material> boomPaint;
    std::shared_ptr<eng::Material> steel;
    std::shared_ptr<eng::Material> darkSteel;
    std::shared_ptr<eng::Material> tyre;
    std::shared_ptr<eng::Material> glass;
    std::shared_ptr<eng::Material> truckHeadlight;
    std::shared_ptr<eng::Material> craneHeadlight;
    std::shared_ptr<eng::Material> indicator;
    std::shared_ptr<eng::Material> hookPaint;
    std::shared_ptr<eng::Material> rope;
    std::shared_ptr<eng::Material> sling;
    std::shared_ptr<eng::Material> crate;
    std::shared_ptr<eng::Material> kargoZone;
    std::shared_ptr<eng::Material> cargoZone;
    std::shared_ptr<eng::Material> trailerPaint;
    std::shared_ptr<eng::Material> counterweight;
    std::shared_ptr<eng::Material> dropLine; // the hook's drop line and target ring
};

LevelLooks makeLevelLooks();

} // namespace scenes
