/*
 * Runs coroutines that can await waits and other routines. A RoutineRun owns the outermost routine
 * and remembers the innermost frame, the one that is waiting. The scheduler resumes that frame
 * when its deadline is reached or the frame ends; a finished inner routine passes control straight
 * to its caller. Runs that are over stay in the list until ResumeAtEndOfFrame removes them, so the
 * loops by index never skip one.
 */
#include "engine/routine.h"

#include <algorithm>

#include "engine/engine_state.h"

namespace frelbix {

Routine::~Routine() {
    if (frame) frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    // Handed down through every level, so that a Wait deep inside finds the run to record itself
    // in.
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame finished) noexcept {
    const std::coroutine_handle<> caller = finished.promise().caller;
    // The outermost routine has no caller; the no-op handle lets control return to Resume.
    return caller ? caller : std::noop_coroutine();
}

void Wait::await_suspend(Routine::Frame waiting) const {
    const FrameClock& clock = Engine().clock;
    RoutineRun& run = *waiting.promise().run;
    run.innermost = waiting;
    run.waitKind = kind;
    // With the chosen clock at 10, a wait of 0.5 seconds is due at 10.5.
    run.deadline = {(kind == Kind::RealTime ? clock.realNow : clock.now) + seconds, clock.frame};
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

void RoutineRun::Stop() {
    stopped = true;
    // A routine that stops itself runs on to its next wait, and is dropped there.
    if (!executing) routine.reset();
}

bool RoutineHandle::IsRunning() const {
    const auto alive = run.lock();
    return alive && !alive->IsOver();
}

void RoutineHandle::Stop() {
    if (const auto alive = run.lock()) alive->Stop();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner) {
    const auto run = std::make_shared<RoutineRun>();
    routine.frame.promise().run = run.get();
    // Taken before the routine is moved into the run. The run is listed before it is resumed, so
    // its first steps can already be stopped through their owner.
    run->innermost = routine.frame;
    run->routine.emplace(std::move(routine));
    run->owner = owner;
    runs.push_back(run);
    Resume(*run);
    return RoutineHandle(run);
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    // By index, here and below: resuming or dropping a routine may start others.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (runs[i]->owner == owner && !runs[i]->IsOver()) runs[i]->Stop();
    }
}

bool RoutineScheduler::ResumeDue(const FrameClock& clock) {
    bool resumed = false;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        RoutineRun& run = *runs[i];
        if (run.IsOver() || run.waitKind == Wait::Kind::EndOfFrame) continue;
        const double now = run.waitKind == Wait::Kind::RealTime ? clock.realNow : clock.now;
        if (!run.deadline.IsReached(now, clock.frame)) continue;
        Resume(run);
        resumed = true;
    }
    return resumed;
}

bool RoutineScheduler::ResumeAtEndOfFrame() {
    bool resumed = false;
    // The count is fixed up front, so a routine started in this pass that waits for the end of a
    // frame gets the next one.
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        if (runs[i]->IsOver() || runs[i]->waitKind != Wait::Kind::EndOfFrame) continue;
        Resume(*runs[i]);
        resumed = true;
    }
    std::erase_if(runs, [](const auto& run) { return run->IsOver(); });
    return resumed;
}

double RoutineScheduler::Earliest(Wait::Kind kind) const {
    double earliest = kNever;
    for (const auto& run : runs) {
        if (!run->IsOver() && run->waitKind == kind) earliest = std::min(earliest, run->deadline.time);
    }
    return earliest;
}

bool RoutineScheduler::WaitsForEndOfFrame() const {
    return std::ranges::any_of(
        runs, [](const auto& run) { return !run->IsOver() && run->waitKind == Wait::Kind::EndOfFrame; });
}

void RoutineScheduler::Resume(RoutineRun& run) {
    run.executing = true;
    run.innermost.resume();
    run.executing = false;

    // Asks the outermost frame, since the innermost may be gone by now. A failure is reported
    // before Stop, which destroys the frame that holds it, and the flag above must be cleared
    // first, or Stop would only mark the run.
    const bool finished = run.routine->frame.done();
    if (finished) Guarded([&] { run.routine->await_resume(); });
    if (finished || run.stopped) run.Stop();
}

}  // namespace frelbix
