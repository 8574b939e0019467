#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/internal/frame_clock.h"
#include "engine/internal/wakeful.h"

namespace frelbix {

// One started routine, with the routines that it is awaiting in turn.
struct RoutineRun {
    bool IsOver() const { return stopped || !routine; }
    void Stop();

    std::optional<Routine> routine;
    const Component* owner = nullptr;
    std::coroutine_handle<> innermost;
    Wait::Kind waitKind = Wait::Kind::GameTime;
    Deadline deadline;
    bool executing = false;
    bool stopped = false;
};

class RoutineScheduler : public Wakeful {
public:
    explicit RoutineScheduler(Wakefuls& parts) : Wakeful(parts) {}

    // Without an owner the routine belongs to the scene.
    RoutineHandle Start(Routine routine, const Component* owner);
    void StopOwnedBy(const Component* owner);

    // These tell whether any routine went on.
    bool ResumeDue(const FrameClock& clock);
    bool ResumeAtEndOfFrame();
    // When the first wait on that clock ends; kNever for none.
    double Earliest(Wait::Kind kind) const;
    bool WaitsForEndOfFrame() const;

    bool IsAwake() const override { return WaitsForEndOfFrame(); }
    Due NextDue() const override { return {Earliest(Wait::Kind::GameTime), Earliest(Wait::Kind::RealTime)}; }

private:
    static void Resume(RoutineRun& run);

    std::vector<std::shared_ptr<RoutineRun>> runs;  // in start order
};

}  // namespace frelbix
