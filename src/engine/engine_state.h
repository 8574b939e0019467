// What one runtime owns. For the engine's own files only.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/animation/effect_catalog.h"
#include "engine/draw/scene_walk.h"
#include "engine/internal/frame_clock.h"
#include "engine/internal/frame_observers.h"
#include "engine/internal/input_state.h"
#include "engine/internal/routine_scheduler.h"
#include "engine/internal/timer_queue.h"
#include "engine/internal/tween_scheduler.h"
#include "engine/internal/world.h"
#include "engine/random.h"
#include "engine/widgets/widget_events.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace frelbix {

class Pool;

struct SceneRecipe {
    Callback build;
    Vec2 canvasSize;
};

// Whoever may keep the window open when it is asked to close.
struct CloseGuard {
    Ref<Component> owner;
    std::function<bool()> holdsOpen;

    bool HoldsOpen() const { return owner && holdsOpen && holdsOpen(); }
};

struct EngineState {
    EngineState(Platform& platform, std::uint64_t seed) : platform(platform), rules(seed), decoration(~seed) {}

    Platform& platform;
    // Before the parts that join it.
    Wakefuls wakefuls;
    Random rules;
    Random decoration;
    FrameClock clock;
    InputState input{wakefuls};
    EffectCatalog effects;

    World world{wakefuls};
    WidgetEvents widgets;
    FrameObservers observers;
    TweenScheduler tweens{wakefuls};
    TimerQueue sceneTimers{wakefuls, /*onRealTime=*/false};
    TimerQueue realTimers{wakefuls, /*onRealTime=*/true};
    RoutineScheduler routines{wakefuls};
    std::map<std::string, Ref<Pool>, std::less<>> pools;

    std::map<std::string, SceneRecipe> scenes;
    std::string sceneName;
    std::optional<std::string> pendingScene;
    Vec2 canvasSize{0};
    DrawList drawList;
    DrawnNodes drawnNodes;

    // Whether the last step ran anything that may change what the next one does.
    bool changedInLastStep = true;
    bool restsUntilChangeHold = false;
    // Until when, in game time, something that no step moves changes the picture all the same: a burst.
    double movingUntil = 0;
    bool quitRequested = false;
    bool quitting = false;
    CloseGuard closeGuard;

    // Whether what the runtime holds itself gives the next step something to do: what the last step did, an answer
    // from the platform, a burst that moves by itself, a scene to load or the quit.
    bool IsAwake() const {
        return changedInLastStep || !platform.callbacks.IsEmpty() || clock.now < movingUntil || pendingScene ||
               quitRequested;
    }
};

// The live runtime's state. Throws if there is none.
EngineState& Engine();

}  // namespace frelbix
