// The engine as its host sees it: the window loop, the driver and the tests each make one, feed it events and step it.
// Game code never touches this; it goes through Scene, Time, Timer, Tween and Input, which reach the one live runtime.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/event_signal.h"
#include "engine/scene.h"
#include "platform/display.h"
#include "platform/input_event.h"

namespace frelbix {

struct EngineState;

class Runtime {
public:
    Runtime(Platform& platform, std::uint64_t seed);
    ~Runtime();

    void AddScene(std::string name, Callback build, Vec2 canvasSize = kPortraitCanvas);
    // Between frames only; within one, use Scene::Load.
    void LoadSceneNow(const std::string& name);

    void Push(InputEvent event);
    bool HasQueuedInput() const;

    // One frame: platform callbacks, widget events, first-frame steps, fixed steps, frame steps, observers, tweens,
    // timers, routines, late steps, end-of-frame routines, destruction, a pending scene load, and `frameEnded`.
    void Step(double realSeconds);

    // What the screen should show now. Valid until the next call.
    const DrawList& BuildDrawList();

    bool IsQuitRequested() const;
    // Gives every component the quit notice, then `frameEnded` one last time.
    void Quit();

    // The moment to make the frame's saved changes permanent, all together.
    Signal<> frameEnded;

private:
    void ApplySceneLoad();

    std::unique_ptr<EngineState> state;
};

}  // namespace frelbix
