/*
 * Plain access to the engine's one clock, with nothing stored here: a new scale shapes the deltas
 * from the clock's next Advance on, while the Delta() of the current frame stays as it was
 * computed.
 */
#include "engine/game_time.h"

#include "engine/engine_state.h"

namespace frelbix::Time {

double Now() {
    return Engine().clock.now;
}

float Delta() {
    return static_cast<float>(Engine().clock.delta);
}

double RealNow() {
    return Engine().clock.realNow;
}

float RealDelta() {
    return static_cast<float>(Engine().clock.realDelta);
}

void SetScale(float scale) {
    Engine().clock.scale = scale;
}

float Scale() {
    return Engine().clock.scale;
}

std::uint64_t FrameCount() {
    return Engine().clock.frame;
}

void SetTargetFrameRate(int framesPerSecond) {
    Engine().clock.targetFrameRate = framesPerSecond;
}

int TargetFrameRate() {
    return Engine().clock.targetFrameRate;
}

}  // namespace frelbix::Time
