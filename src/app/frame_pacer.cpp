#include "app/frame_pacer.h"

#include <time.h>

#include <algorithm>
#include <thread>

#include "engine/game_time.h"
#include "engine/runtime.h"

namespace frelbix {

SteadyClock::time_point FramePacer::After(double seconds) const {
    return frameStart + std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(seconds));
}

SteadyClock::time_point FramePacer::LatestFor(double dueIn) const {
    // A step that ends a hair short of what is due, as the clock's rounding may leave it, would leave it for a frame
    // more.
    constexpr double kPastDue = 1e-6;
    if (dueIn > 1) return SteadyClock::time_point::max();
    return After(dueIn + kPastDue);
}

double FramePacer::WaitForNextFrame(SteadyClock::time_point earliest, SteadyClock::time_point latest) {
    const auto previous = frameStart;
    // A late frame is not made up for by hurrying the next.
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::TargetFrameRate();
    frameStart = std::max({std::min(frameStart + period, latest), SteadyClock::now(), earliest});
    std::this_thread::sleep_until(frameStart);
    return std::chrono::duration<double>(frameStart - previous).count();
}

SteadyClock::time_point ProcessStart() {
    const SteadyClock::time_point now = SteadyClock::now();
    timespec spent{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent) != 0) return now;
    return now - std::chrono::duration_cast<SteadyClock::duration>(std::chrono::seconds(spent.tv_sec) +
                                                                   std::chrono::nanoseconds(spent.tv_nsec));
}

void CountTimeSinceLaunch(Runtime& runtime, SteadyClock::time_point launched, SteadyClock::time_point pacerStart) {
    // Passed rather than stepped: a step would clamp it as a long frame, and nothing ran meanwhile to step.
    runtime.PassStillTime(std::max(0.0, std::chrono::duration<double>(pacerStart - launched).count()));
}

void StepAfter(Runtime& runtime, FrameWait wait) {
    // Nothing ran meanwhile, so only the last frame's time needs a step.
    const double frameSeconds = 1.0 / Time::TargetFrameRate();
    const double stillSeconds = wait.wasStill ? std::max(0.0, wait.seconds - frameSeconds) : 0;
    runtime.PassStillTime(stillSeconds);
    runtime.Step(wait.seconds - stillSeconds);
}

}  // namespace frelbix
