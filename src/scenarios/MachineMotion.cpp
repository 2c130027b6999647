/*
 * Builds MachineMotion records in two stages. slideMotion or jointMotion fills in a new record,
 * and the other functions take one by value, change a few fields and return it, so that calls can
 * be nested. Fields that are not set keep the defaults of MachineMotion.
 */
#include "scenarios/MachineSurveys.h"

#include <utility>

namespace app {

MachineMotion slideMotion(std::string name, eng::KeyCode modifier, eng::KeyCode forward,
                          eng::KeyCode back, std::vector<eng::Node*> parts,
                          std::vector<eng::Vec3> forwardEnds, std::vector<eng::Vec3> backEnds) {
    MachineMotion motion;
    motion.name = std::move(name);
    motion.rule = MachineMotion::Rule::Slide;
    motion.modifier = modifier;
    motion.forward = forward;
    motion.back = back;
    // Parts and end positions are separate lists matched by index; their lengths are not checked
    // here, so the caller must keep them equal.
    motion.parts = std::move(parts);
    motion.forwardEnds = std::move(forwardEnds);
    motion.backEnds = std::move(backEnds);
    return motion;
}

MachineMotion jointMotion(std::string name, MachineMotion::Rule rule, eng::KeyCode modifier,
                          eng::KeyCode forward, eng::KeyCode back, eng::Node* joint, eng::Vec3 axis,
                          float forwardLimit, float backLimit, float speed) {
    MachineMotion motion;
    motion.name = std::move(name);
    motion.rule = rule;
    motion.modifier = modifier;
    motion.forward = forward;
    motion.back = back;
    motion.joint = joint;
    motion.axis = axis;
    motion.forwardLimit = forwardLimit;
    motion.backLimit = backLimit;
    motion.speed = speed;
    return motion;
}

MachineMotion withButton(MachineMotion motion, std::string button, bool forwardFirst) {
    motion.firstButton = std::move(button);
    motion.forwardFirst = forwardFirst;
    return motion;
}

MachineMotion backFirst(MachineMotion motion) {
    // withButton writes this field too, so when both are applied the outer call decides.
    motion.forwardFirst = false;
    return motion;
}

MachineMotion parkedAt(MachineMotion motion, float angle) {
    // A separate flag, so that a park angle of 0 still differs from not parking.
    motion.parks = true;
    motion.park = angle;
    return motion;
}

} // namespace app
