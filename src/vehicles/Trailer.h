#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

#include <memory>
#include <vector>

namespace eng {
class AudioClip;
class AudioSource;
class ConfigurableJoint;
class GameObject;
class Image;
class Node;
class RigidBody;
class WheelCollider;
} // namespace eng

namespace game {

class KeyController;
class TruckEngineSwitch;

// The truck's trailer: couples to the truck with the joinTrailer key when the two coupling
// points are within 0.1 of each other, and uncouples with it, only while the truck's engine
// runs; raises the stand legs while coupled; keeps its wheel meshes on the ground and
// spinning; gives grounded wheels a tiny drive torque while coupled. The component sits on
// the trailer's body object (its RigidBody); trailerJoint is configured by the scene.
class Trailer : public eng::Component {
  public:
    eng::Ref<KeyController> keyControllerScript; // joinTrailer
    eng::Ref<TruckEngineSwitch> oNOFFTruckCraneScript; // the level's ONOFFTruckCrane
    std::vector<eng::Ref<eng::Node>> wTransform; // wheel meshes, same order and length as wCol
    std::vector<eng::Ref<eng::WheelCollider>> wCol;
    eng::Ref<eng::Node> centerOfMass; // local position x local scale = the body's centre of mass
    float motorTrailer = 0.f; // motor torque of each grounded wheel: 0.01 coupled, 0 uncoupled

  private:
    std::vector<float> rotValue; // spin angle of each wheel mesh, degrees

  public:
    eng::Ref<eng::Image> iconPoint; // hint, shown while coupling is possible
    eng::Ref<eng::GameObject> pointTruck; // the truck's coupling point
    eng::Ref<eng::GameObject> pointTrailer; // the trailer's coupling point; optional

  private:
    float dist = 0.f; // distance between the coupling points, last measured

  public:
    bool onKey = false; // coupling is possible now
    bool key_joinTrailer_Bool = true; // true while uncoupled
    eng::Ref<eng::RigidBody> truck; // the joint's connected body while coupled
    eng::Ref<eng::ConfigurableJoint> trailerJoint;
    eng::Ref<eng::GameObject> standTrailer; // the stand legs
    eng::Vec3 standTrailer_UP{0.f}; // legs' local position while coupled
    eng::Vec3 standTrailer_DOWN{0.f}; // legs' local position while uncoupled
    eng::Ref<eng::AudioSource> soundTrailer;
    std::shared_ptr<eng::AudioClip> soundTrailer_Clip; // coupling and uncoupling sound

    // Connects the joint to `truck`, raises the legs, motorTrailer = 0.01.
    void JointTrailerTruckON();
    // Clears the joint's connected body, lowers the legs, motorTrailer = 0.
    void JointTrailerTruckOFF();

    // Coupling distance below which the points meet.
    static constexpr float kCouplingDistance = 0.1f;
    // Drive torque of the grounded wheels while coupled.
    static constexpr float kCoupledTorque = 0.01f;

    void onFirstRun() override;
    void onFrame() override;
    void onPhysicsStep() override;

  private:
    friend struct TrailerTestAccess;

    void UpdateWheelMeshes();
};

} // namespace game
