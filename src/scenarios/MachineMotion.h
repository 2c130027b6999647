#pragma once

#include "platform/input/KeyCode.h"
#include "platform/math/Types.h"

#include <string>
#include <vector>

namespace eng {
class Node;
}

namespace app {

// One motion of an articulated machine as a player works it: the modifier with the forward
// or back key (and, for some, an on-screen hold button towards the first end), and where the
// motion must stop. Angles in degrees, positions local.
struct MachineMotion {
    enum class Rule {
        Slide, // the parts land exactly on their end positions
        Clamp, // the joint rests exactly on its limit
        Refuse, // the joint stops at the last step that fits: up to one step short
    };

    std::string name;
    eng::KeyCode modifier = eng::KeyCode::None;
    eng::KeyCode forward = eng::KeyCode::None;
    eng::KeyCode back = eng::KeyCode::None;
    std::string firstButton; // drives towards the first end when set, else the keys do
    bool forwardFirst = true; // the first end is the forward key's
    Rule rule = Rule::Slide;

    // Slide: each part with its forward and back end.
    std::vector<eng::Node*> parts;
    std::vector<eng::Vec3> forwardEnds;
    std::vector<eng::Vec3> backEnds;

    // Clamp and Refuse: the turned node, its local axis, the limits the forward and the back
    // key lead to, and the speed (degrees per second).
    eng::Node* joint = nullptr;
    eng::Vec3 axis{1.f, 0.f, 0.f};
    float forwardLimit = 0.f;
    float backLimit = 0.f;
    float speed = 0.f;
    // After both ends the joint is brought back to `park` (within one step) when set.
    bool parks = false;
    float park = 0.f;
};

// Two halves of a hydraulic ram that must face each other after every frame.
struct RamPair {
    std::string name;
    eng::Node* first = nullptr;
    eng::Node* second = nullptr;
};

} // namespace app
