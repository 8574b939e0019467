/*
 * Runs the engine one frame at a time around a single EngineState, which the engine's other code
 * reaches through Engine(). Step advances the clock first, then lets each part run in turn and
 * gathers whether anything ran, which decides in the next step whether resting components wake. A
 * scene change waits in `pendingScene` until ApplySceneLoad drops the old scene and builds the new
 * one.
 */
#include "engine/runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/draw/scene_walk.h"
#include "engine/engine_state.h"
#include "engine/node.h"
#include "platform/log.h"

namespace frelbix {
namespace {

EngineState* liveEngine = nullptr;

// Clears the timers and tweens after the nodes, since a farewell step may still add some that
// belong to the old scene. `realTimers` is left alone, as its timers outlive scenes.
void DropScene(EngineState& engine) {
    engine.routines.StopOwnedBy(nullptr);
    World::Clear(engine.world.SceneRoot());
    // Once more, for those that a farewell step started.
    engine.routines.StopOwnedBy(nullptr);
    engine.sceneTimers.Clear();
    engine.tweens.DropSceneTweens();
    engine.pools.clear();
    engine.widgets = {};
    // A scene that ended at scale 0 would otherwise leave game time standing still in the next
    // one.
    engine.clock.scale = 1;
    engine.clock.fixedBacklog = 0;
    // With the scene's bursts; the services that survive it have none.
    engine.movingUntil = 0;
}

}  // namespace

EngineState& Engine() {
    if (!liveEngine) throw std::logic_error("there is no runtime");
    return *liveEngine;
}

// `liveEngine` is set only once the state is complete, so a throw while the state is constructed
// leaves no dangling pointer behind.
Runtime::Runtime(Platform& platform, std::uint64_t seed) {
    if (liveEngine) throw std::logic_error("there can be only one runtime at a time");
    state = std::make_unique<EngineState>(platform, seed);
    state->canvasSize = kPortraitCanvas;
    liveEngine = state.get();
}

Runtime::~Runtime() {
    DropScene(*state);
    World::Clear(state->world.SurvivorRoot());
    // The pointer is cleared after this, because code that runs during the teardown may still call
    // Engine().
    state.reset();
    liveEngine = nullptr;
}

void Runtime::AddScene(std::string name, Callback build, Vec2 canvasSize) {
    state->scenes[std::move(name)] = {std::move(build), canvasSize};
}

void Runtime::LoadSceneNow(const std::string& name) {
    state->pendingScene = name;
    ApplySceneLoad();
    state->changedInLastStep = true;
}

// Takes the request out before anything runs, so that a Load made while the old scene goes or the
// new one builds stays pending for a later call.
bool Runtime::ApplySceneLoad() {
    if (!state->pendingScene) return false;
    const std::string name = *std::exchange(state->pendingScene, std::nullopt);
    const auto recipe = state->scenes.find(name);
    // An unknown name leaves the running scene untouched, yet counts as a change.
    if (recipe == state->scenes.end()) {
        Log::Error("[Engine] There is no scene named \"{}\"", name);
        return true;
    }

    DropScene(*state);
    state->sceneName = name;
    // Set before the build, since CreateCanvas reads it for the size of its node.
    state->canvasSize = recipe->second.canvasSize;
    state->world.Assemble(recipe->second.build);
    // Now rather than next frame, so that a scene is never drawn before it has set itself up.
    state->world.RunFirstFrameSteps();
    return true;
}

void Runtime::Push(InputEvent event) {
    state->input.queue.push_back(std::move(event));
}

bool Runtime::HasQueuedInput() const {
    return !state->input.queue.empty();
}

void Runtime::Step(double realSeconds) {
    EngineState& engine = *state;
    FrameClock& clock = engine.clock;
    World& world = engine.world;

    // Whatever runs may change what the steps after it see, so anything that ran is noted.
    bool changed = false;
    clock.Advance(realSeconds);
    // The loop below runs over a list of its own, so an answer that arrives meanwhile is not run
    // by it.
    const std::vector<Callback> answers = engine.platform.callbacks.Take();
    changed |= !answers.empty();
    for (const Callback& answer : answers) Guarded(answer);
    changed |= engine.input.BeginFrame();
    if (engine.input.focusChange) world.NotifyFocus(*engine.input.focusChange);
    if (engine.input.isCloseRequested) Guarded([&] { engine.quitRequested |= !engine.closeGuard.HoldsOpen(); });
    Guarded([&] { engine.widgets.Dispatch(); });

    // `|=` and not `||`, which would skip the call once something had changed.
    changed |= world.RunFirstFrameSteps();
    // Those that follow the others look again at what changed since they last looked, the last step included.
    if (changed || engine.changedInLastStep) world.WakeThoseRestingUntilChange();
    while (clock.TakeFixedStep()) changed |= world.RunFixedSteps();
    changed |= world.RunFrameSteps();
    changed |= engine.observers.LookOnce();
    changed |= engine.tweens.Step(clock);
    changed |= engine.sceneTimers.FireDue(clock.now, clock.frame);
    changed |= engine.realTimers.FireDue(clock.realNow, clock.frame);
    changed |= engine.routines.ResumeDue(clock);

    // What was spawned during this frame sets itself up before it is drawn.
    changed |= world.RunFirstFrameSteps();
    changed |= world.RunLateSteps();
    changed |= engine.routines.ResumeAtEndOfFrame();
    changed |= world.DestroyDoomed();
    // Comes after the steps, when none of the old scene's steps is still running while its objects
    // are dropped.
    changed |= ApplySceneLoad();
    engine.changedInLastStep = changed;
    frameEnded.Emit();
}

void Runtime::LetRestsUntilChangeHold() {
    state->restsUntilChangeHold = true;
}

std::optional<double> Runtime::StillFor() const {
    const EngineState& engine = *state;
    if (engine.IsAwake() || std::ranges::any_of(engine.wakefuls, &Wakeful::IsAwake)) return std::nullopt;
    return DueIn();
}

// Finds the earliest deadline on each clock separately, since the two compare only after game time
// is converted. With 2 seconds of game time left at scale 0.5, that is 4 real seconds; a real-time
// deadline in 3 then wins. An overdue one gives 0.
double Runtime::DueIn() const {
    const EngineState& engine = *state;
    Wakeful::Due first;
    for (const Wakeful* part : engine.wakefuls) {
        const Wakeful::Due due = part->NextDue();
        first = {std::min(first.gameTime, due.gameTime), std::min(first.realTime, due.realTime)};
    }
    const FrameClock& clock = engine.clock;
    const double gameTime = first.gameTime - clock.now;
    const double realTime = first.realTime - clock.realNow;
    // Game time stands still at a scale of 0.
    const double gameTimeInRealTime = clock.scale > 0 ? gameTime / clock.scale : kNever;
    return std::max(0.0, std::min(gameTimeInRealTime, realTime));
}

void Runtime::PassStillTime(double realSeconds) {
    state->clock.Pass(realSeconds);
}

const DrawList& Runtime::BuildDrawList() {
    state->drawList.clear();
    for (const ShownNode& shown : state->drawnNodes.Walk()) {
        for (const Graphic* const graphic : shown.node->Graphics()) {
            if (graphic->IsEnabled()) Guarded([&] { graphic->Draw(shown.appearance, state->drawList); });
        }
    }
    return state->drawList;
}

bool Runtime::IsQuitRequested() const {
    return state->quitRequested;
}

void Runtime::Quit() {
    // `quitRequested` only asks the host to stop; `quitting` records that the notice went out, so
    // a second call does nothing.
    if (std::exchange(state->quitting, true)) return;
    state->world.NotifyQuit();
    frameEnded.Emit();
}

}  // namespace frelbix
