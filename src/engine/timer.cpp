/*
 * Keeps callbacks with their deadlines and runs those that are due. Timer::After and
 * Timer::AfterRealTime fill two separate queues, one on game time and one on real time, and the
 * runtime calls FireDue on both in each step. `earliest` lets a step with nothing due return
 * without looking through the list.
 */
#include "engine/timer.h"

#include <algorithm>

#include "engine/engine_state.h"

namespace frelbix {

void TimerQueue::Add(Deadline deadline, Callback callback) {
    earliest = std::min(earliest, deadline.time);
    timers.push_back({deadline, std::move(callback)});
}

bool TimerQueue::FireDue(double now, std::uint64_t frame) {
    if (now + kTimeSlack < earliest) return false;
    bool fired = false;
    // By index: a callback may set more timers.
    for (std::size_t i = 0; i < timers.size(); ++i) {
        if (!timers[i].deadline.IsReached(now, frame)) continue;
        fired = true;
        // Moved out before it runs, as a new timer may reallocate the list under it. The null left
        // behind marks the entry for removal.
        Guarded(std::exchange(timers[i].callback, nullptr));
    }
    if (!fired) return false;
    std::erase_if(timers, [](const Entry& timer) { return !timer.callback; });
    earliest = kNever;
    for (const Entry& timer : timers) earliest = std::min(earliest, timer.deadline.time);
    return true;
}

void TimerQueue::Clear() {
    timers.clear();
    earliest = kNever;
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
