#include "engine/timer.h"

#include "engine/engine_state.h"

namespace frelbix {

bool TimerQueue::FireDue(double now, std::uint64_t frame) {
    bool fired = false;
    // By index: a callback may set more timers.
    for (std::size_t i = 0; i < timers.size(); ++i) {
        if (!timers[i].deadline.IsReached(now, frame)) continue;
        fired = true;
        Guarded(std::exchange(timers[i].callback, nullptr));
    }
    if (fired) std::erase_if(timers, [](const Entry& timer) { return !timer.callback; });
    return fired;
}

double TimerQueue::Earliest() const {
    double earliest = kNever;
    for (const Entry& timer : timers) earliest = std::min(earliest, timer.deadline.time);
    return earliest;
}

void Timer::After(float seconds, Callback callback) {
    EngineState& engine = Engine();
    engine.sceneTimers.Add({engine.clock.now + seconds, engine.clock.frame}, std::move(callback));
}

void Timer::AfterRealTime(float seconds, Callback callback) {
    EngineState& engine = Engine();
    engine.realTimers.Add({engine.clock.realNow + seconds, engine.clock.frame}, std::move(callback));
}

}  // namespace frelbix
