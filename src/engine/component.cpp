/*
 * Decides from its flags and its node whether a component runs, tells the world when it starts or
 * wakes, and calls its enable and disable hooks.
 */
#include "engine/component.h"

#include "engine/engine_state.h"
#include "engine/node.h"

namespace frelbix {

void Component::SetEnabled(bool on) {
    enabled = on;
    RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Set first, as the routine runs at once up to its first wait and may itself call
    // StopAllRoutines.
    startedRoutines = true;
    return Engine().routines.Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    if (std::exchange(startedRoutines, false)) Engine().routines.StopOwnedBy(this);
}

// Where the rests do not hold, taking the component out and putting it back in every frame would only cost time.
void Component::RestUntilChange(Step step) {
    EngineState& engine = Engine();
    if (!engine.restsUntilChangeHold) return;
    resting[step] = true;
    if (!std::exchange(restsUntilChange, true)) engine.world.NoteRestingUntilChange(*this);
}

void Component::Wake() {
    restsUntilChange = false;
    bool rested = false;
    for (bool& step : resting) rested |= std::exchange(step, false);
    // One that is switched off is noted by RefreshRunning instead, once it runs again.
    if (rested && running && hadFirstFrame) Engine().world.NoteRunning(*this);
}

void Component::RefreshRunning() {
    const bool shouldRun = created && enabled && node->IsActiveInTree();
    if (shouldRun == running) return;
    // Stored before the hook, so that an OnEnable that calls SetEnabled(false) gets its OnDisable.
    running = shouldRun;
    if (running && hadFirstFrame) Engine().world.NoteRunning(*this);
    if (running && !hadFirstFrame) Engine().world.NoteFirstRun(*this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace frelbix
