#pragma once

#include "scenarios/MachineMotion.h"

#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace app {

// The motions (keys, hold buttons, ends) and ram pairs of the machine in the running level,
// read from its components' scene settings; false while that machine is not there.
bool surveyBackhoe(eng::Engine& engine, std::vector<MachineMotion>& motions,
                   std::vector<RamPair>& rams);
bool surveyWheelLoader(eng::Engine& engine, std::vector<MachineMotion>& motions,
                       std::vector<RamPair>& rams);

// Motion records of the three rules.
MachineMotion slideMotion(std::string name, eng::KeyCode modifier, eng::KeyCode forward,
                          eng::KeyCode back, std::vector<eng::Node*> parts,
                          std::vector<eng::Vec3> forwardEnds, std::vector<eng::Vec3> backEnds);
MachineMotion jointMotion(std::string name, MachineMotion::Rule rule, eng::KeyCode modifier,
                          eng::KeyCode forward, eng::KeyCode back, eng::Node* joint, eng::Vec3 axis,
                          float forwardLimit, float backLimit, float speed);

// The motion with a hold button towards its first end (the forward key's when forwardFirst).
MachineMotion withButton(MachineMotion motion, std::string button, bool forwardFirst);
// The motion driven to its back end first.
MachineMotion backFirst(MachineMotion motion);
// The joint brought back near `angle` after both ends.
MachineMotion parkedAt(MachineMotion motion, float angle = 0.f);

} // namespace app
