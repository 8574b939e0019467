#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/game_time.h"

namespace frelbix {

// 0.1f is a hair more than six sixtieths; without slack such a wait would take a frame longer than it reads.
inline constexpr double kTimeSlack = 1e-5;

struct FrameClock {
    // After a stall the game goes on from where it was instead of jumping ahead.
    static constexpr double kLongestFrame = 0.1;

    void Advance(double realSeconds) {
        ++frame;
        realNow += realSeconds;
        realDelta = std::min(realSeconds, kLongestFrame);
        delta = realDelta * scale;
        now += delta;
        fixedBacklog += delta;
    }

    // Time in which nothing ran, so no frame: nothing is clamped, so that every wait still ends on time. The fixed
    // step had nothing to step meanwhile, so its backlog stays.
    void Pass(double realSeconds) {
        realNow += realSeconds;
        now += realSeconds * scale;
    }

    bool TakeFixedStep() {
        if (fixedBacklog + kTimeSlack < Time::kFixedStep) return false;
        fixedBacklog -= Time::kFixedStep;
        return true;
    }

    std::uint64_t frame = 0;
    double now = 0;
    double delta = 0;
    double realNow = 0;
    double realDelta = 0;
    double fixedBacklog = 0;
    float scale = 1;
    int targetFrameRate = 60;
};

// A moment to wait for. It is never reached in the frame that set it.
struct Deadline {
    double time = 0;
    std::uint64_t setInFrame = 0;

    bool IsReached(double now, std::uint64_t frame) const { return frame != setInFrame && now + kTimeSlack >= time; }
};

inline constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace frelbix
