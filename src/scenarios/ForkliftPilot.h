#pragma once

#include "platform/math/Types.h"
#include "scenarios/ForkliftFinger.h"

#include <array>

namespace eng {
class Engine;
class GameObject;
class ScriptedInputSource;
} // namespace eng

namespace app {

// Drives the forklift scene's truck as a player on a touch screen does: one finger holds and
// turns the on-screen steering wheel, another works the pedals, and Page Up / Page Down hold
// the fork lever. It sees what a player sees: where the truck and its fork are (from which it
// judges the speed) and the steering wheel's shown angle. Lengths in metres, angles in degrees.
class ForkliftPilot {
  public:
    enum class Pedal { None, Gas, Brake };

    static constexpr float kWheelbase = 1.35f; // between the axles
    static constexpr float kRearAxleBehind = 0.8f; // rear axle behind the truck's origin
    static constexpr float kFrontAxleAhead = 0.55f; // front axle ahead of it
    static constexpr float kMaxSteerAngle = 35.f; // road wheels at the wheel's stops
    static constexpr float kWheelStops = 200.f; // steering wheel turn at the stops
    static constexpr float kWheelLimit =
        160.f; // the most this pilot turns it (shown unambiguously)

    // Finds the truck and its widgets; false when the scene lacks them.
    bool attach(eng::Engine& engine);
    // Once per frame before the frame: reads the truck's pose and speed, then moves the
    // fingers and keys towards the wanted wheel angle, pedal and fork motion.
    void update(eng::Engine& engine, eng::ScriptedInputSource& keys);
    // Lets go of everything (the keys and both fingers).
    void releaseAll(eng::Engine& engine, eng::ScriptedInputSource& keys);

    void setWheel(float degrees) { wantedWheel_ = degrees; }
    void setPedal(Pedal pedal) { wantedPedal_ = pedal; }
    void setFork(int direction) { wantedFork_ = direction; } // +1 raise, -1 lower, 0 hold
    // Wheel angle that steers the rear axle along a circle through `target` (pure pursuit);
    // full lock while the target lies behind.
    float wheelTowards(eng::Vec3 target) const;
    // Wheel angle that brings the front axle onto the line through `origin` along `direction`
    // (horizontal, the way to travel) and the truck's heading along it (Stanley's rule).
    float wheelAlong(eng::Vec3 origin, eng::Vec3 direction) const;
    // Pedal that brings the forward speed to `speed` (m/s; negative backs up).
    Pedal pedalFor(float speed) const;

    eng::Vec3 position() const { return position_; }
    eng::Vec3 forward() const { return forward_; } // horizontal unit vector
    eng::Vec3 right() const { return eng::Vec3(forward_.z, 0.f, -forward_.x); }
    eng::Vec3 rearAxle() const { return position_ - forward_ * kRearAxleBehind; }
    eng::Vec3 forkPlatform() const; // world centre of the fork platform
    float speed() const { return speed_; } // forward speed, m/s
    float wheelShown(eng::Engine& engine) const;

  private:
    void steer(eng::Engine& engine);
    void pedal(eng::Engine& engine);

    eng::GameObject* truck_ = nullptr;
    eng::GameObject* platform_ = nullptr;
    eng::Vec2 wheelCentre_{0.f};
    eng::Vec2 gasCentre_{0.f};
    eng::Vec2 brakeCentre_{0.f};

    eng::Vec3 position_{0.f};
    eng::Vec3 forward_{0.f, 0.f, 1.f};
    float speed_ = 0.f;
    static constexpr std::size_t kSpeedWindow = 7; // frames of positions the speed spans
    std::array<eng::Vec3, kSpeedWindow> recent_{};
    std::array<double, kSpeedWindow> recentTime_{};
    std::size_t seen_ = 0;

    float wantedWheel_ = 0.f;
    Pedal wantedPedal_ = Pedal::None;
    Pedal pressedPedal_ = Pedal::None;
    int wantedFork_ = 0;
    ForkliftFinger wheelFinger_;
    ForkliftFinger pedalFinger_;
    float fingerAngle_ = 90.f; // clockwise from screen up, around the wheel's centre
};

} // namespace app
