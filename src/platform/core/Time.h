#pragma once

#include <cstdint>

namespace eng {

// The engine's clocks, advanced by the player loop. Game time is scaled by timeScale; unscaled
// time is not; physics runs in fixed steps of fixedDeltaTime owed by game time. All in seconds.
class Time {
  public:
    // Seconds since the previous frame, capped at maximumDeltaTime and scaled (0 while the
    // time scale is 0); the fixed step length while a physics step runs.
    float deltaTime() const { return inPhysicsStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void setFixedDeltaTime(float seconds);
    float maximumDeltaTime() const { return maximumDeltaTime_; }

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale); // negative or not-a-number scales become 0
    // How many times the time scale was set (to any value, the same one included): lets a
    // caller that holds time tell whether anyone else set the scale meanwhile.
    std::uint64_t timeScaleSets() const { return timeScaleSets_; }

    // Game time stands still in every frame that starts while `holding` answers true (a
    // full-screen ad is up), whatever the time scale, which stays as the game sets it; nullptr
    // never holds. `holding` is called on the main thread, once per frame.
    void setHold(bool (*holding)()) { holding_ = holding; }
    bool held() const { return holding_ != nullptr && holding_(); }

    // Game time at the current frame; inside a physics step, the time of that step.
    double time() const { return inPhysicsStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    std::int64_t frameCount() const { return frameCount_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

    // Frames per second the windowed app paces to; -1 means as fast as the display allows.
    int targetFrameRate() const { return targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  private:
    friend class Engine;

    float deltaTime_ = 0.f;
    float unscaledDeltaTime_ = 0.f;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.f / 3.f;
    float timeScale_ = 1.f;
    std::uint64_t timeScaleSets_ = 0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    double physicsOwed_ = 0.0; // game time not yet covered by physics steps
    std::int64_t frameCount_ = 0;
    int targetFrameRate_ = -1;
    bool inPhysicsStep_ = false;
    bool (*holding_)() = nullptr;
};

} // namespace eng
