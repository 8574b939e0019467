#pragma once

#include <cstdint>

namespace frelbix::Time {

inline constexpr float kFixedStep = 0.02f;

// Scaled game time: it drives waits, timers, tweens, clips and the fixed step.
double Now();
float Delta();

double RealNow();
float RealDelta();

// A scene load sets it back to 1.
void SetScale(float scale);
float Scale();

std::uint64_t FrameCount();

// The window loop aims at this many frames a second.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

}  // namespace frelbix::Time
