#pragma once

#include "platform/core/Engine.h"

#include <memory>
#include <string>

namespace eng {
class Material;
}

namespace scenes {

// A hydraulic ram drawn as two halves: a barrel on `first` (under parentA at atA) and a rod
// on `second` (under parentB at atB), each a cylinder along its node's forward axis. The ram
// components turn the two nodes to face each other after every frame, so the halves overlap
// more or less as the joints move. `length` is the length of each half, metres.
struct Ram {
    eng::Node* first = nullptr;
    eng::Node* second = nullptr;
};

Ram addRam(eng::Engine& engine, const std::string& name, eng::Node& parentA, eng::Vec3 atA,
           eng::Node& parentB, eng::Vec3 atB, float length, float radius,
           const std::shared_ptr<eng::Material>& barrel, const std::shared_ptr<eng::Material>& rod);

} // namespace scenes
