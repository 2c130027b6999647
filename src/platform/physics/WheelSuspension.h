#pragma once

namespace eng {

// The suspension of one wheel over a fixed step. Compression is measured from full extension
// (0) towards full compression (travel). The spring carries the wheel's share of the body's
// weight at the target compression, so a vehicle rests at targetPosition x travel whatever
// the spring rate, and pushes back by rate x distance from it:
//   force = sprungMass x gravity + spring x (compression - targetPosition x travel)
//           + damper x compressionSpeed,
// never negative (a suspension pushes, never pulls). The damper term is capped at what stops
// the compression speed of the sprung mass within the step, which keeps stiff dampers on
// light bodies stable. Units: m, m/s, N/m, N s/m, kg, m/s^2, s, N.
struct WheelSuspensionInput {
    float compression = 0.f; // may exceed travel when the wheel is pressed past its stop
    float compressionSpeed = 0.f; // > 0 while compressing
    float travel = 0.f;
    float spring = 0.f;
    float damper = 0.f;
    float targetPosition = 0.5f; // 0 = rests fully extended, 1 = fully compressed
    float sprungMass = 0.f;
    float gravity = 0.f; // along the suspension, >= 0
    float seconds = 0.02f;
};

float wheelSuspensionForce(const WheelSuspensionInput& in);

} // namespace eng
