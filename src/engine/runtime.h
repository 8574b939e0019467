// The engine as its host sees it: the window loop, the driver and the tests each make one, feed it events and step it.
// Game code never touches this; it goes through Scene, Time, Timer, Tween and Input, which reach the one live runtime.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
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

    // For a host that changes nothing between steps but through Push and the platform's answers, as the window does:
    // only then do the components that rest until a change stay out of the steps while nothing changes. For any other,
    // such as a test or the driver, which may call into the game between steps, they are stepped in every frame.
    void LetRestsUntilChangeHold();

    // How long, in real seconds from the last step, the world can go without one: none unless that step changed
    // nothing and nothing waits for the next, infinite when nothing is due at all. Input and answers from the platform
    // end it early; the display has to be asked for itself.
    std::optional<double> StillFor() const;
    // How long, in real seconds from the last step, until a timer or routine is next due, whether or not the world is
    // awake meanwhile; infinite when nothing is due at all.
    double DueIn() const;
    // Lets time pass without a step, within what StillFor allowed: every wait ends when it would have with steps.
    void PassStillTime(double realSeconds);

    // What the screen should show now. Valid until the next call.
    const DrawList& BuildDrawList();

    bool IsQuitRequested() const;
    // Gives every component the quit notice, then `frameEnded` one last time.
    void Quit();

    // The moment to make the frame's saved changes permanent, all together.
    Signal<> frameEnded;

private:
    // Tells whether there was one.
    bool ApplySceneLoad();

    std::unique_ptr<EngineState> state;
};

}  // namespace frelbix
